/*
 * Shows one question and writes the chosen rating straight into the question item. The row keeps
 * no answer of its own: answer() reads the item's field each time, so a row made later for the
 * same item shows the same choice. The static field helpers hide whether an item is a generic
 * object or a typed record, and the questionnaire screen uses them too.
 */
#include "app/views/QuestionnaireInnerClass0.h"

#include "app/beans/BeanValues.h"
#include "runtime/amf/Value.h"
#include "runtime/ui/StyleRegistry.h"

namespace qor::views {

const QStringList& QuestionnaireInnerClass0::answers()
{
    static const QStringList values = {QStringLiteral("Excellent"), QStringLiteral("Good"), QStringLiteral("Poor")};
    return values;
}

QVariant QuestionnaireInnerClass0::fieldOf(const QVariant& item, const QString& name)
{
    return runtime::amf::field(item, name);
}

void QuestionnaireInnerClass0::setFieldOf(const QVariant& item, const QString& name, const QVariant& value)
{
    // An item that holds no object is ignored without a message.
    const auto object = runtime::amf::objectOf(item);
    if (!object)
        return;
    // A generic object stores its fields by name through set; other objects are written through
    // the Qt property system.
    if (auto* plain = qobject_cast<runtime::amf::GenericObject*>(object.data()))
        plain->set(name, value);
    else
        object->setProperty(name.toLatin1().constData(), value);
}

QuestionnaireInnerClass0::QuestionnaireInnerClass0(QQuickItem* parent)
    : LayoutItem(parent)
{
}

QuestionnaireInnerClass0::~QuestionnaireInnerClass0() = default;

void QuestionnaireInnerClass0::layoutReady()
{
    const QVariant rowHeight = runtime::ui::StyleRegistry::instance().value(StyleName, QStringLiteral("rowHeight"));
    // Without a positive style value the row is 130 high.
    const qreal height = rowHeight.isValid() && rowHeight.toReal() > 0 ? rowHeight.toReal() : kDefaultRowHeight;
    setHeight(height);
    setImplicitHeight(height);
}

void QuestionnaireInnerClass0::setItem(const QVariant& item)
{
    m_item = item;
    emit itemChanged();
    // The answer is read from the item, so a new item changes it as well.
    emit answerChanged();
}

QString QuestionnaireInnerClass0::questionText() const
{
    return beans::textOf(fieldOf(m_item, QStringLiteral("question")));
}

QString QuestionnaireInnerClass0::answer() const
{
    return beans::textOf(fieldOf(m_item, QStringLiteral("answer")));
}

void QuestionnaireInnerClass0::radio_clickHandler(const QString& value)
{
    // Accepts the three ratings alone; "none" is refused too, so a tap cannot clear an answer.
    if (!answers().contains(value))
        return;
    setFieldOf(m_item, QStringLiteral("answer"), value);
    // Emitted by hand, because writing the item's field does not by itself notify this row's
    // property.
    emit answerChanged();
}

} // namespace qor::views
