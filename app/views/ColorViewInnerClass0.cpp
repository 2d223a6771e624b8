/*
 * Joins a ColorButton to the colour record it stands for. setData() turns the record's `code` into
 * the button's background, and a click passes the stored index and the record's name to the
 * ColorView, which changes the picture. The swatch holds that screen weakly and ignores clicks
 * without it.
 */
#include "app/views/ColorViewInnerClass0.h"

#include "app/Component/ColorButton.h"
#include "app/views/ColorView.h"
#include "framework/utils/StyleColor.h"
#include "runtime/amf/Value.h"

#include <QColor>

namespace qor::views {

ColorViewInnerClass0::ColorViewInnerClass0(QQuickItem* parent)
    : QQuickItem(parent)
{
    m_button = new Component::ColorButton(this);
    m_button->setObjectName(QStringLiteral("colorButton"));
    const auto follow = [this] {
        m_button->setSize(QSizeF(m_button->implicitWidth(), m_button->implicitHeight()));
        setImplicitSize(m_button->implicitWidth(), m_button->implicitHeight());
    };
    connect(m_button, &QQuickItem::implicitWidthChanged, this, follow);
    connect(m_button, &QQuickItem::implicitHeightChanged, this, follow);
    // The signals report only later changes, so the first size is taken by hand.
    follow();
    connect(m_button, &Component::ColorButton::clicked, this, &ColorViewInnerClass0::colorButton_clickHandler);
}

ColorViewInnerClass0::~ColorViewInnerClass0() = default;

QColor ColorViewInnerClass0::colorOfCode(const QVariant& code)
{
    if (code.metaType() != QMetaType::fromType<QString>())
        return velmora::utils::styleColor(code);
    const QString text = code.toString().trimmed();
    bool ok = false;
    uint rgb = 0;
    // Plain digits are read as one decimal RGB number: "255" is 0x0000ff, blue, just as "0xff" is.
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        rgb = text.mid(2).toUInt(&ok, 16);
    else
        rgb = text.toUInt(&ok, 10);
    // Bits above the low 24 are dropped and alpha is forced to full, so "0x80ff0000" gives opaque
    // red.
    if (ok)
        return QColor::fromRgb(QRgb(0xff000000u | (rgb & 0xffffffu)));
    // Text such as "#ff0000" fails toUInt() and is parsed by QColor instead.
    return QColor(text);
}

void ColorViewInnerClass0::setData(int index, const QVariant& record)
{
    m_index = index;
    m_record = record;
    m_button->setStyle(QStringLiteral("backgroundColor"),
                       colorOfCode(runtime::amf::field(record, QStringLiteral("code"))));
    m_button->setStyle(QStringLiteral("borderColor"), 0);
}

void ColorViewInnerClass0::colorButton_clickHandler()
{
    if (!m_outerDocument)
        return;
    const QVariant name = runtime::amf::field(m_record, QStringLiteral("name"));
    m_outerDocument->changeColor(m_index, runtime::amf::isNull(name) ? QString() : name.toString());
}

} // namespace qor::views
