// libFuzzer target of the AMF reader: any bytes are decoded as one AMF 3 value and as an AMF packet; whatever
// decodes is written again, and what the writer produced must decode without error. Nothing is tidied before the
// values are dropped, so LeakSanitizer reports any graph the reader leaves alive.
//
//   CC=clang-14 CXX=clang++-14 cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
//       -DQOR_BUILD_FUZZ=ON -DQOR_BUILD_TESTS=OFF -DQOR_BUILD_BENCH=OFF
//       "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined"
//   (one command line, as scripts/fuzz-smoke runs it)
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
}

void checkPacket(const Packet& packet)
{
    const PacketResult again = decodePacket(encodePacket(packet), reencodedLimits());
    if (again.hasError())
        failRoundTrip("packet", again.errorString());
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
    // The decoded values are dropped as they are, as the app drops them: whatever they leave behind is a leak.
    const DecodeResult value = decode(bytes, fuzzLimits());
    if (!value.hasError())
        checkValue(value.value);
    const PacketResult packet = decodePacket(bytes, fuzzLimits());
    if (!packet.hasError())
        checkPacket(packet.packet);
    return 0;
}
