#pragma once

// What kind of value a QVariant holds, for code that treats every number alike.

#include <QMetaType>
#include <QVariant>

namespace velmora::utils {

// A number of any width: the integer types (not char), float and double. Texts and booleans are not numbers.
inline bool isNumberType(const QVariant& value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return true;
    default:
        return false;
    }
}

} // namespace velmora::utils
