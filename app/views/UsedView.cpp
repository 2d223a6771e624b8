/*
 * Runs the used-vehicle list screen: the pushed data becomes a list model, cells ask for their
 * rows by index, and a tap on a row opens its photos or starts an offer. An offer passes through a
 * login when no customer is held, then through a question, a service call and its answer, with
 * m_selectedItem carrying the vehicle across these steps. Leaving by a button or the back key
 * finishes with endVisit(), which empties the two cache groups and the picture folder that the
 * rows fill.
 */
#include "app/views/UsedView.h"

#include "app/beans/CustomerDataBean.h"
#include "app/beans/ServiceNames.h"
#include "app/model/AssetsModel.h"
#include "app/model/DataModel.h"
#include "app/views/UsedViewInnerClass0.h"
#include "framework/components/LazyImage.h"
#include "framework/datastorage/DataManager.h"
#include "framework/datastorage/DataStorage.h"
#include "framework/events/Broadcaster.h"
#include "framework/model/ServicesModel.h"
#include "framework/utils/CacheManager.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/collections/ObservableListModel.h"
#include "runtime/ui/ViewClass.h"

namespace qor::views {

namespace {

using model::AssetsModel;
using model::DataModel;
using runtime::collections::ObservableList;
using runtime::ui::ViewClass;
using velmora::events::Broadcaster;
using velmora::model::ResultHandler;
using velmora::model::ServicesModel;
using velmora::utils::CacheManager;
using velmora::views::ApplicationManager;

// Compares the stored type itself and converts nothing, so an integer 1 is refused although
// toString() would turn it into "1".
bool isText(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<QString>();
}

} // namespace

UsedView::UsedView(QQuickItem* parent)
    : AbstractView(parent)
{
    // The layout reads the model through a CONSTANT property, so the object is made once here and
    // creationCompleteHandler() later changes just the list inside it.
    m_model = new runtime::collections::ObservableListModel(this);
    // Before the layout is made: the icons of the device class.
    m_backIconName = AssetsModel::variantName(QStringLiteral("backbutton"), AssetsModel::VariantRule::ActionBarIcon);
    m_homeIconName = AssetsModel::variantName(QStringLiteral("homeIcon"), AssetsModel::VariantRule::ActionBarIcon);
}

UsedView::~UsedView() = default;

// Static, and it touches no member, so it does not matter that the callers have already taken
// their screen off the navigator.
void UsedView::endVisit()
{
    // The loads first: nothing still under way may write into the folder once it is gone, nor fill the groups.
    velmora::components::LazyImage::abortLoadsInto(PictureFolder);
    auto& cache = CacheManager::instance();
    cache.clearCache(PhotosGroup);
    cache.clearCache(PictureGroup);
    velmora::datastorage::DataManager::instance().deleteData(velmora::datastorage::DataStorage::fileCache(),
                                                             PictureFolder);
}

// Indexes count from zero and the list must be longer than the index. With 10 rows nothing is
// cleared, with 11 the row at index 10 clears, with 25 the rows at 10 and 20 both do. No state is
// kept, so a row made again at such an index clears again.
bool UsedView::clearsMemory(int index, int count)
{
    return (index == 10 && count > 10) || (index == 20 && count > 20);
}

QObject* UsedView::itemsModel() const
{
    return m_model;
}

QUrl UsedView::backIconSource() const
{
    return AssetsModel::picture(m_backIconName).url();
}

QUrl UsedView::homeIconSource() const
{
    return AssetsModel::picture(m_homeIconName).url();
}

QList<UsedViewInnerClass0*> UsedView::rows() const
{
    QList<UsedViewInnerClass0*> out;
    // Rows come in the order they were made, which need not be the list's order. A row destroyed
    // since the last makeRow() leaves a null entry, skipped here.
    for (const auto& row : m_rows) {
        if (row)
            out.append(row);
    }
    return out;
}

void UsedView::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    // The title is more than a caption: makeRow() hands it to the row, where it chooses the
    // placeholder picture.
    setTitle(runtime::amf::field(viewData(), QStringLiteral("title")).toString());
    m_items = runtime::amf::listOf(runtime::amf::field(viewData(), QStringLiteral("items")));
    // makeRow() calls m_items->size() without a null check, so the list must exist from here on
    // even when the data has none.
    if (!m_items)
        m_items = ObservableList::create(); // no list: an empty screen
    m_model->setList(m_items);
}

void UsedView::layoutReady()
{
    AbstractView::layoutReady();
    if (auto* back = child(QStringLiteral("backImage")))
        setNavigationContent({back});
    if (auto* home = child(QStringLiteral("homeImage")))
        setActionContent({home});
}

QQuickItem* UsedView::makeRow(QQuickItem* cell, int index, const QVariant& item)
{
    Q_UNUSED(item);
    // A list that has left the navigator makes no rows: they would load into a visit that is over.
    if (!cell || isRemoved() || index < 0 || index >= m_items->size())
        return nullptr;
    // The record is taken from m_items by position; the item argument serves to make the layout
    // call again when the model's item is replaced.
    const QVariant vehicle = m_items->at(index);
    // The lambda holds the vehicle by reference, so it has to run before makeRow() returns.
    auto* made = replaceCellRow(cell, [this, index, &vehicle]() -> QQuickItem* {
        auto* row = new UsedViewInnerClass0;
        row->setObjectName(QStringLiteral("usedRow%1").arg(index));
        row->setOuterDocument(this);
        row->ensureLayout();
        row->setData(vehicle, title());
        return row;
    });
    if (auto* row = qobject_cast<UsedViewInnerClass0*>(made)) {
        // Entries of destroyed rows are dropped before the new one is added, so m_rows does not
        // grow as cells are made again.
        m_rows.removeAll(nullptr);
        m_rows.append(row);
    }
    // Long lists drop the decoded pictures twice on the way down, once this row's picture is under way.
    if (clearsMemory(index, m_items->size())) {
        CacheManager::instance().clearCache(PictureGroup);
        CacheManager::instance().clearCache(PhotosGroup);
    }
    return made;
}

// ---- leaving

void UsedView::backImage_clickHandler()
{
    if (!isOnTop())
        return;
    // The pop goes first because makeRow() refuses rows for a removed screen; a row made after
    // endVisit() would start filling the folder again.
    popView();
    endVisit();
}

void UsedView::homeImage_clickHandler()
{
    if (!isOnTop())
        return;
    popToFirstView();
    endVisit();
}

void UsedView::onBackKey()
{
    AbstractView::onBackKey();
    endVisit();
}

void UsedView::onRemoved()
{
    AbstractView::onRemoved();
    // A login still awaited has nobody to go on with.
    Broadcaster::removeBroadcastListener(LoginEvent, this, &UsedView::loginFinished);
}

// ---- photos and offers

void UsedView::showPhotos(const QVariant& vehicle)
{
    pushView(ViewClass::named(QStringLiteral("ViewPhotos")), vehicle);
}

void UsedView::list_changeHandler(const QVariant& vehicle)
{
    if (!runtime::amf::objectOf(vehicle) || !isOnTop())
        return;
    // Stored before the branch, because both ways end in offerPopUpClose(), which reads the
    // vehicle from this member.
    m_selectedItem = vehicle;
    if (DataModel::instance().customer()) {
        confirmOffer();
        return;
    }
    // The event name travels to AccountView as its data, and the listener below waits for that
    // same name.
    pushView(ViewClass::named(QStringLiteral("AccountView")), LoginEvent);
    // The bus ignores a second registration of the same listener: one tap or many, one question after the login.
    Broadcaster::addBroadcastListener(LoginEvent, this, &UsedView::loginFinished);
}

// The listener is removed before the question opens, so a later login event does not ask about
// this vehicle again.
void UsedView::loginFinished(const velmora::events::Event& event)
{
    Q_UNUSED(event)
    Broadcaster::removeBroadcastListener(LoginEvent, this, &UsedView::loginFinished);
    confirmOffer();
}

void UsedView::confirmOffer()
{
    ApplicationManager::ShowPopUp(
        this, [this](bool commit) { offerPopUpClose(commit); }, OfferQuestion, true);
}

void UsedView::offerPopUpClose(bool commit)
{
    // The customer is read afresh, since the question may have stood open for a while. The checks
    // come before the busy indicator is shown, because saveUsedListResult() is what hides it.
    const auto customer = DataModel::instance().customer();
    if (!commit || !customer || !runtime::amf::objectOf(m_selectedItem))
        return;
    ApplicationManager::showBusyIndicator();
    // Set before the record is wrapped, so the request carries it: "Ann" and "Lee" give "Ann Lee".
    // The blank is added even when one of the names is empty.
    customer->setFullName(customer->givenName() + QLatin1Char(' ') + customer->familyName());
    ServicesModel::instance().callService(
        DataModel::instance().endpoint(), beans::services::kQorService, beans::services::kSaveUsedList, {},
        ResultHandler(this, [this](const QVariant& result) { saveUsedListResult(result); }),
        {m_selectedItem, runtime::amf::wrap(runtime::amf::ObjectPtr(customer))});
}

void UsedView::saveUsedListResult(const QVariant& result)
{
    // The indicator goes whatever the answer is. Success is the text "1" exactly; a number 1,
    // another text or an empty result leads to the refusal notice, whose empty callback leaves the
    // customer on this screen.
    ApplicationManager::hideBusyIndicator();
    if (isText(result) && result.toString() == QLatin1String("1"))
        ApplicationManager::ShowPopUp(
            this, [this](bool commit) { thanksPopUpClose(commit); }, OfferThanks, false);
    else
        ApplicationManager::ShowPopUp(this, {}, OfferNotTaken, false);
}

void UsedView::thanksPopUpClose(bool commit)
{
    // OK: Home, keeping the visit's pictures on disk until a used-vehicle list is next left.
    if (commit)
        popToFirstView();
}

} // namespace qor::views
