/*
 * Works out a category row's texts from its item at each read and caches nothing. setItem emits
 * itemChanged, which makes bindings read name and buttonLabel again; a change inside the photo
 * list does not emit it.
 */
#include "app/views/BodyRepairViewInnerClass0.h"

#include "app/beans/BeanValues.h"
#include "app/views/BodyRepairView.h"
#include "runtime/amf/Value.h"

namespace qor::views {

BodyRepairViewInnerClass0::BodyRepairViewInnerClass0(QQuickItem* parent)
    : LayoutItem(parent)
{
}

BodyRepairViewInnerClass0::~BodyRepairViewInnerClass0() = default;

void BodyRepairViewInnerClass0::layoutReady()
{
    followLayoutImplicitSize(Qt::Vertical);
}

void BodyRepairViewInnerClass0::setItem(const QVariant& category)
{
    m_item = category;
    emit itemChanged();
}

QString BodyRepairViewInnerClass0::name() const
{
    return beans::textOf(runtime::amf::field(m_item, QStringLiteral("name")));
}

QString BodyRepairViewInnerClass0::buttonLabel() const
{
    const auto photos = runtime::amf::listOf(runtime::amf::field(m_item, QStringLiteral("photos")));
    // A missing list counts as an empty one; a single photo is enough for the "Upload/View Photos"
    // label.
    return photos && photos->sourceSize() > 0 ? ViewPhotosLabel : UploadLabel;
}

void BodyRepairViewInnerClass0::button_clickHandler()
{
    if (m_outerDocument)
        m_outerDocument->categoryButton_clickHandler(m_item);
}

} // namespace qor::views
