#pragma once

// How records meet the wire: which properties of a record class are its wire fields, and how a decoded value is
// written into one of them.
//
//   for (int index : wireProperties(meta)) ...          // stored, writable, declaration order, no objectName
//   writeField(record, meta->property(index), value);   // converts the value to the property's type
//
// Conversions: an int property (and any other integer property but qulonglong) takes numbers truncated toward zero
// when they fit its type; a number that does not fit (1.9e10 in an int, -1 in an unsigned), NaN, infinities, null
// and undefined give 0; true gives 1, a numeric text its number. A double property takes ints as double and null or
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

// A wire property resolved once for a class, for writing many records of it:
//
//   const FieldSlot slot = fieldSlot(meta, wireIndex(meta, name));   // once per class and member
//   writeField(record, slot, value);                                  // the same result as writeField above
//
// A value of the property's own type (but an empty text, see writeField) goes straight to the static meta-call of
// the class that declares the property (records as their factory makes them: no dynamic meta-object).
struct FieldSlot {
    int index = -1; // the property's index in its class, -1 for a member the class does not have
    QMetaType type;
    const QMetaObject* owner = nullptr; // the class that declares the property
    int ownIndex = -1;                  // the property's index among those that `owner` declares
    bool asVariant = false;             // a QVariant property: takes every value as it is
    bool isText = false;                // a QString property
};
FieldSlot fieldSlot(const QMetaObject* meta, int index);
bool writeField(QObject* object, const FieldSlot& slot, const QVariant& value);

} // namespace runtime::amf
