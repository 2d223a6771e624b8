/*
 * Asks the server for the customer's offers on activation and shows them as rows. One list object
 * lives as long as the screen: the constructor ties it to the model, and findOffersResult replaces
 * its contents, not the list itself. The content stays hidden from the request until the result
 * handler has filled the list. makeRow then builds a row for a cell from the same list.
 */
#include "app/views/OffersView.h"

#include "app/model/DataModel.h"
#include "app/views/OffersViewInnerClass0.h"
#include "framework/model/ServicesModel.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/collections/ObservableListModel.h"
#include "runtime/ui/ViewClass.h"

namespace qor::views {

namespace {

using model::DataModel;
using runtime::collections::ObservableList;
using velmora::model::ResultHandler;
using velmora::model::ServicesModel;
using velmora::views::ApplicationManager;

const QString kQorService = QStringLiteral("qorService");
const QString kFindOffers = QStringLiteral("findOffersByCustomerIdMobileOnline");

} // namespace

OffersView::OffersView(QQuickItem* parent)
    : AbstractView(parent)
    , m_offers(ObservableList::create())
{
    setTitle(Title);
    m_model = new runtime::collections::ObservableListModel(m_offers, this);
}

OffersView::~OffersView() = default;

QObject* OffersView::offersModel() const
{
    return m_model;
}

void OffersView::viewActivateHandler()
{
    AbstractView::viewActivateHandler();
    ApplicationManager::showBusyIndicator();
    setContentShown(false);
    const auto customer = DataModel::instance().customer();
    // Without a customer the call still goes out, with a null id as its one argument.
    const QVariant id = customer ? QVariant(customer->id()) : runtime::amf::null();
    ServicesModel::instance().callService(
        DataModel::instance().endpoint(), kQorService, kFindOffers, {},
        ResultHandler(this, [this](const QVariant& result) { findOffersResult(result); }), {id});
}

void OffersView::findOffersResult(const QVariant& result)
{
    const auto list = runtime::amf::listOf(result);
    // An answer that is not a list empties the offers, which makes hasOffers false.
    m_offers->setSource(list ? list->source() : QVariantList());
    // Emitted before the content is shown, so that hasOffers is up to date when the group appears.
    emit offersChanged();
    setContentShown(true);
    ApplicationManager::hideBusyIndicator();
}

void OffersView::setContentShown(bool shown)
{
    // An unchanged value emits nothing, so the bindings are not run again for it.
    if (m_contentShown == shown)
        return;
    m_contentShown = shown;
    emit contentShownChanged();
}

QQuickItem* OffersView::makeRow(QQuickItem* cell, int index, const QVariant& item)
{
    Q_UNUSED(item);
    // With three offers the indexes 0 to 2 pass; 3 or -1 gives no row.
    if (!cell || index < 0 || index >= m_offers->size())
        return nullptr;
    return replaceCellRow(cell, [&] {
        auto* row = new OffersViewInnerClass0(cell);
        row->setObjectName(QStringLiteral("offerRow%1").arg(index));
        row->setOuterDocument(this);
        row->ensureLayout();
        // The offer comes from m_offers by index, not from `item`, and is set after the layout has
        // been ensured.
        row->setOffer(m_offers->at(index));
        return row;
    });
}

void OffersView::newOfferButton_clickHandler()
{
    pushView(runtime::ui::ViewClass::named(QStringLiteral("CategorieList")));
}

} // namespace qor::views
