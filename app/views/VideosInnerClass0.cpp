/*
 * Makes one row of the video list: it fits its look to the device, shows the picture and name of a
 * record, and hands taps to the screen. The look is worked out in the constructor, so it is
 * complete before layoutReady() loads the icons and before the layout reads its constant
 * properties. layoutReady() and setData() both call showPicture(), so the order of layout and
 * record does not matter.
 */
#include "app/views/VideosInnerClass0.h"

#include "app/beans/BeanValues.h"
#include "app/model/AssetsModel.h"
#include "app/views/Videos.h"
#include "framework/utils/CacheManager.h"
#include "runtime/amf/Value.h"
#include "runtime/ui/StyleRegistry.h"

namespace qor::views {

namespace {

using model::AssetsModel;
using velmora::utils::CacheManager;

// The sizes are inclusive and the density is not: with a bound of 300, a 900 by 500 screen passes
// at 299 dpi and fails at 300.
bool within(const runtime::device::DeviceFacts& facts, int maxWidth, int maxHeight, qreal dpiBound)
{
    return facts.screenResolutionX <= maxWidth && facts.screenResolutionY <= maxHeight && facts.screenDPI < dpiBound;
}

// Accepts either orientation, with all bounds inclusive: 600 by 1000 at 280 dpi is large, 1000 by
// 599 is not.
bool isLarge(const runtime::device::DeviceFacts& facts)
{
    const int w = facts.screenResolutionX;
    const int h = facts.screenResolutionY;
    return ((w >= 600 && h >= 1000) || (w >= 1000 && h >= 600)) && facts.screenDPI >= 280;
}

// Looks for the device word anywhere in the text and in any letter case, so a longer system name
// with a version in it matches too.
bool isIos(const QString& os)
{
    const QString system = os.toLower();
    return system.contains(QLatin1String("iphone")) || system.contains(QLatin1String("ipad")) ||
           system.contains(QLatin1String("ipod"));
}

} // namespace

VideosInnerClass0::Looks VideosInnerClass0::looksFor(const runtime::device::DeviceFacts& facts)
{
    Looks looks;
    looks.arrow = AssetsModel::variantName(QStringLiteral("arrow"), AssetsModel::VariantRule::VideoRowArrow, facts);
    looks.facebook =
        AssetsModel::variantName(QStringLiteral("facebookIcon"), AssetsModel::VariantRule::ActionBarIcon, facts);
    looks.twitter =
        AssetsModel::variantName(QStringLiteral("twitterIcon"), AssetsModel::VariantRule::ActionBarIcon, facts);
    // These are the values of the normal layout. The branches below replace just what differs, so
    // a large Android screen keeps the name gap of 16 and a short iOS screen changes the Facebook
    // margin alone.
    looks.pictureMaxWidth = 180;
    looks.nameGap = 16;
    looks.iconSpacing = 16;
    looks.facebookRightMargin = 16;
    if (AssetsModel::isAndroid(facts.os)) {
        // The density bound depends on the orientation: 800 by 480 at 240 dpi is compact, while
        // 480 by 800 at 240 dpi is not and goes on to the next test; at 160 dpi both are.
        if (within(facts, 900, 500, 300) || within(facts, 500, 900, 200)) {
            looks.layout = Layout::Compact;
            looks.pictureMaxWidth = 100;
            looks.nameGap = 8;
            looks.iconSpacing = 8;
            looks.facebookRightMargin = 8;
        } else if (isLarge(facts) || AssetsModel::isDenseScreen(facts)) {
            looks.layout = Layout::AndroidLargeOrDense;
            looks.pictureMaxWidth = 260;
            looks.iconSpacing = 32;
            looks.facebookRightMargin = 32;
        }
    } else if (isIos(facts.os) && facts.screenResolutionY < 1100) {
        looks.layout = Layout::IosShort;
        looks.facebookRightMargin = 50;
    }
    return looks;
}

VideosInnerClass0::VideosInnerClass0(QQuickItem* parent)
    : LayoutItem(parent)
    , m_looks(looksFor(runtime::device::DeviceFacts::current()))
{
}

VideosInnerClass0::~VideosInnerClass0() = default;

void VideosInnerClass0::layoutReady()
{
    const QVariant rowHeight = runtime::ui::StyleRegistry::instance().value(StyleSelector, QStringLiteral("rowHeight"));
    // A style that is missing, zero, negative or not a number falls back to 150, so the row does
    // not collapse.
    const qreal height = rowHeight.isValid() && rowHeight.toReal() > 0 ? rowHeight.toReal() : DefaultRowHeight;
    setHeight(height);
    setImplicitHeight(height);
    auto& cache = CacheManager::instance();
    // The three icons are the same in each row on a device, so they go into the global group and
    // outlast the clearing of "_Videos" when the screen is left.
    cache.loadClassFromCache(AssetsModel::picture(m_looks.arrow), child(QStringLiteral("arrow")),
                             CacheManager::GlobalGroup);
    cache.loadClassFromCache(AssetsModel::picture(m_looks.facebook), child(QStringLiteral("facebookIcon")),
                             CacheManager::GlobalGroup);
    cache.loadClassFromCache(AssetsModel::picture(m_looks.twitter), child(QStringLiteral("twitterIcon")),
                             CacheManager::GlobalGroup);
    showPicture();
}

void VideosInnerClass0::setData(const QVariant& record)
{
    m_record = record;
    m_name = beans::textOf(runtime::amf::field(record, QStringLiteral("name")));
    // The name is set before the signal, because bindings read it again at that moment.
    emit dataChanged();
    showPicture();
}

void VideosInnerClass0::showPicture()
{
    QQuickItem* icon = child(QStringLiteral("itemIcon"));
    // Before the layout exists there is no item to draw into; layoutReady() calls again with the
    // record kept in m_record.
    if (!icon)
        return;
    auto& cache = CacheManager::instance();
    // A record without picture bytes clears the item, or the picture of an earlier record would
    // stay beside the new name.
    if (const auto bytes = runtime::amf::bytesOf(runtime::amf::field(m_record, QStringLiteral("image"))))
        cache.loadFromCache(bytes, icon, PictureGroup);
    else
        cache.clearPicture(icon);
}

void VideosInnerClass0::row_clickHandler()
{
    // The pointer is guarded: it is null before setOuterDocument() and again once the screen is
    // destroyed, and the tap then does nothing. The two share handlers follow the same rule.
    if (m_outerDocument)
        m_outerDocument->openVideo(m_record);
}

void VideosInnerClass0::facebook_clickHandler()
{
    if (m_outerDocument)
        m_outerDocument->share(Videos::FacebookScreen, m_record);
}

void VideosInnerClass0::twitter_clickHandler()
{
    if (m_outerDocument)
        m_outerDocument->share(Videos::TwitterScreen, m_record);
}

} // namespace qor::views
