// Decoding and encoding a catalogue of realistic size: thousands of typed records in nested lists, plain objects
// and a few MB of picture bytes, through local record classes in a local class registry.
//
//   build/bench/amf_codec_bench --benchmark_counters_tabular=true

#include "runtime/amf/Codec.h"

#include <benchmark/benchmark.h>

#include <QObject>
#include <QRandomGenerator>

#include <cmath>

namespace {

using namespace runtime::amf;
using runtime::collections::ObservableList;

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
    double m_id = std::nan("");
    QString m_name;
    QString m_description;
    BytesPtr m_icon;
    ListPtr m_children;
};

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
    QVariant m_fuel;
    ListPtr m_colors;
};

constexpr int kCategories = 8;
constexpr int kModelsPerCategory = 30;
constexpr int kTypesPerModel = 12;
constexpr int kColorsPerType = 3;
constexpr int kPictureBytes = 12 * 1024;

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

BytesPtr picture(QRandomGenerator& random, int size)
{
    QByteArray bytes("\x89PNG\r\n\x1a\n", 8);
    bytes.resize(size);
    for (int i = 8; i < size; ++i)
        bytes[i] = char(random.bounded(256));
    return BytesPtr::create(bytes);
}

QVariant color(int i)
{
    auto c = QSharedPointer<GenericObject>::create();
    c->set(QStringLiteral("name"), QStringLiteral("Colour %1").arg(i % 17));
    c->set(QStringLiteral("code"), QStringLiteral("#%1").arg(i * 2654435761u % 0xFFFFFF, 6, 16, QLatin1Char('0')));
    c->set(QStringLiteral("metallic"), i % 3 == 0);
    return wrap(ObjectPtr(c));
}

QVariant modelType(int model, int i)
{
    auto t = QSharedPointer<BenchType>::create();
    t->m_id = model * 100 + i;
    t->m_name = QStringLiteral("Type %1.%2 %3").arg(model).arg(i).arg(i % 2 ? "Sport" : "Comfort");
    t->m_price = 1'500'000 + i * 12'345;
    t->m_available = i % 4 != 0;
    t->m_engine = QStringLiteral("%1 cc, %2 hp").arg(1200 + 100 * (i % 9)).arg(90 + 10 * (i % 11));
    t->m_gearbox = i % 2 ? QStringLiteral("Automatic") : QStringLiteral("Manual");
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
std::pair<QVariant, qint64> catalogue()
{
    QRandomGenerator random(42);
    QVariantList categories;
    for (int c = 0; c < kCategories; ++c) {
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
    const qint64 types = qint64(kCategories) * kModelsPerCategory * kTypesPerModel;
    const qint64 objects = 1 + kCategories * 2 + kCategories * kModelsPerCategory * 2 + types * (2 + kColorsPerType);
    return {wrap(ObservableList::create(categories)), objects};
}

void BM_Decode(benchmark::State& state)
{
    const auto [value, objects] = catalogue();
    const QByteArray bytes = encode(value, registry());
    for (auto _ : state) {
        const DecodeResult result = decode(bytes, {}, registry());
        if (result.hasError())
            state.SkipWithError(qPrintable(result.errorString()));
        benchmark::DoNotOptimize(result.value);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
    state.counters["objects/s"] = benchmark::Counter(double(objects), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["bytes"] = double(bytes.size());
}

void BM_Encode(benchmark::State& state)
{
    const auto [value, objects] = catalogue();
    qint64 size = 0;
    for (auto _ : state) {
        const QByteArray bytes = encode(value, registry());
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["objects/s"] = benchmark::Counter(double(objects), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["bytes"] = double(size);
}

} // namespace

BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Encode)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

#include "amf_codec_bench.moc"
