/*
 * Feeds a generic list screen from a catalogue node: the node's name becomes the title and its
 * children the data provider. The constructor settles icons, paddings and row renderer,
 * layoutReady hands over the action-bar buttons, and onCreationComplete reads the node.
 */
#include "app/views/CatalogueListView.h"

#include "app/model/AssetsModel.h"
#include "app/renderers/ShowroomItemRenderer.h"
#include "framework/utils/CacheManager.h"
#include "runtime/amf/Value.h"

namespace qor::views {

namespace {

using model::AssetsModel;

} // namespace

CatalogueListView::CatalogueListView(QQuickItem* parent)
    : ListView(parent)
{
    // Both names are chosen once, which fits the CONSTANT icon properties; the pictures themselves
    // are looked up on each read.
    m_homeIconName = AssetsModel::variantName(QStringLiteral("homeIcon"), AssetsModel::VariantRule::ActionBarIcon);
    m_additionalIconName = AssetsModel::variantName(QStringLiteral("tire"), AssetsModel::VariantRule::ActionBarIcon);
    setLeftListPadding(kListPadding);
    setRightListPadding(kListPadding);
    setItemRenderer(renderers::ShowroomItemRenderer::renderer());
}

CatalogueListView::~CatalogueListView() = default;

QUrl CatalogueListView::homeIconSource() const
{
    return AssetsModel::picture(m_homeIconName).url();
}

QUrl CatalogueListView::additionalIconSource() const
{
    return AssetsModel::picture(m_additionalIconName).url();
}

void CatalogueListView::layoutReady()
{
    ListView::layoutReady();
    QList<QQuickItem*> buttons;
    // The order of the names is the order of the buttons handed to the action bar. A button the
    // layout lacks is left out.
    for (const auto* name : {"homeImage", "additionalIcon"}) {
        if (auto* button = child(QString::fromLatin1(name)))
            buttons.append(button);
    }
    setActionContent(buttons);
}

void CatalogueListView::onCreationComplete()
{
    // The node is given before the list is made: its name is the title and its children are the rows.
    const QVariant name = runtime::amf::field(node(), QStringLiteral("name"));
    // A missing or null name gives an empty title.
    setTitle(name.isValid() && !runtime::amf::isNull(name) ? name.toString() : QString());
    setDataProvider(runtime::amf::listOf(runtime::amf::field(node(), QStringLiteral("children"))));
    // Runs last so that the base finds title and rows already set.
    ListView::onCreationComplete();
}

void CatalogueListView::onDeactivated()
{
    ListView::onDeactivated();
    velmora::utils::CacheManager::instance().clearCache(renderers::ShowroomItemRenderer::CacheGroup);
}

void CatalogueListView::additionalIcon_clickHandler()
{
    // Passes the same node on, so the accessories screen opens for what is listed here.
    pushView(runtime::ui::ViewClass::named(QStringLiteral("Accessories")), node());
}

void CatalogueListView::homeImage_clickHandler()
{
    popToFirstView();
}

} // namespace qor::views
