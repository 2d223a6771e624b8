// libFuzzer target of the AMF reader: any bytes are decoded as one AMF 3 value and as an AMF packet; whatever
// decodes is written again, and what the writer produced must decode without error.
//
//   CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
//       -DQOR_BUILD_FUZZ=ON -DQOR_BUILD_TESTS=OFF -DQOR_BUILD_BENCH=OFF \
//       "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
//   ninja -C build-fuzz amf_reader_fuzz
//   mkdir -p build-fuzz/corpus && cp fuzz/corpus/* build-fuzz/corpus/
//   build-fuzz/fuzz/amf_reader_fuzz -max_total_time=60 build-fuzz/corpus
//
// The CMAKE_CXX_FLAGS instrument the codec library itself (coverage and sanitizers); the fuzz target's own flags
// only add the fuzzer's main and runtime. Run it on a copy of the corpus: libFuzzer adds files to the folder it gets.
//
// The same function runs over fuzz/corpus/ as a normal test: tests/runtime/amf/tst_amffuzzcorpus.cpp.

#include "runtime/amf/Codec.h"

#if __has_include("app/beans/BeanClasses.h")
#include "app/beans/BeanClasses.h"
#define QOR_FUZZ_HAS_BEANS 1
#endif

#include <QMetaProperty>
#include <QSet>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using namespace runtime::amf;

Limits fuzzLimits()
{
    Limits limits;
    limits.maxElements = 1'000'000;
    limits.maxAllocation = 64ll * 1024 * 1024;
    return limits;
}

// What the writer produced from a decoded value: lists become ArrayCollections (two levels each), so allow more.
Limits reencodedLimits()
{
    Limits limits;
    limits.maxDepth = 4 * fuzzLimits().maxDepth + 8;
    return limits;
}

// The value's identity when it has one that copies share (objects, lists, shared value types), else null.
const void* identityOf(const QVariant& v)
{
    if (const ObjectPtr o = objectOf(v))
        return o.data();
    if (const ListPtr l = listOf(v))
        return l.data();
    const QMetaType t = v.metaType();
    if (t == QMetaType::fromType<MixedArray>() || t == QMetaType::fromType<Vector>() ||
        t == QMetaType::fromType<Dictionary>())
        return v.constData();
    return nullptr;
}

void pushChildren(const QVariant& v, QVariantList& stack)
{
    const QMetaType t = v.metaType();
    if (const ObjectPtr o = objectOf(v)) {
        if (const auto* g = qobject_cast<const GenericObject*>(o.data())) {
            for (const auto& f : g->fields())
                stack.append(f.second);
        } else {
            for (int i = 0; i < o->metaObject()->propertyCount(); ++i)
                stack.append(o->metaObject()->property(i).read(o.data()));
        }
    } else if (const ListPtr l = listOf(v)) {
        stack.append(l->source());
    } else if (t == QMetaType::fromType<MixedArray>()) {
        for (const auto& a : v.value<MixedArray>().assoc)
            stack.append(a.second);
        stack.append(v.value<MixedArray>().dense);
    } else if (t == QMetaType::fromType<Vector>()) {
        stack.append(v.value<Vector>().items);
    } else if (t == QMetaType::fromType<Dictionary>()) {
        for (const auto& e : v.value<Dictionary>().entries)
            stack << e.first << e.second;
    } else if (t.id() == QMetaType::QVariantList) {
        stack.append(v.toList());
    }
}

void clearObject(const ObjectPtr& o)
{
    if (auto* g = qobject_cast<GenericObject*>(o.data())) {
        g->setFields({});
        return;
    }
    const QMetaObject* meta = o->metaObject();
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty p = meta->property(i);
        if (p.isWritable())
            p.write(o.data(), QVariant(p.metaType()));
    }
}

// Decoded graphs may hold reference cycles (an object that holds itself); break them so that the leak check of the
// sanitizer reports only real leaks.
void release(const QVariant& root)
{
    QVariantList stack{root};
    QSet<const void*> seen;
    QList<ObjectPtr> objects;
    QList<ListPtr> lists;
    while (!stack.isEmpty()) {
        const QVariant v = stack.takeLast();
        const void* id = identityOf(v);
        if (id && seen.contains(id))
            continue;
        if (id)
            seen.insert(id);
        if (const ObjectPtr o = objectOf(v))
            objects.append(o);
        if (const ListPtr l = listOf(v))
            lists.append(l);
        pushChildren(v, stack);
    }
    for (const ObjectPtr& o : std::as_const(objects))
        clearObject(o);
    for (const ListPtr& l : std::as_const(lists))
        l->clear();
}

void release(const Packet& packet)
{
    for (const PacketHeader& h : packet.headers)
        release(h.value);
    for (const PacketBody& b : packet.bodies)
        release(b.value);
}

[[noreturn]] void failRoundTrip(const char* what, const QString& error)
{
    std::fprintf(stderr, "re-encoded %s does not decode: %s\n", what, qPrintable(error));
    std::abort();
}

void checkValue(const QVariant& value)
{
    const DecodeResult again = decode(encode(value), reencodedLimits());
    if (again.hasError())
        failRoundTrip("value", again.errorString());
    release(again.value);
}

void checkPacket(const Packet& packet)
{
    const PacketResult again = decodePacket(encodePacket(packet), reencodedLimits());
    if (again.hasError())
        failRoundTrip("packet", again.errorString());
    release(again.packet);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
#ifdef QOR_FUZZ_HAS_BEANS
    static const bool registered = [] {
        qor::beans::registerClasses();
        return true;
    }();
    (void)registered;
#endif
    // No copy: a read past the end lands outside the fuzzer's buffer, where the sanitizer sees it.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    const DecodeResult value = decode(bytes, fuzzLimits());
    if (!value.hasError())
        checkValue(value.value);
    release(value.value);
    const PacketResult packet = decodePacket(bytes, fuzzLimits());
    if (!packet.hasError())
        checkPacket(packet.packet);
    release(packet.packet);
    return 0;
}
