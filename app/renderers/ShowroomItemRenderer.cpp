/*
 * Draws one catalogue row whose look depends on the item: a brand, an ordinary entry or a product.
 * Construction first fixes the geometry and link pictures for the device, then requests the
 * layout, where the picture loader is created. setItem() picks the kind from the parent category
 * and the record's type, and the draw methods set the flags and texts that the layout reads after
 * itemDrawn(). The link handlers later use the social entries that the brand drawing stored. A row
 * is drawn for one item only.
 */
#include "app/renderers/ShowroomItemRenderer.h"

#include "BuildSettings.h"
#include "app/beans/ItemBean.h"
#include "app/beans/ProductBean.h"
#include "app/model/AssetsModel.h"
#include "app/model/DataModel.h"
#include "framework/components/LazyImage.h"
#include "framework/utils/CacheManager.h"
#include "framework/utils/CurrencyFormatterUtils.h"
#include "framework/utils/Utils.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/services/UrlOpener.h"
#include "runtime/ui/StyleRegistry.h"

namespace qor::renderers {

namespace {

using model::AssetsModel;
using velmora::utils::CacheManager;
using velmora::utils::Utils;
using velmora::views::ApplicationManager;

const QString kCars = QStringLiteral("CARS");

// Picture limits of dense screens that are not small.
constexpr qreal kDensePictureLeft = 20;
constexpr qreal kDensePictureWidth = 288;
constexpr qreal kDensePictureHeight = 170;
constexpr qreal kDenseNameLeft = 320;
constexpr qreal kDenseNameRightInset = 20;
// Picture limits of small screens.
constexpr qreal kSmallPictureLeft = 5;
constexpr qreal kSmallPictureWidth = 100;
constexpr qreal kSmallNameLeft = 120;
// Where the Facebook picture and the brand-support label sit from the right edge.
constexpr qreal kDenseAndroidLinkInset = 100;
constexpr qreal kOtherSystemsLinkInset = 70;

// Turns a missing or null field into an empty text, so callers need just one isEmpty() test for
// "nothing there".
QString textField(const QVariant& value, const QString& name)
{
    const QVariant field = runtime::amf::field(value, name);
    return field.isValid() && !runtime::amf::isNull(field) ? field.toString() : QString();
}

// The product name's font size by device class.
int productFontSize()
{
    if (ApplicationManager::isAndroid()) {
        if (ApplicationManager::isSmallScreen())
            return Utils::decrementFontSize(3);
        // Tested before tablet(), so an Android device that is both large and a tablet gets the
        // decrease by 2, not the increase by 6.
        if (ApplicationManager::isLargeScreen())
            return Utils::decrementFontSize(2);
        if (ApplicationManager::tablet())
            return Utils::incrementFontSize(6);
        return Utils::decrementFontSize(3);
    }
    return ApplicationManager::tablet() ? Utils::incrementFontSize(6) : Utils::decrementFontSize(3);
}

} // namespace

const QStringList& ShowroomItemRenderer::brandCategories()
{
    static const QStringList names = {kCars, QStringLiteral("BIKES"), QStringLiteral("TRUCKS"),
                                      QStringLiteral("BUSES")};
    return names;
}

velmora::views::ListView::ItemRenderer ShowroomItemRenderer::renderer()
{
    return [](const QVariant& item, QQuickItem* cell) -> QQuickItem* {
        auto* row = new ShowroomItemRenderer(cell);
        row->setItem(item);
        return row;
    };
}

ShowroomItemRenderer::ShowroomItemRenderer(QQuickItem* parent)
    : LayoutItem(parent)
{
    // Must come before ensureLayout(): layoutReady() passes the picture limits to the loader and
    // uses the arrow name, and the layout binds to CONSTANT properties that announce no later
    // change.
    initialize();
    ensureLayout();
}

ShowroomItemRenderer::~ShowroomItemRenderer() = default;

velmora::components::LazyImage* ShowroomItemRenderer::lazyImageClass() const
{
    return m_lazyImage;
}

void ShowroomItemRenderer::initialize()
{
    // Picture limits and arrow, on every system.
    const bool small = ApplicationManager::isSmallScreen();
    // Small wins over dense when both hold. A small screen changes only three values and keeps the
    // default right inset of 50 and the height limit of 0.
    if (small) {
        m_pictureLeft = kSmallPictureLeft;
        m_pictureMaxWidth = kSmallPictureWidth;
        m_nameLeft = kSmallNameLeft;
    } else if (ApplicationManager::isDenseScreen()) {
        m_pictureLeft = kDensePictureLeft;
        m_pictureMaxWidth = kDensePictureWidth;
        m_pictureMaxHeight = kDensePictureHeight;
        m_nameLeft = kDenseNameLeft;
        m_nameRightInset = kDenseNameRightInset;
    }
    m_arrowName = AssetsModel::variantName(QStringLiteral("arrow"), AssetsModel::VariantRule::RowArrow);

    // Link pictures: the Android density variants; the other systems move the links in from the edge.
    m_facebookSource =
        AssetsModel::variant(QStringLiteral("facebookIcon"), AssetsModel::VariantRule::ActionBarIcon).url();
    m_twitterSource =
        AssetsModel::variant(QStringLiteral("twitterIcon"), AssetsModel::VariantRule::ActionBarIcon).url();
    // Other systems use 70 whatever the screen, Android uses 100 on a dense screen that is not
    // small, and the remaining Android screens keep the default of 50.
    if (!ApplicationManager::isAndroid())
        m_linkRightInset = kOtherSystemsLinkInset;
    else if (!small && ApplicationManager::isDenseScreen())
        m_linkRightInset = kDenseAndroidLinkInset;
}

void ShowroomItemRenderer::layoutReady()
{
    // Without the holder m_lazyImage stays null, which is why the draw methods test it before use.
    if (auto* holder = child(QStringLiteral("lazyImageHolder"))) {
        m_lazyImage = new velmora::components::LazyImage(holder);
        m_lazyImage->setObjectName(QStringLiteral("lazyImageClass"));
        m_lazyImage->setMaxWidth(m_pictureMaxWidth);
        // Zero stands for "no limit of its own", so it is not passed on as a height.
        if (m_pictureMaxHeight > 0)
            m_lazyImage->setMaxHeight(m_pictureMaxHeight);
    }
    CacheManager::instance().loadClassFromCache(AssetsModel::picture(m_arrowName), child(QStringLiteral("arrow")),
                                                CacheManager::GlobalGroup);

    const QVariant rowHeight = runtime::ui::StyleRegistry::instance().value(StyleSelector, QStringLiteral("rowHeight"));
    const qreal height = rowHeight.isValid() && rowHeight.toReal() > 0 ? rowHeight.toReal() : kDefaultRowHeight;
    setHeight(height);
    setImplicitHeight(height);
}

void ShowroomItemRenderer::setItem(const QVariant& item)
{
    QObject* object = runtime::amf::objectOf(item).data();
    // A row that has been drawn ignores further items. The draw methods do not reset what an
    // earlier kind switched, for example the name hidden by a brand, so a second item would mix
    // with the first.
    if (!object || m_kind != Kind::None)
        return;
    m_item = item;
    const QString parentName = textField(item, QStringLiteral("parentName"));
    // The category decides before the record's type does: even a ProductBean is drawn as a brand
    // row if its parentName is "CARS".
    if (brandCategories().contains(parentName)) {
        drawBrand(object, parentName);
    } else {
        // A product passes through here first to get its picture; drawProduct() then replaces the
        // kind, name and font size set by this call.
        drawOrdinary(object);
        if (qobject_cast<beans::ProductBean*>(object))
            drawProduct(object);
    }
    // Sent once everything is set, since the shown flags and texts share this one signal and the
    // layout would otherwise read half-filled values.
    emit itemDrawn();
}

void ShowroomItemRenderer::drawBrand(QObject* item, const QString& category)
{
    m_kind = Kind::Brand;
    m_nameShown = false;
    // Only an ItemBean supplies social entries. For another record the list stays null,
    // firstEntryField() returns empty texts and both links stay hidden.
    if (auto* node = qobject_cast<beans::ItemBean*>(item))
        m_socialMedias = node->getSocialMedias(model::DataModel::instance().socialMediaBrandList());
    if (category == kCars) {
        m_zqdShown = true;
    } else {
        // Each link is decided on its own: a first entry with just a Facebook address shows that
        // link alone.
        m_twitterShown = !firstEntryField(QStringLiteral("twitterUrl")).isEmpty();
        m_facebookShown = !firstEntryField(QStringLiteral("facebookUrl")).isEmpty();
    }
    auto* picture = m_lazyImage ? m_lazyImage->bitmapImage() : nullptr;
    const auto icon = runtime::amf::bytesOf(runtime::amf::field(m_item, QStringLiteral("icon")));
    if (!icon)
        CacheManager::instance().clearPicture(picture);
    else
        CacheManager::instance().loadFromCache(icon, picture, CacheGroup);
}

void ShowroomItemRenderer::drawOrdinary(QObject* item)
{
    m_kind = Kind::Ordinary;
    m_nameText = textField(m_item, QStringLiteral("name"));
    m_nameFontSize = Utils::incrementFontSize(6);
    const QString url = textField(m_item, QStringLiteral("iconUrl"));
    // The write below goes into the record itself, not a copy held by the row, so other holders of
    // the same object see it too.
    if (url.isEmpty()) {
        // A record without a picture address keeps null there, not an empty text.
        if (auto* node = qobject_cast<beans::ItemBean*>(item))
            node->setIconUrl(QString());
        else if (auto* generic = qobject_cast<runtime::amf::GenericObject*>(item))
            generic->set(QStringLiteral("iconUrl"), runtime::amf::null());
        // Ends only the picture step. For a product, setItem() still goes on to drawProduct(), so
        // the name and price appear without a picture.
        return;
    }
    if (m_lazyImage) {
        // Tested by type because m_kind is still Ordinary here, even for a product; the result
        // selects the download folder.
        const bool product = qobject_cast<beans::ProductBean*>(item);
        m_lazyImage->loadImage(url, CacheGroup, product ? ProductListFolder : ShowRoomFolder);
    }
}

void ShowroomItemRenderer::drawProduct(QObject* item)
{
    // Relies on the qobject_cast in setItem(); calling this with another type would be undefined
    // behaviour.
    auto* product = static_cast<beans::ProductBean*>(item);
    m_kind = Kind::Product;
    // A product named "Roadster" with make year 2015 reads "Roadster 2015".
    m_nameText = product->name() + QLatin1Char(' ') + QString::number(product->makeYear());
    m_nameBold = false;
    // Zero means that there is no price to show, so the price stays hidden and its text empty.
    if (product->totalStartingPriceAmount() != 0) {
        m_priceShown = true;
        m_priceText = velmora::utils::CurrencyFormatterUtils::format(product->totalStartingPriceAmount());
    }
    // Small screens already limit the picture to 100 and start the name and price at 120 (initialize()).
    m_nameFontSize = productFontSize();
}

QString ShowroomItemRenderer::firstEntryField(const QString& name) const
{
    // Covers both a row without a list and an empty list, so at(0) is reached only when a first
    // entry exists.
    if (!m_socialMedias || m_socialMedias->isEmpty())
        return {};
    return textField(m_socialMedias->at(0), name);
}

void ShowroomItemRenderer::facebook_clickHandler()
{
    // The address is looked up again at the tap, from the same first entry that decided whether
    // the link is shown.
    runtime::services::UrlOpener::instance()->open(firstEntryField(QStringLiteral("facebookUrl")), {},
                                                   runtime::services::UrlOpener::webSchemes());
}

void ShowroomItemRenderer::twitter_clickHandler()
{
    runtime::services::UrlOpener::instance()->open(firstEntryField(QStringLiteral("twitterUrl")), {},
                                                   runtime::services::UrlOpener::webSchemes());
}

void ShowroomItemRenderer::zqd_clickHandler()
{
    // This address comes from the build settings and not from the item, so the support label needs
    // no social entry.
    runtime::services::UrlOpener::instance()->open(QString::fromUtf8(buildsettings::supportSite),
                                                   QStringLiteral("_self"), runtime::services::UrlOpener::webSchemes());
}

} // namespace qor::renderers
