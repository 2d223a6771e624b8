/*
 * Feeds a list screen from one model-type record: its name becomes the title and its children
 * become the rows. The base class runs the list, and the overrides add their steps before or after
 * the base call, an order that matters in each. The list height is fitted again on each resize,
 * but not before the list has been made and the note is shown.
 */
#include "app/views/ProductList.h"

#include "app/beans/ProductBean.h"
#include "app/renderers/ShowroomItemRenderer.h"
#include "framework/utils/CacheManager.h"
#include "framework/utils/Utils.h"
#include "runtime/amf/Value.h"

namespace qor::views {

ProductList::ProductList(QQuickItem* parent)
    : ListView(parent)
    , m_noteFontSize(velmora::utils::Utils::decrementFontSize(2))
{
    setLeftListPadding(kListPadding);
    setRightListPadding(kListPadding);
    setItemRenderer(renderers::ShowroomItemRenderer::renderer());
    setNextView(runtime::ui::ViewClass::named(QStringLiteral("BuildMyCar")));
}

ProductList::~ProductList() = default;

void ProductList::onCreationComplete()
{
    const QVariant details = viewData();
    const QVariant name = runtime::amf::field(details, QStringLiteral("name"));
    // A missing or null name gives an empty title.
    setTitle(name.isValid() && !runtime::amf::isNull(name) ? name.toString() : QString());
    setDataProvider(runtime::amf::listOf(runtime::amf::field(details, QStringLiteral("children"))));
    // Title and data provider are set first, so that the base step already finds them.
    ListView::onCreationComplete();
}

void ProductList::onDeactivated()
{
    ListView::onDeactivated();
    velmora::utils::CacheManager::instance().clearCache(renderers::ShowroomItemRenderer::CacheGroup);
}

void ProductList::mouseClickEvent()
{
    // The only place where a product gets the colours of its model type.
    if (const auto product = runtime::amf::recordOf<beans::ProductBean>(selectedItem()))
        product->setModelTypeHasColors(
            runtime::amf::listOf(runtime::amf::field(viewData(), QStringLiteral("modelHasColors"))));
    ListView::mouseClickEvent();
}

void ProductList::listCreationComplete()
{
    ListView::listCreationComplete();
    // Set before fitList, which returns early while this is false.
    m_noteShown = true;
    emit noteShownChanged();
    fitList();
}

void ProductList::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    ListView::geometryChange(newGeometry, oldGeometry);
    fitList();
}

void ProductList::fitList()
{
    QQuickItem* note = child(QStringLiteral("note"));
    if (!list() || !note || !m_noteShown)
        return;
    // Leaves 16 between list and note: a height of 600 with a note of 40 gives 544. A screen too
    // low for both gives 0, not a negative height.
    list()->setHeight(qMax<qreal>(0, height() - note->height() - 16));
}

} // namespace qor::views
