/*
 * Wraps one colour button as a tile that takes its size from the button. setData stores the index
 * and record and paints the button; a tap later hands that stored index, with the record's name,
 * to the picker's changeColor.
 */
#include "app/views/SelectionColorsInnerClass0.h"

#include "app/Component/ColorButton.h"
#include "app/views/ColorView.h"
#include "app/views/ColorViewInnerClass0.h"
#include "app/views/SelectionColors.h"
#include "runtime/amf/Value.h"

namespace qor::views {

SelectionColorsInnerClass0::SelectionColorsInnerClass0(QQuickItem* parent)
    : QQuickItem(parent)
{
    m_button = new Component::ColorButton(this);
    m_button->setObjectName(QStringLiteral("colorButton"));
    // Sizes the button to its implicit size and reports the same size as the tile's own. The
    // direct call below is needed because the signals come only on a later change.
    const auto follow = [this] {
        m_button->setSize(QSizeF(m_button->implicitWidth(), m_button->implicitHeight()));
        setImplicitSize(m_button->implicitWidth(), m_button->implicitHeight());
    };
    connect(m_button, &QQuickItem::implicitWidthChanged, this, follow);
    connect(m_button, &QQuickItem::implicitHeightChanged, this, follow);
    follow();
    connect(m_button, &Component::ColorButton::clicked, this, &SelectionColorsInnerClass0::colorButton_clickHandler);
}

SelectionColorsInnerClass0::~SelectionColorsInnerClass0() = default;

void SelectionColorsInnerClass0::setData(int index, const QVariant& record)
{
    m_index = index;
    m_record = record;
    m_button->setStyle(QStringLiteral("backgroundColor"),
                       ColorViewInnerClass0::colorOfCode(runtime::amf::field(record, QStringLiteral("code"))));
    m_button->setStyle(QStringLiteral("borderColor"), 0);
}

void SelectionColorsInnerClass0::colorButton_clickHandler()
{
    // The QPointer is null before setOuterDocument and after the picker is destroyed; the tap is
    // then ignored.
    if (!m_outerDocument)
        return;
    const QVariant name = runtime::amf::field(m_record, QStringLiteral("name"));
    m_outerDocument->changeColor(m_index, runtime::amf::isNull(name) || !name.isValid() ? QString() : name.toString());
}

} // namespace qor::views
