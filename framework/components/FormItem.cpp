#include "framework/components/FormItem.h"

#include <QQmlEngine>

namespace velmora::components {

namespace {

void registerType()
{
    qmlRegisterType<FormItem>("com.velmora.components", 1, 0, "FormItem");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerType)

FormItem::FormItem(QQuickItem* parent)
    : QQuickItem(parent)
{
}

FormItem::~FormItem() = default;

void FormItem::setLabel(const QString& label)
{
    if (m_label == label)
        return;
    m_label = label;
    emit labelChanged();
}

bool FormItem::startsWithText() const
{
    const auto children = childItems();
    return !children.isEmpty() && children.first()->inherits("QQuickText");
}

} // namespace velmora::components
