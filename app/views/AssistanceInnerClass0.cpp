/*
 * Keeps a menu row's record together with the label built from it, and passes taps on to the
 * screen. setRecord stores both before it emits recordChanged, so a binding that rereads
 * buttonLabel then gets the new text.
 */
#include "app/views/AssistanceInnerClass0.h"

#include "app/views/Assistance.h"
#include "runtime/amf/Value.h"

namespace qor::views {

namespace {

QString textField(const QVariant& value, const QString& name)
{
    // An invalid or null field gives an empty string.
    const QVariant field = runtime::amf::field(value, name);
    return field.isValid() && !runtime::amf::isNull(field) ? field.toString() : QString();
}

} // namespace

AssistanceInnerClass0::AssistanceInnerClass0(QQuickItem* parent)
    : LayoutItem(parent)
{
    ensureLayout();
}

AssistanceInnerClass0::~AssistanceInnerClass0() = default;

QString AssistanceInnerClass0::labelOf(const QVariant& record)
{
    const QVariant region = runtime::amf::field(record, QStringLiteral("region"));
    return textField(region, QStringLiteral("name")) + QStringLiteral("   ") +
           textField(record, QStringLiteral("number"));
}

void AssistanceInnerClass0::layoutReady()
{
    LayoutItem::layoutReady();
    followLayoutImplicitSize(Qt::Vertical);
}

void AssistanceInnerClass0::setRecord(const QVariant& record)
{
    m_record = record;
    m_label = labelOf(record);
    emit recordChanged();
}

void AssistanceInnerClass0::numberButton_clickHandler()
{
    // m_outerDocument is a QPointer and turns null when the screen is destroyed; a tap then does
    // nothing.
    if (m_outerDocument)
        m_outerDocument->numberButton_clickHandler(m_record);
}

} // namespace qor::views
