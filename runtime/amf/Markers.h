/*
 * One-byte tags and class names by which wire values are told apart. The same number has different
 * meanings in the two marker tables: 0x05 is Double in marker but Null in amf0, and 0x0A is Object
 * in one and StrictArray in the other, so a byte must be looked up in the table of the format
 * being read.
 */
#pragma once

// The type markers of AMF 3 and AMF 0 and the names of the built-in externalizable wrappers, shared by the reader,
// the writer and the packet envelope.

#include <QLatin1StringView>
#include <QtGlobal>

namespace runtime::amf::marker {

inline constexpr quint8 Undefined = 0x00;
inline constexpr quint8 Null = 0x01;
// False and True carry their value in the marker itself, with no payload, while amf0::Boolean is
// followed by one byte.
inline constexpr quint8 False = 0x02;
inline constexpr quint8 True = 0x03;
inline constexpr quint8 Integer = 0x04;
inline constexpr quint8 Double = 0x05;
inline constexpr quint8 String = 0x06;
inline constexpr quint8 XmlDocument = 0x07;
inline constexpr quint8 Date = 0x08;
inline constexpr quint8 Array = 0x09;
inline constexpr quint8 Object = 0x0A;
inline constexpr quint8 Xml = 0x0B;
inline constexpr quint8 ByteArray = 0x0C;
inline constexpr quint8 VectorInt = 0x0D;
inline constexpr quint8 VectorUInt = 0x0E;
inline constexpr quint8 VectorDouble = 0x0F;
inline constexpr quint8 VectorObject = 0x10;
inline constexpr quint8 Dictionary = 0x11;

} // namespace runtime::amf::marker

namespace runtime::amf::amf0 {

inline constexpr quint8 Number = 0x00;
inline constexpr quint8 Boolean = 0x01;
inline constexpr quint8 String = 0x02;
inline constexpr quint8 Object = 0x03;
inline constexpr quint8 Null = 0x05;
inline constexpr quint8 Undefined = 0x06;
inline constexpr quint8 Reference = 0x07;
inline constexpr quint8 EcmaArray = 0x08;
inline constexpr quint8 ObjectEnd = 0x09;
inline constexpr quint8 StrictArray = 0x0A;
inline constexpr quint8 Date = 0x0B;
inline constexpr quint8 LongString = 0x0C;
inline constexpr quint8 XmlDocument = 0x0F;
inline constexpr quint8 TypedObject = 0x10;
inline constexpr quint8 SwitchToAmf3 = 0x11;

} // namespace runtime::amf::amf0

namespace runtime::amf::alias {

// Matched exactly against the alias of externalizable traits; a plain class of the same name is
// read as an ordinary object.
inline constexpr QLatin1StringView ArrayCollection("flex.messaging.io.ArrayCollection");
inline constexpr QLatin1StringView ObjectProxy("flex.messaging.io.ObjectProxy");

} // namespace runtime::amf::alias
