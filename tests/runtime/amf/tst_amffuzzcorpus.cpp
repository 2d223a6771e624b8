// The fuzz target of the AMF reader run as a plain test over the committed seed corpus (fuzz/corpus/): every file
// goes through LLVMFuzzerTestOneInput, and the corpus holds what its names say (value-*, packet-*, broken-*).

#include "runtime/amf/Codec.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

using namespace runtime::amf;

class TestAmfFuzzCorpus : public QObject {
    Q_OBJECT

private slots:
    void corpus_data();
    void corpus();
};

void TestAmfFuzzCorpus::corpus_data()
{
    QTest::addColumn<QString>("path");
    const QDir dir(QStringLiteral(QOR_FUZZ_CORPUS));
    const QStringList names = dir.entryList(QDir::Files, QDir::Name);
    QVERIFY(names.size() >= 10);
    for (const QString& name : names)
        QTest::newRow(qPrintable(name)) << dir.filePath(name);
}

void TestAmfFuzzCorpus::corpus()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()), size_t(bytes.size())), 0);
    const QString name = QFileInfo(path).fileName();
    const DecodeResult value = decode(bytes);
    const PacketResult packet = decodePacket(bytes);
    if (name.startsWith(QLatin1String("value-")))
        QVERIFY2(!value.hasError(), qPrintable(value.errorString()));
    else if (name.startsWith(QLatin1String("packet-")))
        QVERIFY2(!packet.hasError(), qPrintable(packet.errorString()));
    else
        QVERIFY(value.hasError() && packet.hasError());
}

QTEST_GUILESS_MAIN(TestAmfFuzzCorpus)
#include "tst_amffuzzcorpus.moc"
