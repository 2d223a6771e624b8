/*
 * Shows one item as a labelled button and sends a bubbling event when it is tapped. Setting the
 * item or changing the label field ends in updateLabel, which reads the text through itemLabel and
 * signals only when it differs.
 */
#include "framework/renderers/ButtonItemRenderer.h"

#include "framework/events/ButtonClickedEvent.h"
#include "framework/utils/Utils.h"
#include "runtime/amf/Value.h"

namespace velmora::renderers {

namespace {

constexpr int kFallbackFontSize = 16;

} // namespace

ButtonItemRenderer::ButtonItemRenderer(QQuickItem* parent)
    : LayoutItem(parent)
{
}

ButtonItemRenderer::~ButtonItemRenderer() = default;

QString ButtonItemRenderer::itemLabel(const QVariant& item, const QString& field)
{
    QVariant value;
    if (item.metaType() == QMetaType::fromType<QVariantMap>()) {
        value = item.toMap().value(field);
    } else if (item.metaType().flags().testFlag(QMetaType::PointerToQObject)) {
        // The flag covers pointers to any QObject subclass, so a record need not be stored as a
        // plain QObject*.
        value = runtime::amf::field(item.value<QObject*>(), field);
    } else {
        value = runtime::amf::field(item, field);
    }
    // A map without the field yields an invalid value, so a missing entry and a null one both give
    // an empty label.
    if (!value.isValid() || runtime::amf::isNull(value))
        return {};
    return value.toString();
}

void ButtonItemRenderer::setItem(const QVariant& item)
{
    m_item = item;
    // Emitted even for an equal item, and before the label is refreshed: a directly connected slot
    // still reads the old label.
    emit itemChanged();
    updateLabel();
}

void ButtonItemRenderer::setLabelField(const QString& field)
{
    if (m_labelField == field)
        return;
    m_labelField = field;
    emit labelFieldChanged();
    updateLabel();
}

int ButtonItemRenderer::fontSize() const
{
    const int base = int(velmora::utils::Utils::baseFontSize());
    return base > 0 ? base : kFallbackFontSize;
}

void ButtonItemRenderer::button_clickHandler()
{
    // The event lives on the stack and dispatch runs the listeners before returning, so a listener
    // must not keep a reference to it.
    velmora::events::ButtonClickedEvent event(m_item);
    velmora::events::ButtonClickedEvent::dispatch(this, event);
}

void ButtonItemRenderer::updateLabel()
{
    const QString label = itemLabel(m_item, m_labelField);
    if (label == m_label)
        return;
    m_label = label;
    emit labelChanged();
}

void ButtonItemRenderer::layoutReady()
{
    followLayoutImplicitSize(Qt::Vertical);
}

void ButtonItemRenderer::componentComplete()
{
    LayoutItem::componentComplete();
    ensureLayout();
}

} // namespace velmora::renderers
