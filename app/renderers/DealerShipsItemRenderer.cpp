/*
 * Draws one list row from a dealer record. The constructor settles whatever depends on the screen
 * class before it asks for the layout, and the layout hook then supplies the arrow picture and the
 * row height. Dealer data arrives separately through setData(), which may run again with another
 * dealer because it rewrites the name, its left edge and the icon on each call.
 */
#include "app/renderers/DealerShipsItemRenderer.h"

#include "app/model/AssetsModel.h"
#include "framework/utils/CacheManager.h"
#include "framework/utils/Utils.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/ui/StyleRegistry.h"

namespace qor::renderers {

namespace {

using model::AssetsModel;
using velmora::utils::CacheManager;
using velmora::views::ApplicationManager;

constexpr qreal kDenseIconWidth = 288;
constexpr qreal kDenseIconHeight = 200;
constexpr qreal kSmallIconWidth = 100;

} // namespace

velmora::views::ListView::ItemRenderer DealerShipsItemRenderer::renderer()
{
    return [](const QVariant& item, QQuickItem* cell) -> QQuickItem* {
        auto* row = new DealerShipsItemRenderer(cell);
        row->setData(item);
        return row;
    };
}

DealerShipsItemRenderer::DealerShipsItemRenderer(QQuickItem* parent)
    : LayoutItem(parent)
{
    m_arrowName = AssetsModel::variantName(QStringLiteral("arrow"), AssetsModel::VariantRule::RowArrow);
    // Small is tested first, so a screen that counts as both small and dense gets the small limits
    // and no explicit icon height.
    if (ApplicationManager::isSmallScreen()) {
        m_iconMaxWidth = kSmallIconWidth;
        m_nameLeftWithIcon = kSmallNameLeft;
    } else if (ApplicationManager::isDenseScreen()) {
        m_iconMaxWidth = kDenseIconWidth;
        m_iconMaxHeight = kDenseIconHeight;
        m_nameLeftWithIcon = kDenseNameLeft;
    }
    m_nameFontSize = velmora::utils::Utils::incrementFontSize(3);
    // The icon limits and font size are CONSTANT properties without a change signal, so they must
    // be final before the layout binds to them.
    ensureLayout();
}

DealerShipsItemRenderer::~DealerShipsItemRenderer() = default;

void DealerShipsItemRenderer::layoutReady()
{
    CacheManager::instance().loadClassFromCache(AssetsModel::picture(m_arrowName), child(QStringLiteral("arrow")),
                                                CacheManager::GlobalGroup);
    const QVariant rowHeight = runtime::ui::StyleRegistry::instance().value(StyleSelector, QStringLiteral("rowHeight"));
    // A missing, zero, negative or non-numeric style value gives 120.
    const qreal height = rowHeight.isValid() && rowHeight.toReal() > 0 ? rowHeight.toReal() : kDefaultRowHeight;
    setHeight(height);
    setImplicitHeight(height);
}

void DealerShipsItemRenderer::setData(const QVariant& dealer)
{
    m_data = dealer;
    const QVariant name = runtime::amf::field(dealer, QStringLiteral("name"));
    m_nameText = name.isValid() && !runtime::amf::isNull(name) ? name.toString() : QString();
    const auto icon = runtime::amf::bytesOf(runtime::amf::field(dealer, QStringLiteral("icon")));
    QQuickItem* picture = child(QStringLiteral("icon"));
    m_iconShown = icon && !icon->isEmpty();
    // On a dense screen the name starts at 340 with an icon, but at 10 when the bytes are missing
    // or empty.
    m_nameLeft = m_iconShown ? m_nameLeftWithIcon : kNameLeftWithoutIcon;
    if (m_iconShown)
        CacheManager::instance().loadFromCache(icon, picture, CacheGroup);
    else
        CacheManager::instance().clearPicture(picture);
    emit itemDrawn();
}

} // namespace qor::renderers
