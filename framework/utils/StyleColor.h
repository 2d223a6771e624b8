#pragma once

// Reading a colour style value.

#include <QColor>
#include <QVariant>

namespace velmora::utils {

// A style colour given as a QColor, a colour name or a 0xRRGGBB number; invalid when unset or unreadable.
inline QColor styleColor(const QVariant& value)
{
    if (!value.isValid())
        return {};
    if (value.metaType() == QMetaType::fromType<QColor>())
        return value.value<QColor>();
    if (value.metaType() == QMetaType::fromType<QString>())
        return QColor(value.toString());
    bool ok = false;
    const uint rgb = value.toUInt(&ok);
    return ok ? QColor::fromRgb(QRgb(0xff000000u | rgb)) : QColor();
}

} // namespace velmora::utils
