#pragma once

// Small conversions shared by the records, for values read by name from other records.
//
//   int productId = toInteger(runtime::amf::field(product, "id"));   // fraction cut, wraps at 32 bits
//   QString name = textOf(runtime::amf::field(entry, "name"));       // null for null or a missing field

#include <QString>
#include <QVariant>

namespace qor::beans {

// A number as a 32-bit integer: the fraction is cut off and the value wraps at 32 bits; NaN and infinities give 0.
int toInteger(double value);
int toInteger(const QVariant& value);
// A real; null, undefined and anything that is not a number give NaN.
double realOf(const QVariant& value);
// A text; null and undefined give a null text, other values their text form.
QString textOf(const QVariant& value);

} // namespace qor::beans
