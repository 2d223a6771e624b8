#pragma once

// How records meet the wire: which properties of a record class are its wire fields, and how a decoded value is
// written into one of them.
//
//   for (int index : wireProperties(meta)) ...          // stored, writable, declaration order, no objectName
//   writeField(record, meta->property(index), value);   // converts the value to the property's type
//
// Conversions: an int property takes numbers truncated toward zero and wrapped at 32 bits (NaN, infinities, null,
// undefined give 0; true 1; a numeric text its number); a double property takes ints as double and null or
// undefined as NaN; a QString property takes null or undefined as a null QString and numbers as text; a bool
// property takes false for null, undefined, 0, NaN and ""; ObjectPtr, ListPtr and BytesPtr properties take a
// value of their own type and an empty pointer for anything else (null included); a QVariant property takes the
// value as it is; a QDateTime property takes a date or an invalid date. Other types go through QVariant conversion,
// else their default value.

#include <QList>
#include <QMetaObject>
#include <QMetaProperty>
#include <QObject>
#include <QVariant>

namespace runtime::amf {

// True for the integer types of every width and sign (char types included).
bool isIntegralType(int metaTypeId);
QList<int> wireProperties(const QMetaObject* meta);
// The index of the wire property `name` (stored, writable, not objectName), or -1.
int wireIndex(const QMetaObject* meta, const QString& name);
QVariant convertForProperty(const QMetaProperty& property, const QVariant& value);
bool writeField(QObject* object, const QMetaProperty& property, const QVariant& value);
// Empties the lists and objects given (list content, generic fields, every writable record property), so that a
// graph that a failed decode leaves behind is freed even where its parts refer to each other.
void releaseAll(const QVariantList& made);

} // namespace runtime::amf
