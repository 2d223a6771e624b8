/*
 * Shows one dealer record and reacts to taps on it. The constructor prepares an empty hours list,
 * its model and the hold timer; layoutReady() adds the picture loader, and
 * creationCompleteHandler() then fills the title, texts and hours from the record and starts
 * loading the picture. The map and telephone handlers read the record again at each tap. Saving a
 * picture runs from press through timer and question to savePopUpClose(), and a release before the
 * timeout ends it.
 */
#include "app/views/DealershipsDetails.h"

#include "app/Component/SavingPicture.h"
#include "app/views/DealershipsDetailsInnerClass0.h"
#include "framework/components/LazyImage.h"
#include "framework/utils/Utils.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/collections/ObservableListModel.h"
#include "runtime/services/UrlOpener.h"

namespace qor::views {

namespace {

using runtime::services::UrlOpener;
using velmora::components::LazyImage;
using velmora::utils::Utils;
using velmora::views::ApplicationManager;

// Gives an empty text for a missing or null field, so callers need only test for emptiness; other
// values go through QVariant's string conversion.
QString textField(const QVariant& value, const QString& name)
{
    const QVariant field = runtime::amf::field(value, name);
    return field.isValid() && !runtime::amf::isNull(field) ? field.toString() : QString();
}

} // namespace

DealershipsDetails::DealershipsDetails(QQuickItem* parent)
    : AbstractView(parent)
    , m_hours(runtime::collections::ObservableList::create())
{
    setTitle(DefaultTitle);
    m_hoursModel = new runtime::collections::ObservableListModel(m_hours, this);
    m_headingFontSize = Utils::incrementFontSize(5);
    // Only a small Android screen gets the reduced size; each other device takes the size for step
    // 0.
    m_buttonFontSize = ApplicationManager::isAndroid() && ApplicationManager::isSmallScreen()
                           ? Utils::decrementFontSize(3)
                           : Utils::incrementFontSize(0);
    // Single shot, so that one long press asks one question, however long the finger stays down.
    m_saveTimer.setSingleShot(true);
    m_saveTimer.setInterval(kSaveDelay);
    connect(&m_saveTimer, &QTimer::timeout, this, &DealershipsDetails::askToSave);
}

DealershipsDetails::~DealershipsDetails() = default;

QObject* DealershipsDetails::hoursModel() const
{
    return m_hoursModel;
}

void DealershipsDetails::layoutReady()
{
    AbstractView::layoutReady();
    // The loader needs the holder item from the layout. A layout without one leaves m_lazyImage
    // null, which the picture code checks for.
    if (auto* holder = child(QStringLiteral("lazyImageHolder"))) {
        m_lazyImage = new LazyImage(holder);
        m_lazyImage->setObjectName(QStringLiteral("lazyImageClass"));
    }
}

void DealershipsDetails::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    const QVariant data = dealer();
    const QString name = textField(data, QStringLiteral("name"));
    setTitle(name.isEmpty() ? DefaultTitle : name);
    m_cityAdress = textField(data, QStringLiteral("city")) + textField(data, QStringLiteral("address"));
    m_showroomBrands = textField(data, QStringLiteral("brandsName"));
    const auto hours = runtime::amf::listOf(runtime::amf::field(data, QStringLiteral("expandedOpeningHours")));
    // The list is refilled, not replaced, because m_hoursModel was built on this very object. A
    // record without hours gives an empty list, and hasHours() turns false.
    m_hours->setSource(hours ? hours->items() : QVariantList());
    emit dealerChanged();

    const QString picture = textField(data, QStringLiteral("locationPic"));
    if (m_lazyImage && !picture.isEmpty())
        m_lazyImage->loadImage(picture, PictureGroup, PictureFolder);
}

// Builds the row from m_hours by index and ignores the item passed in. An index outside the list,
// such as 7 with seven entries, yields no row.
QQuickItem* DealershipsDetails::makeRow(QQuickItem* cell, int index, const QVariant& item)
{
    Q_UNUSED(item);
    if (!cell || index < 0 || index >= m_hours->size())
        return nullptr;
    return replaceCellRow(cell, [&] {
        auto* row = new DealershipsDetailsInnerClass0(cell);
        row->setObjectName(QStringLiteral("hoursRow%1").arg(index));
        row->setData(m_hours->at(index));
        return row;
    });
}

// ---- taps

void DealershipsDetails::showOnMap_clickHandler()
{
    UrlOpener::instance()->open(textField(dealer(), QStringLiteral("urlGoogleMap")), {}, UrlOpener::webSchemes());
}

void DealershipsDetails::contactStore_clickHandler()
{
    const QUrl url = UrlOpener::telUrl(textField(dealer(), QStringLiteral("telephone")));
    // A telephone text that gives no valid link makes the tap do nothing.
    if (url.isValid())
        UrlOpener::instance()->open(url.toString(QUrl::FullyEncoded));
}

void DealershipsDetails::picture_pressHandler()
{
    // Only a picture that is shown can be saved: not while it loads, not after it failed.
    if (!m_lazyImage || m_lazyImage->state() != LazyImage::Showing)
        return;
    m_saveTimer.start();
}

void DealershipsDetails::picture_releaseHandler()
{
    // With the delay of 1000 ms, a release after 600 ms stops the timer and no question appears.
    m_saveTimer.stop();
}

void DealershipsDetails::askToSave()
{
    m_saveTimer.stop();
    ApplicationManager::ShowPopUp(
        this, [this](bool commit) { savePopUpClose(commit); }, SaveQuestion, true);
}

void DealershipsDetails::savePopUpClose(bool commit)
{
    // The picture is checked again here, because the answer comes some time after the press and
    // the image may be gone by then.
    if (commit && m_lazyImage && m_lazyImage->bitmapImage())
        new Component::SavingPicture(m_lazyImage->bitmapImage(), this);
}

} // namespace qor::views
