#include "app/renderers/CheckBoxItemRenderer.h"

#include "framework/components/LazyImage.h"
#include "framework/events/ButtonClickedEvent.h"
#include "framework/renderers/ButtonItemRenderer.h"
#include "framework/utils/CurrencyFormatterUtils.h"
#include "runtime/amf/Value.h"
#include "runtime/ui/StyleRegistry.h"

namespace qor::renderers {

namespace {

using velmora::components::LazyImage;
using velmora::events::ButtonClickedEvent;

// The QObject behind an item: a record, a generic object, or a bare object pointer; null for anything else.
QObject* objectBehind(const QVariant& item)
{
    if (item.metaType().flags().testFlag(QMetaType::PointerToQObject))
        return item.value<QObject*>();
    return runtime::amf::objectOf(item).data();
}

QVariant fieldOf(const QVariant& item, const QString& name)
{
    if (QObject* object = objectBehind(item))
        return runtime::amf::field(object, name);
    return runtime::amf::field(item, name);
}

// Writes a field of the item in place: a generic object's field or a record's property.
void setFieldOf(const QVariant& item, const QString& name, const QVariant& value)
{
    QObject* object = objectBehind(item);
    if (!object)
        return;
    if (auto* generic = qobject_cast<runtime::amf::GenericObject*>(object))
        generic->set(name, value);
    else
        object->setProperty(name.toUtf8().constData(), value);
}

} // namespace

CheckBoxItemRenderer::CheckBoxItemRenderer(QQuickItem* parent)
    : LayoutItem(parent)
{
}

CheckBoxItemRenderer::~CheckBoxItemRenderer() = default;

void CheckBoxItemRenderer::layoutReady()
{
    const QVariant rowHeight = runtime::ui::StyleRegistry::instance().value(StyleSelector, QStringLiteral("rowHeight"));
    const qreal height = rowHeight.isValid() && rowHeight.toReal() > 0 ? rowHeight.toReal() : kDefaultRowHeight;
    setHeight(height);
    setImplicitHeight(height);
    if (QQuickItem* holder = child(QStringLiteral("imageHolder"))) {
        m_image = new LazyImage(holder);
        m_image->setObjectName(QStringLiteral("lazyImageClass"));
    }
    loadPicture();
}

void CheckBoxItemRenderer::setLabelField(const QString& field)
{
    if (field == m_labelField)
        return;
    m_labelField = field;
    emit labelFieldChanged();
    updateTexts();
}

void CheckBoxItemRenderer::setShowIcon(bool show)
{
    if (show == m_showIcon)
        return;
    m_showIcon = show;
    emit showIconChanged();
    loadPicture();
}

void CheckBoxItemRenderer::setCheckBoxLabelField(const QString& field)
{
    m_checkBoxLabelField = field;
    updateChecked();
}

void CheckBoxItemRenderer::setData(const QVariant& item)
{
    m_item = item;
    updateTexts();
    updateChecked();
    loadPicture();
}

void CheckBoxItemRenderer::updateTexts()
{
    m_name = velmora::renderers::ButtonItemRenderer::itemLabel(m_item, m_labelField);
    // The price text whatever the amount, 0 included.
    const QVariant price = fieldOf(m_item, QStringLiteral("price"));
    m_price = price.isValid() && !runtime::amf::isNull(price) ? velmora::utils::CurrencyFormatterUtils::format(price)
                                                              : QString();
    emit dataChanged();
}

void CheckBoxItemRenderer::updateChecked()
{
    const bool checked = fieldOf(m_item, m_checkBoxLabelField).toBool();
    if (checked == m_checked)
        return;
    m_checked = checked;
    emit checkedChanged();
}

void CheckBoxItemRenderer::loadPicture()
{
    if (!m_image || !m_showIcon || !m_item.isValid())
        return;
    const QVariant icon = fieldOf(m_item, QStringLiteral("icon"));
    m_image->loadImage(runtime::amf::isNull(icon) ? QString() : icon.toString(), PictureGroup, PictureFolder);
}

void CheckBoxItemRenderer::row_clickHandler()
{
    if (!objectBehind(m_item))
        return;
    setFieldOf(m_item, m_checkBoxLabelField, !fieldOf(m_item, m_checkBoxLabelField).toBool());
    updateChecked();
}

void CheckBoxItemRenderer::picture_clickHandler()
{
    if (!m_image || !m_showIcon) {
        row_clickHandler();
        return;
    }
    switch (m_image->state()) {
    case LazyImage::Showing: {
        // The picture goes up to the list's owner; the row keeps its tick.
        ButtonClickedEvent event({}, m_image->bitmapImage());
        ButtonClickedEvent::dispatch(this, event);
        return;
    }
    case LazyImage::Failed:
        return; // the picture's own tap retries
    case LazyImage::Empty:
    case LazyImage::Downloading:
        row_clickHandler();
        return;
    }
}

} // namespace qor::renderers
