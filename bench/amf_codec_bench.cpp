// Decoding and encoding a catalogue of realistic size: thousands of typed records in nested lists, plain objects
// and a few MB of picture bytes, through local record classes in a local class registry. The catalogue comes in two
// sizes (8 categories, about 3.6 MB, and 110 categories, about 50 MB) to show that time and memory grow linearly.
//
//   build-rel/bench/amf_codec_bench --benchmark_counters_tabular=true
//
// Each size also runs a memcpy of the same encoded bytes into a buffer allocated beforehand; the summary printed
// at the end gives decode and encode time as multiples of that memcpy (best per-iteration average of each run, so
// the same statistic on both sides), time per object, and the memory the decoded graph holds beyond the encoded
// bytes, measured with the allocator's own figures (mallinfo2) while the decoded value is alive. Decode time does
// not include freeing the graph; that is reported beside it.

#include "runtime/amf/Codec.h"

#include <benchmark/benchmark.h>

#include <QObject>
#include <QRandomGenerator>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

using namespace runtime::amf;
using runtime::collections::ObservableList;

// Q_OBJECT classes that live in a .cpp file get their meta-object code from the .moc include at
// the end of the file; without it they don't link. A category is the top record of the catalogue:
// an icon and a list of models in m_children.
class BenchCategory : public QObject {
    Q_OBJECT
    Q_PROPERTY(double id MEMBER m_id)
    Q_PROPERTY(QString name MEMBER m_name)
    Q_PROPERTY(QString description MEMBER m_description)
    Q_PROPERTY(runtime::amf::BytesPtr icon MEMBER m_icon)
    Q_PROPERTY(runtime::amf::ListPtr children MEMBER m_children)
public:
    explicit BenchCategory(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    ~BenchCategory() override = default;
    // NaN stands for an id that was not set. Zero can't serve for that, because category 0 and its
    // first model really have the id 0.
    double m_id = std::nan("");
    QString m_name;
    QString m_description;
    BytesPtr m_icon;
    ListPtr m_children;
};

// The middle record: one picture and a list of types. The property names are independent of the
// members, as with startingPriceAmount, which is stored in m_price.
class BenchModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(double id MEMBER m_id)
    Q_PROPERTY(QString name MEMBER m_name)
    Q_PROPERTY(int startingPriceAmount MEMBER m_price)
    Q_PROPERTY(QString iconUrl MEMBER m_iconUrl)
    Q_PROPERTY(runtime::amf::BytesPtr picture MEMBER m_picture)
    Q_PROPERTY(runtime::amf::ListPtr types MEMBER m_types)
public:
    explicit BenchModel(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    ~BenchModel() override = default;
    double m_id = std::nan("");
    QString m_name;
    int m_price = 0;
    QString m_iconUrl;
    BytesPtr m_picture;
    ListPtr m_types;
};

// The innermost and by far the most frequent record, so its mix of number, string, bool, variant
// and list fields weighs most in the time per object.
class BenchType : public QObject {
    Q_OBJECT
    Q_PROPERTY(double id MEMBER m_id)
    Q_PROPERTY(QString name MEMBER m_name)
    Q_PROPERTY(int price MEMBER m_price)
    Q_PROPERTY(bool available MEMBER m_available)
    Q_PROPERTY(QString engine MEMBER m_engine)
    Q_PROPERTY(QString gearbox MEMBER m_gearbox)
    Q_PROPERTY(QVariant fuel MEMBER m_fuel)
    Q_PROPERTY(runtime::amf::ListPtr colors MEMBER m_colors)
public:
    explicit BenchType(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    ~BenchType() override = default;
    double m_id = std::nan("");
    QString m_name;
    int m_price = 0;
    bool m_available = false;
    QString m_engine;
    QString m_gearbox;
    // A QVariant rather than a QString, so that the field can hold either a string or the codec's
    // null().
    QVariant m_fuel;
    ListPtr m_colors;
};

constexpr int kSmallCategories = 8;
constexpr int kLargeCategories = 110;
// These counts fix the shape of each category: 30 models, 360 types and 1080 colours. Only the
// number of categories differs between the two sizes, so both have the same mix of objects and
// bytes.
constexpr int kModelsPerCategory = 30;
constexpr int kTypesPerModel = 12;
constexpr int kColorsPerType = 3;
constexpr int kPictureBytes = 12 * 1024;

// The table is built on the first call and shared afterwards. caseOf() encodes with it before a
// timed loop starts, so building it does not fall into a measurement.
const ClassRegistry& registry()
{
    static const ClassRegistry table = [] {
        ClassRegistry r;
        r.add<BenchCategory>(QStringLiteral("com.qor.bench.Category"));
        r.add<BenchModel>(QStringLiteral("com.qor.bench.Model"));
        r.add<BenchType>(QStringLiteral("com.qor.bench.Type"));
        return r;
    }();
    return table;
}

// Random bytes behind a PNG signature. The size must be a multiple of 4, since the buffer starts
// uninitialised and is filled in whole 32-bit words, and at least 8 to hold the signature. Both
// sizes in use, 12 KB and 48 KB, fit.
BytesPtr picture(QRandomGenerator& random, int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    std::memcpy(bytes.data(), "\x89PNG\r\n\x1a\n", 8);
    return BytesPtr::create(bytes);
}

// A colour is a GenericObject with named values instead of a registered class, which brings the
// plain-object path of the codec into the measurement.
QVariant color(int i)
{
    auto c = QSharedPointer<GenericObject>::create();
    c->set(QStringLiteral("name"), QStringLiteral("Colour %1").arg(i % 17));
    // The unsigned factor makes the product wrap instead of overflowing a signed int. The
    // remainder is below 0xFFFFFF, so six zero-padded hex digits are enough: i = 1 gives
    // "#377a4f".
    c->set(QStringLiteral("code"), QStringLiteral("#%1").arg(i * 2654435761u % 0xFFFFFF, 6, 16, QLatin1Char('0')));
    c->set(QStringLiteral("metallic"), i % 3 == 0);
    return wrap(ObjectPtr(c));
}

QVariant modelType(int model, int i)
{
    auto t = QSharedPointer<BenchType>::create();
    // Ids stay unique as long as a model has at most 100 types: type 3 of model 2005 gets 200503.
    t->m_id = model * 100 + i;
    t->m_name = QStringLiteral("Type %1.%2 %3").arg(model).arg(i).arg(i % 2 ? "Sport" : "Comfort");
    t->m_price = 1'500'000 + i * 12'345;
    t->m_available = i % 4 != 0;
    // The remainders vary the strings from type to type: i = 10 gives "1300 cc, 190 hp".
    t->m_engine = QStringLiteral("%1 cc, %2 hp").arg(1200 + 100 * (i % 9)).arg(90 + 10 * (i % 11));
    t->m_gearbox = i % 2 ? QStringLiteral("Automatic") : QStringLiteral("Manual");
    // Types 0, 5 and 10 of a model have a null fuel, the others a string, so both kinds of value
    // occur in one property.
    t->m_fuel = i % 5 == 0 ? null() : QVariant(QStringLiteral("Petrol"));
    QVariantList colors;
    for (int c = 0; c < kColorsPerType; ++c)
        colors.append(color(model * 7 + i * 3 + c));
    t->m_colors = ObservableList::create(colors);
    return wrap(ObjectPtr(t));
}

QVariant model(QRandomGenerator& random, int category, int i)
{
    auto m = QSharedPointer<BenchModel>::create();
    // Room for 1000 models per category before ids collide: model 5 of category 2 is 2005. This id
    // is also the base of the type ids and of the colour numbers.
    const int id = category * 1000 + i;
    m->m_id = id;
    m->m_name = QStringLiteral("Model %1").arg(id);
    m->m_price = 1'200'000 + i * 50'000;
    m->m_iconUrl = QStringLiteral("http://127.0.0.1:8080/QorServer/pictures/model-%1.png").arg(id);
    m->m_picture = picture(random, kPictureBytes);
    QVariantList types;
    for (int t = 0; t < kTypesPerModel; ++t)
        types.append(modelType(id, t));
    m->m_types = ObservableList::create(types);
    return wrap(ObjectPtr(m));
}

// The catalogue and the number of objects (records, plain objects and lists) in it.
std::pair<QVariant, qint64> catalogue(int categoryCount)
{
    // The fixed seed gives the same catalogue in every run of the program. The one generator is
    // passed on by reference, so each picture continues the sequence instead of repeating the one
    // before.
    QRandomGenerator random(42);
    QVariantList categories;
    for (int c = 0; c < categoryCount; ++c) {
        auto cat = QSharedPointer<BenchCategory>::create();
        cat->m_id = c;
        cat->m_name = QStringLiteral("Category %1").arg(c);
        cat->m_description = QStringLiteral("All the vehicles of category %1, new and used.").arg(c);
        cat->m_icon = picture(random, 4 * kPictureBytes);
        QVariantList models;
        for (int m = 0; m < kModelsPerCategory; ++m)
            models.append(model(random, c, m));
        cat->m_children = ObservableList::create(models);
        categories.append(wrap(ObjectPtr(cat)));
    }
    const qint64 models = qint64(categoryCount) * kModelsPerCategory;
    const qint64 types = models * kTypesPerModel;
    // One outer list, a record and a list per category and per model, and a record, a list and
    // three colours per type. Eight categories give 1 + 16 + 480 + 14400 = 14897 objects. Pictures
    // are not counted, so this must follow any change to the shape of the records.
    const qint64 objects = 1 + categoryCount * 2 + models * 2 + types * (2 + kColorsPerType);
    return {wrap(ObservableList::create(categories)), objects};
}

// One catalogue size: its value, its encoded bytes, and what the runs measured (best per-iteration averages).
struct Case {
    QVariant value;
    QByteArray bytes;
    qint64 objects = 0;
    // In the timings 0 means not measured yet, which keepBest() relies on.
    double memcpySeconds = 0;
    double decodeSeconds = 0;
    double freeSeconds = 0;
    double encodeSeconds = 0;
    // -1 means not measured, and it stays so if decoding fails or the allocator gives no figures.
    qint64 graphBytes = -1;
};

// Builds a size on first use and keeps it for the whole program, so the three benchmarks work on
// the same bytes. Empty bytes mark an entry not built yet. References into a std::map survive
// later insertions, which lets measured() keep pointers to the cases.
Case& caseOf(int categoryCount)
{
    static std::map<int, Case> cases;
    Case& c = cases[categoryCount];
    if (c.bytes.isEmpty()) {
        auto [value, objects] = catalogue(categoryCount);
        c.value = std::move(value);
        c.objects = objects;
        c.bytes = encode(c.value, registry());
    }
    return c;
}

// The cases that the summary prints, ordered by category count. Decoding and encoding enter
// themselves here; a run of memcpy alone leaves no row.
std::map<int, Case*>& measured()
{
    static std::map<int, Case*> all;
    return all;
}

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// The library may call a benchmark function several times with different iteration counts. Each
// call offers its average here and the smallest stays; the first one replaces the initial 0, which
// would otherwise win every time.
void keepBest(double& best, double value)
{
    best = best == 0 ? value : std::min(best, value);
}

qint64 heapInUse()
{
#if defined(__GLIBC__)
    // Large blocks are mapped separately by malloc and appear in hblkhd, not in uordblks, so both
    // are needed to cover big buffers.
    const struct mallinfo2 info = mallinfo2();
    return qint64(info.uordblks + info.hblkhd);
#else
    return -1;
#endif
}

// What the decoded graph holds on the heap: the heap in use while the decoded value is alive, less the heap in
// use before decoding (the reader's own tables are gone by then).
qint64 graphBytes(const QByteArray& bytes)
{
    const qint64 before = heapInUse();
    DecodeResult result = decode(bytes, {}, registry());
    // Taken while result is still in scope; after its destruction the difference would no longer
    // show the graph.
    const qint64 after = heapInUse();
    return before < 0 || result.hasError() ? -1 : after - before;
}

void BM_Memcpy(benchmark::State& state)
{
    // Fetched before the clock starts, because the first call for a size builds and encodes the
    // whole catalogue.
    Case& c = caseOf(int(state.range(0)));
    QByteArray target(c.bytes.size(), Qt::Uninitialized);
    std::memset(target.data(), 0, target.size()); // the pages exist before timing
    const auto start = Clock::now();
    for (auto _ : state) {
        std::memcpy(target.data(), c.bytes.constData(), c.bytes.size());
        // These two calls keep the compiler from dropping a copy whose result nobody reads.
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    keepBest(c.memcpySeconds, seconds(Clock::now() - start) / double(state.iterations()));
    state.SetBytesProcessed(state.iterations() * c.bytes.size());
}

void BM_Decode(benchmark::State& state)
{
    Case& c = caseOf(int(state.range(0)));
    double decoding = 0;
    double freeing = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        // Held by a unique_ptr so that reset() below frees the whole graph at a chosen point,
        // between two clock readings, and not at the end of the scope.
        auto result = std::make_unique<DecodeResult>(decode(c.bytes, {}, registry()));
        const auto decoded = Clock::now();
        if (result->hasError())
            state.SkipWithError(qPrintable(result->errorString()));
        benchmark::DoNotOptimize(result->value);
        result.reset();
        const auto freed = Clock::now();
        // Only the decoding part is reported to the library, which is why this benchmark is
        // registered with UseManualTime(). Freeing is summed separately.
        state.SetIterationTime(seconds(decoded - start));
        decoding += seconds(decoded - start);
        freeing += seconds(freed - decoded);
    }
    keepBest(c.decodeSeconds, decoding / double(state.iterations()));
    keepBest(c.freeSeconds, freeing / double(state.iterations()));
    // Measured once per size and outside the loop, since it takes a further decode of its own.
    if (c.graphBytes < 0)
        c.graphBytes = graphBytes(c.bytes);
    measured()[int(state.range(0))] = &c;
    state.SetBytesProcessed(state.iterations() * c.bytes.size());
    // The value is the count for one iteration; the flag has the library multiply it by the
    // iterations and divide by the time.
    state.counters["objects/s"] = benchmark::Counter(double(c.objects), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["free_ms"] = 1e3 * freeing / double(state.iterations());
    state.counters["bytes"] = double(c.bytes.size());
    state.counters["graph_B/obj"] = double(c.graphBytes - c.bytes.size()) / double(c.objects);
}

void BM_Encode(benchmark::State& state)
{
    Case& c = caseOf(int(state.range(0)));
    qint64 size = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        // The result is destroyed at the end of each iteration, so encode time includes freeing
        // the output buffer, unlike decode time.
        const QByteArray bytes = encode(c.value, registry());
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    keepBest(c.encodeSeconds, seconds(Clock::now() - start) / double(state.iterations()));
    // Compares the length with that of the first encoding, not the content.
    if (size != c.bytes.size())
        state.SkipWithError("encoding is not stable");
    measured()[int(state.range(0))] = &c;
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["objects/s"] = benchmark::Counter(double(c.objects), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["bytes"] = double(size);
}

void printSummary()
{
    std::printf("\nsummary (best per-iteration average of each run)\n");
    std::printf("%10s %9s %9s %9s %9s %9s %9s %9s %9s %9s %11s\n", "MB", "objects", "memcpy ms", "decode ms", "free ms",
                "encode ms", "decode/mc", "encode/mc", "dec ns/ob", "enc ns/ob", "graph B/ob");
    for (const auto& [categories, c] : measured()) {
        const double n = double(c->objects);
        // Without a memcpy run, as when a filter leaves it out, the ratio is 0 and both multiples
        // print as 0.0x instead of dividing by zero.
        const double ratio = c->memcpySeconds > 0 ? 1.0 / c->memcpySeconds : 0.0;
        std::printf("%10.2f %9lld %9.3f %9.3f %9.3f %9.3f %8.1fx %8.1fx %9.0f %9.0f %11.0f\n",
                    double(c->bytes.size()) / 1e6, qlonglong(c->objects), 1e3 * c->memcpySeconds,
                    1e3 * c->decodeSeconds, 1e3 * c->freeSeconds, 1e3 * c->encodeSeconds, c->decodeSeconds * ratio,
                    c->encodeSeconds * ratio, 1e9 * c->decodeSeconds / n, 1e9 * c->encodeSeconds / n,
                    c->graphBytes < 0 ? -1.0 : double(c->graphBytes - c->bytes.size()) / n);
    }
    std::printf("targets: decode/mc <= 20x, encode/mc <= 12x, graph B/ob (beyond the encoded bytes) <= 250\n");
}

} // namespace

// Each Arg is a category count and reaches the function as state.range(0).
BENCHMARK(BM_Memcpy)->Arg(kSmallCategories)->Arg(kLargeCategories)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Decode)->Arg(kSmallCategories)->Arg(kLargeCategories)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode)->Arg(kSmallCategories)->Arg(kLargeCategories)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Must come after the runs, which fill the cases that it prints.
    printSummary();
    return 0;
}

#include "amf_codec_bench.moc"
