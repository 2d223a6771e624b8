#pragma once

// The values that the AMF 3 reader produces and the writer takes. Every value is a QVariant:
//
//   undefined            QVariant()                     (invalid)
//   null                 QVariant::fromValue(nullptr)   (use amf::null() / amf::isNull())
//   false / true         bool
//   integer              int  (writer: int/qint64/uint outside the 29-bit range go out as double)
//   double               double
//   string               QString (a null QString is written as AMF null, "" as the empty string)
//   date                 QDateTime (UTC)
//   XML document / XML   amf::XmlDocument / amf::Xml
//   dense array          collections::ListPtr when read; QVariantList is written as a plain dense array
//   array with keys      amf::MixedArray
//   object               amf::ObjectPtr (a registered record, or amf::GenericObject for unknown aliases)
//   byte array           amf::BytesPtr (shared: pictures are cached by the identity of their bytes)
//   vectors              amf::Vector
//   dictionary           amf::Dictionary
//
// Lists are written in one form everywhere (wire and files): an ArrayCollection wrapping a dense array.

#include "runtime/collections/ObservableList.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace runtime::amf {

using ObjectPtr = QSharedPointer<QObject>;
using BytesPtr = QSharedPointer<QByteArray>;
using collections::ListPtr;

struct XmlDocument {
    QString text;
    bool operator==(const XmlDocument&) const = default;
};

struct Xml {
    QString text;
    bool operator==(const Xml&) const = default;
};

struct MixedArray {
    QList<QPair<QString, QVariant>> assoc;
    QVariantList dense;
};

struct Vector {
    enum Kind { Int, UInt, Double, Object };
    Kind kind = Object;
    bool fixed = false;
    QString typeName; // object vectors only
    QVariantList items;
};

struct Dictionary {
    bool weakKeys = false;
    QList<QPair<QVariant, QVariant>> entries;
};

// An object whose alias the class registry does not know (or an anonymous object): keeps the alias and the
// fields in the order they were read, and is written back the same way. Names and values are held in two lists, so
// that objects of one shape share one list of names (a QStringList copy shares its data).
class Reader;

class GenericObject : public QObject {
    Q_OBJECT
public:
    explicit GenericObject(QString alias = {}, QObject* parent = nullptr);
    ~GenericObject() override;

    QString alias() const { return m_alias; }
    void setAlias(const QString& alias) { m_alias = alias; }
    // The fields as name/value pairs (built on each call; names() and values() give them without copying).
    QList<QPair<QString, QVariant>> fields() const;
    const QStringList& names() const { return m_names; }
    const QVariantList& values() const { return m_values; }
    qsizetype fieldCount() const { return m_names.size(); }
    bool contains(const QString& name) const;
    QVariant get(const QString& name) const;              // undefined when absent
    void set(const QString& name, const QVariant& value); // replaces in place or appends
    // Replaces all fields; a repeated name keeps its first place and its last value.
    void setFields(QList<QPair<QString, QVariant>> fields);
    // The same from names and values of equal length (a longer list is cut to the shorter).
    void setFields(QStringList names, QVariantList values);

private:
    friend class Reader;
    // True when a name comes twice in the list.
    static bool hasRepeatedNames(const QStringList& names);
    // Takes names known to hold no repeated name, and values of the same length, as they are.
    void adoptFields(QStringList names, QVariantList values)
    {
        m_names = std::move(names);
        m_values = std::move(values);
    }

    QString m_alias;
    QStringList m_names;
    QVariantList m_values;
};

inline QVariant null()
{
    return QVariant::fromValue(nullptr);
}
inline bool isNull(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<std::nullptr_t>();
}
inline bool isUndefined(const QVariant& v)
{
    return !v.isValid();
}

inline QVariant wrap(const ObjectPtr& object)
{
    return object ? QVariant::fromValue(object) : null();
}
inline QVariant wrap(const ListPtr& list)
{
    return list ? QVariant::fromValue(list) : null();
}
inline QVariant wrap(const BytesPtr& bytes)
{
    return bytes ? QVariant::fromValue(bytes) : null();
}

inline ObjectPtr objectOf(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<ObjectPtr>() ? v.value<ObjectPtr>() : ObjectPtr();
}
inline ListPtr listOf(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<ListPtr>() ? v.value<ListPtr>() : ListPtr();
}
inline BytesPtr bytesOf(const QVariant& v)
{
    return v.metaType() == QMetaType::fromType<BytesPtr>() ? v.value<BytesPtr>() : BytesPtr();
}
template <class T> QSharedPointer<T> recordOf(const QVariant& v)
{
    return qSharedPointerObjectCast<T>(objectOf(v));
}

// Reads a field by name from a registered record (its property) or a generic object; undefined when absent.
QVariant field(const QObject* object, const QString& name);
QVariant field(const QVariant& value, const QString& name);

} // namespace runtime::amf

Q_DECLARE_METATYPE(runtime::amf::XmlDocument)
Q_DECLARE_METATYPE(runtime::amf::Xml)
Q_DECLARE_METATYPE(runtime::amf::MixedArray)
Q_DECLARE_METATYPE(runtime::amf::Vector)
Q_DECLARE_METATYPE(runtime::amf::Dictionary)
