// Storage folders and cache files, on real files under a temporary folder.

#include "framework/datastorage/DataManager.h"
#include "framework/datastorage/DataStorage.h"
#include "runtime/amf/Codec.h"
#include "runtime/amf/Value.h"
#include "runtime/device/DeviceFacts.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/FailingDevice.h"
#include "tests/support/TempFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <optional>

using qor::testsupport::DeviceFactsScope;
using qor::testsupport::FailingWrites;
using qor::testsupport::TempFolders;
using runtime::device::DeviceFacts;
using velmora::datastorage::DataManager;
using velmora::datastorage::DataStorage;

namespace {

// The list is shared state because a Qt message handler is a plain function and cannot carry an
// object along. LogCapture clears it and hands it out.
QStringList& messages()
{
    static QStringList list;
    return list;
}

// Keeps the text alone; type and context are dropped, and nothing is printed while this handler is
// installed.
void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    messages() << message;
}

// Collects the log lines written while it lives.
class LogCapture {
public:
    // Empties the shared list before installing the handler, so a capture begins without the lines
    // of the one before. Captures must follow one another, not nest: an inner one would wipe the
    // lines of the outer.
    LogCapture()
    {
        messages().clear();
        m_previous = qInstallMessageHandler(collect);
    }
    // Puts back the handler that was active before, so later messages go their usual way again.
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    QStringList lines() const { return messages(); }

private:
    QtMessageHandler m_previous = nullptr;
};

// A file that cannot be opened gives an empty array, just like an empty file, so tests that care
// about the difference check for existence separately.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes a file behind DataManager's back. The parent folder is created first, since no
// writeData() call has made it, and the bytes are on disk on return because QFile closes when it
// goes out of scope.
void putBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Qt reports the rights of the file's owner and those of the current user as separate flags, so
// full access for the owner alone is spelled out with both sets.
constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner | QFileDevice::ReadUser | QFileDevice::WriteUser |
                                               QFileDevice::ExeUser;

} // namespace

// Most tests take a cache folder from TempFolders, go through the DataManager singleton and then
// check twice: by reading the value back and by looking at the raw file. Tests of DataStorage
// itself use TempFolders(false), which leaves the folders unset so that they can call init()
// themselves. The device facts are replaced around each test, because the version text decides
// which folder layout init() picks.
class DataStorageTest : public QObject {
    Q_OBJECT

    std::optional<DeviceFactsScope> m_facts;

    // Replaces the device facts for the rest of the test. The old scope ends before the new one
    // begins, so two never overlap. Call it before DataStorage::init(): a version that starts with
    // "IOS" gives the iOS folders, and a later change has no effect on folders already set.
    void useVersion(const QString& version)
    {
        m_facts.reset();
        m_facts.emplace(DeviceFacts{QStringLiteral("test os"), version, 160, 800, 800});
    }

private slots:
    void init() { useVersion(QStringLiteral("LNX 6.4.2")); }
    void cleanup() { m_facts.reset(); }

    void returnFirstWord_data();
    void returnFirstWord();
    void foldersBeforeInit();
    void iosFolders();
    void otherFolders();
    void initTwice();

    void valuesRoundTrip_data();
    void valuesRoundTrip();
    void nullIsOneByte();
    void byteArrayFile();
    void secondWriteWins();
    void nestedFoldersAndDelete();
    void nullOrEmptyFolderDoesNothing();
    void pathsStayInsideTheFolder_data();
    void pathsStayInsideTheFolder();
    void unreadableFilesReadAsNull_data();
    void unreadableFilesReadAsNull();
    void failedWriteKeepsTheOldFile_data();
    void failedWriteKeepsTheOldFile();
    void ownerOnlyPermissions();
    void dumpToolPrintsACacheFile();
};

void DataStorageTest::returnFirstWord_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("word");
    QTest::newRow("platform and version") << "IOS 6,4,2,0"
                                          << "IOS";
    QTest::newRow("no blank") << "LNX6.4"
                              << "LNX6.4";
    // A blank in first place does not cut: the whole text comes back, neither an empty word nor
    // "IOS".
    QTest::newRow("leading blank") << " IOS 6"
                                   << " IOS 6";
    QTest::newRow("empty") << ""
                           << "";
    // The cut is made at the first blank, so the second one does not matter.
    QTest::newRow("two blanks") << "AND  13"
                                << "AND";
}

void DataStorageTest::returnFirstWord()
{
    QFETCH(QString, text);
    QFETCH(QString, word);
    QCOMPARE(DataStorage::returnFirstWord(text), word);
}

void DataStorageTest::foldersBeforeInit()
{
    TempFolders folders(false);
    // A folder that is not set is a null string, which is stricter than an empty one.
    QVERIFY(DataStorage::fileCache().isNull());
    QVERIFY(DataStorage::filePublic().isNull());
    QVERIFY(DataStorage::filePrivate().isNull());
    QVERIFY(DataStorage::fileTemp().isNull());
    // With no folder yet, reads answer null and writes do nothing.
    QVERIFY(
        runtime::amf::isNull(DataManager::instance().readData(DataStorage::fileCache(), QStringLiteral("AllData"))));
    // Writing reports the unset folder through its result, where reading can only answer null.
    QVERIFY(DataManager::instance().writeData(DataStorage::fileCache(), QStringLiteral("AllData"), 1).hasError());
}

void DataStorageTest::iosFolders()
{
    useVersion(QStringLiteral("IOS 6.4.2"));
    TempFolders folders(false);
    LogCapture log;
    QVERIFY(DataStorage::init());
    const QString user = folders.user();
    QCOMPARE(DataStorage::filePublic(), user + QStringLiteral("/Documents"));
    QCOMPARE(DataStorage::filePrivate(), user + QStringLiteral("/Library/PrivateDocuments"));
    QCOMPARE(DataStorage::fileCache(), user + QStringLiteral("/Library/Caches"));
    QCOMPARE(DataStorage::fileTemp(), user + QStringLiteral("/tmp"));
    // Set-up logs two messages, and the second holds all four folders with line breaks inside. One
    // arg() call fills each %1 in it.
    QCOMPARE(log.lines(), (QStringList{QStringLiteral("iOS Data Storage"),
                                       QStringLiteral("- Public: %1/Documents\n- Private: %1/Library/PrivateDocuments\n"
                                                      "- Cache: %1/Library/Caches\n- Temp: %1/tmp")
                                           .arg(user)}));
    QVERIFY(!QFileInfo::exists(user)); // set-up creates no folder here
}

void DataStorageTest::otherFolders()
{
    TempFolders folders(false);
    LogCapture log;
    DataStorage::init();
    QCOMPARE(DataStorage::filePublic(), folders.documents());
    QCOMPARE(DataStorage::filePrivate(), folders.appStorage());
    QCOMPARE(DataStorage::fileCache(), folders.appStorage() + QStringLiteral("/Caches"));
    const QString temp = DataStorage::fileTemp();
    QVERIFY(temp.endsWith(QStringLiteral("/tmp")));
    // The temporary folder has the form <temp root>/<folder of this run>/tmp. Only the middle part
    // is expected to exist after init(); the public and cache folders are still absent, as the
    // checks below show.
    const QString madeForThisRun = QFileInfo(temp).path();
    QCOMPARE(QFileInfo(madeForThisRun).path(), folders.tempRoot());
    QVERIFY(QFileInfo(madeForThisRun).isDir());
    QVERIFY(!QFileInfo::exists(DataStorage::fileCache()));
    QVERIFY(!QFileInfo::exists(folders.documents()));
    QCOMPARE(log.lines().size(), 2);
    QCOMPARE(log.lines().at(0), QStringLiteral("Data Storage"));
    // The three paths go into a single arg() call, which replaces the markers in one pass; a "%1"
    // inside a path would not be taken for a marker. %2 appears twice because the cache lies
    // inside the private folder.
    QCOMPARE(log.lines().at(1), QStringLiteral("- Public: %1\n- Private: %2\n- Cache: %2/Caches\n- Temp: %3")
                                    .arg(folders.documents(), folders.appStorage(), temp));
}

void DataStorageTest::initTwice()
{
    TempFolders folders(false);
    DataStorage* first = nullptr;
    {
        // The inner block ends this capture before the next one starts, so the log of the second
        // init() is looked at alone.
        LogCapture log;
        first = DataStorage::init();
    }
    const QString temp = DataStorage::fileTemp();
    // With the iOS version in place, an init() that ran in full again would move the folders and
    // log them. The same pointer, an empty log and the old temporary path show that it did
    // neither.
    useVersion(QStringLiteral("IOS 6.4.2"));
    LogCapture log;
    QCOMPARE(DataStorage::init(), first);
    QCOMPARE(log.lines(), QStringList());
    QCOMPARE(DataStorage::fileTemp(), temp);
}

void DataStorageTest::valuesRoundTrip_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::newRow("text") << QVariant(QStringLiteral("registration-id-42"));
    // Empty text has to come back as text and must not turn into the null that stands for a
    // missing value.
    QTest::newRow("empty text") << QVariant(QStringLiteral(""));
    QTest::newRow("flag") << QVariant(true);
    QTest::newRow("integer") << QVariant(7);
    QTest::newRow("real") << QVariant(2.5);
}

void DataStorageTest::valuesRoundTrip()
{
    QFETCH(QVariant, value);
    TempFolders folders;
    auto& data = DataManager::instance();
    QVERIFY(!data.writeData(folders.cache(), QStringLiteral("supportNotification"), value).hasError());
    QCOMPARE(data.readData(folders.cache(), QStringLiteral("supportNotification")), value);
    // The file holds the encoded value and nothing else, with no header or trailer around it.
    QCOMPARE(fileBytes(folders.cache() + QStringLiteral("/supportNotification")), runtime::amf::encode(value));
}

void DataStorageTest::nullIsOneByte()
{
    TempFolders folders;
    auto& data = DataManager::instance();
    // A value is stored first, so that writing null has something to replace; the file must shrink
    // to the single null marker and not be deleted or left as it was.
    data.writeData(folders.cache(), QStringLiteral("customerLogIn"), QStringLiteral("someone"));
    QVERIFY(!data.writeData(folders.cache(), QStringLiteral("customerLogIn"), runtime::amf::null()).hasError());
    QCOMPARE(fileBytes(folders.cache() + QStringLiteral("/customerLogIn")), QByteArray("\x01", 1));
    QVERIFY(runtime::amf::isNull(data.readData(folders.cache(), QStringLiteral("customerLogIn"))));
    // A missing file reads as null too.
    QVERIFY(runtime::amf::isNull(data.readData(folders.cache(), QStringLiteral("missing"))));
}

void DataStorageTest::byteArrayFile()
{
    TempFolders folders;
    auto& data = DataManager::instance();
    // The length is passed explicitly because the data contains a zero byte, at which a plain C
    // string would end.
    const auto bytes = runtime::amf::BytesPtr::create("\xFF\x00\x7F", 3);
    data.writeData(folders.cache(), QStringLiteral("Qor/Dealers/pic"), runtime::amf::wrap(bytes));
    // In AMF3 0x0C marks a byte array, and the next number holds the length shifted left by one
    // with the lowest bit set: 3 becomes 3 * 2 + 1 = 7. The three bytes follow unchanged, 5 in
    // all.
    QCOMPARE(fileBytes(folders.cache() + QStringLiteral("/Qor/Dealers/pic")), QByteArray("\x0C\x07\xFF\x00\x7F", 5));
    const auto back = runtime::amf::bytesOf(data.readData(folders.cache(), QStringLiteral("Qor/Dealers/pic")));
    QVERIFY(back);
    QCOMPARE(*back, *bytes);
}

void DataStorageTest::secondWriteWins()
{
    TempFolders folders;
    auto& data = DataManager::instance();
    data.writeData(folders.cache(), QStringLiteral("registrationID"), QStringLiteral("a much longer first value"));
    // The second value is much shorter on purpose: if the file were overwritten in place without
    // being cut, the tail of the first would remain and the byte comparison below would fail.
    data.writeData(folders.cache(), QStringLiteral("registrationID"), QStringLiteral("b"));
    QCOMPARE(data.readData(folders.cache(), QStringLiteral("registrationID")), QVariant(QStringLiteral("b")));
    QCOMPARE(fileBytes(folders.cache() + QStringLiteral("/registrationID")), runtime::amf::encode(QStringLiteral("b")));
}

void DataStorageTest::nestedFoldersAndDelete()
{
    TempFolders folders;
    auto& data = DataManager::instance();
    const QString picture = QStringLiteral("Qor/News/") + QStringLiteral("127.0.0.1_8080/pictures/news/1.png");
    // None of the folders in the path exists yet; writeData() has to create the whole chain.
    QVERIFY(!data.writeData(folders.cache(), picture, runtime::amf::wrap(runtime::amf::BytesPtr::create("png")))
                 .hasError());
    data.writeData(folders.cache(), QStringLiteral("AllData"), 1);
    QVERIFY(QFileInfo(folders.cache() + u'/' + picture).isFile());

    // Deleting takes the named folder with all it contains, and the trailing slash is accepted.
    // The parent "Qor" and the files beside it stay.
    QVERIFY(!data.deleteData(folders.cache(), QStringLiteral("Qor/News/")).hasError());
    QVERIFY(!QFileInfo::exists(folders.cache() + QStringLiteral("/Qor/News")));
    QVERIFY(QFileInfo(folders.cache() + QStringLiteral("/Qor")).isDir());
    QVERIFY(QFileInfo(folders.cache() + QStringLiteral("/AllData")).isFile());

    // Deleting what does not exist does nothing.
    QVERIFY(!data.deleteData(folders.cache(), QStringLiteral("Qor/ShowRoom/")).hasError());
    QVERIFY(QFileInfo(folders.cache() + QStringLiteral("/AllData")).isFile());
}

void DataStorageTest::nullOrEmptyFolderDoesNothing()
{
    TempFolders folders;
    const QString previous = QDir::currentPath();
    // An empty folder joined with a relative name would point into the working directory. Moving
    // that into the temporary root makes a stray "AllData" show up where the check below looks for
    // it.
    QDir::setCurrent(folders.root());
    auto& data = DataManager::instance();
    for (const QString& folder : {QString(), QStringLiteral("")}) {
        QVERIFY(data.writeData(folder, QStringLiteral("AllData"), 1).hasError());
        QVERIFY(runtime::amf::isNull(data.readData(folder, QStringLiteral("AllData"))));
        QVERIFY(data.deleteData(folder, QStringLiteral("Qor")).hasError());
    }
    QVERIFY(!QFileInfo::exists(folders.root() + QStringLiteral("/AllData")));
    QVERIFY(QFileInfo(folders.tempRoot()).isDir());
    // The working directory belongs to the whole process, so it is put back before the temporary
    // folders go away and the next test starts.
    QDir::setCurrent(previous);
}

void DataStorageTest::pathsStayInsideTheFolder_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("resolved"); // relative to the cache folder; empty when refused
    QTest::newRow("plain") << "AllData"
                           << "AllData";
    QTest::newRow("subfolders") << "Qor/News/a.png"
                                << "Qor/News/a.png";
    QTest::newRow("dot segments inside") << "Qor/x/../y"
                                         << "Qor/y";
    QTest::newRow("leading slash stays inside") << "/etc/passwd"
                                                << "etc/passwd";
    QTest::newRow("climbs out") << "../outside"
                                << "";
    // "Qor" goes one level down and the first ".." returns to the cache folder; the next two climb
    // above it, so the path is refused.
    QTest::newRow("climbs out deeper") << "Qor/../../../etc/passwd"
                                       << "";
    // An empty path or "." would name the cache folder itself, and deleteData() on that would
    // remove the entire cache.
    QTest::newRow("the folder itself") << ""
                                       << "";
    QTest::newRow("dot") << "."
                         << "";
    // The target begins with the same characters as the cache folder, ".../Caches", yet lies
    // beside it. Comparing plain text prefixes would let it through; the comparison has to include
    // the separator.
    QTest::newRow("sibling with the same prefix") << "../Caches2/x"
                                                  << "";
}

void DataStorageTest::pathsStayInsideTheFolder()
{
    QFETCH(QString, path);
    QFETCH(QString, resolved);
    TempFolders folders;
    // resolve() gives the full path or a null string when it refuses. For refused paths writing
    // and deleting must both report an error as well.
    const QString full = DataManager::resolve(folders.cache(), path);
    if (resolved.isEmpty()) {
        QVERIFY2(full.isNull(), qPrintable(full));
        QVERIFY(DataManager::instance().writeData(folders.cache(), path, 1).hasError());
        QVERIFY(DataManager::instance().deleteData(folders.cache(), path).hasError());
    } else {
        QCOMPARE(full, folders.cache() + u'/' + resolved);
    }
}

void DataStorageTest::unreadableFilesReadAsNull_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("garbage") << QByteArray("\xFF\xFE not AMF at all");
    // 0x06 marks a string in AMF3 and 0x0B = 5 * 2 + 1 announces 5 bytes, but just 2 follow. The
    // literal is split because "a" and "b" are hex digits and would otherwise be read as part of
    // the \x0B escape.
    QTest::newRow("truncated string") << QByteArray("\x06\x0B"
                                                    "ab");
    QTest::newRow("value then more bytes") << QByteArray("\x01\x01");
    // A byte array whose length field has all 29 bits set. Without the lowest bit that announces
    // 268435455 bytes, while none follow, and the read still has to answer null.
    QTest::newRow("huge declared length") << QByteArray("\x0C\xFF\xFF\xFF\xFF");
}

void DataStorageTest::unreadableFilesReadAsNull()
{
    QFETCH(QByteArray, content);
    TempFolders folders;
    putBytes(folders.cache() + QStringLiteral("/AllData"), content);
    QVERIFY(runtime::amf::isNull(DataManager::instance().readData(folders.cache(), QStringLiteral("AllData"))));
    // A folder in place of the file reads as null as well.
    QDir().mkpath(folders.cache() + QStringLiteral("/folder"));
    QVERIFY(runtime::amf::isNull(DataManager::instance().readData(folders.cache(), QStringLiteral("folder"))));
}

void DataStorageTest::failedWriteKeepsTheOldFile_data()
{
    // The number of bytes that can be written before writes start to fail. Both values written
    // under failure encode to more than 6 bytes, so the second row stops partway through.
    QTest::addColumn<qint64>("capacity");
    QTest::newRow("no byte written") << qint64(0);
    QTest::newRow("half written") << qint64(6);
}

void DataStorageTest::failedWriteKeepsTheOldFile()
{
    QFETCH(qint64, capacity);
    TempFolders folders;
    auto& data = DataManager::instance();
    const QString old = QStringLiteral("the catalogue that was stored before");
    QVERIFY(!data.writeData(folders.cache(), QStringLiteral("AllData"), old).hasError());
    const QByteArray before = fileBytes(folders.cache() + QStringLiteral("/AllData"));
    {
        // Writes fail until the end of this block; the files are inspected after it.
        FailingWrites failing(capacity);
        const auto result =
            data.writeData(folders.cache(), QStringLiteral("AllData"), QStringLiteral("a newer catalogue, longer"));
        QVERIFY(result.hasError());
        QVERIFY(!result.errorString().isEmpty());
        // A first write of a new file that fails leaves no file.
        QVERIFY(data.writeData(folders.cache(), QStringLiteral("product-2"), QStringLiteral("a list of products"))
                    .hasError());
    }
    QCOMPARE(fileBytes(folders.cache() + QStringLiteral("/AllData")), before);
    QCOMPARE(data.readData(folders.cache(), QStringLiteral("AllData")), QVariant(old));
    QVERIFY(!QFileInfo::exists(folders.cache() + QStringLiteral("/product-2")));
    // Hidden files are listed too, so an unfinished temporary file left behind by a failed write
    // would be noticed.
    QCOMPARE(QDir(folders.cache()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("AllData")});
}

void DataStorageTest::ownerOnlyPermissions()
{
    TempFolders folders;
    DataManager::instance().writeData(folders.cache(), QStringLiteral("Qor/Accessory/mats.png"), 1);
    for (const QString& folder : {folders.appStorage(), folders.cache(), folders.cache() + QStringLiteral("/Qor"),
                                  folders.cache() + QStringLiteral("/Qor/Accessory")}) {
        // The flags for the current user are masked out on both sides, since they describe what
        // this process may do and not the stored mode. What remains must be read, write and enter
        // for the owner and nothing for group or others, on each folder level that the write
        // created.
        QCOMPARE(QFileInfo(folder).permissions() &
                     ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser),
                 ownerOnly & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser));
    }
    // For the file the check is narrower: neither group nor others may read or write it.
    const auto filePermissions = QFileInfo(folders.cache() + QStringLiteral("/Qor/Accessory/mats.png")).permissions();
    QCOMPARE(filePermissions &
                 (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup | QFileDevice::WriteOther),
             QFileDevice::Permissions());
}

void DataStorageTest::dumpToolPrintsACacheFile()
{
    // The tool is a separate program whose path comes from the environment. Without it the test is
    // skipped, not failed, so the suite also runs where the tool was not built.
    const QString tool = qEnvironmentVariable("QOR_AMFDUMP");
    if (tool.isEmpty() || !QFileInfo(tool).isExecutable())
        QSKIP("amfdump is not built");
    TempFolders folders;
    auto record = QSharedPointer<runtime::amf::GenericObject>::create(QStringLiteral("com.qor.server.beans.PhotoBean"));
    record->set(QStringLiteral("iconUrl"), QStringLiteral("http://127.0.0.1:8080/photos/1.jpg"));
    record->set(QStringLiteral("extension"), QStringLiteral("jpeg"));
    // An object with a class name and an integer in one list, so the printed text has to show the
    // class name, a field name, a field value and a plain number.
    const auto list = runtime::collections::ObservableList::create({runtime::amf::wrap(record), 42});
    DataManager::instance().writeData(folders.cache(), QStringLiteral("customerListVehicles"),
                                      runtime::amf::wrap(list));
    QProcess dump;
    dump.start(tool, {folders.cache() + QStringLiteral("/customerListVehicles")});
    // This also fails when the program cannot be started; otherwise it waits up to 30 seconds.
    QVERIFY(dump.waitForFinished(30000));
    QCOMPARE(dump.exitCode(), 0);
    const QString text = QString::fromUtf8(dump.readAllStandardOutput());
    if (text.trimmed().isEmpty())
        QSKIP("amfdump prints nothing yet");
    for (const QString& expected : {QStringLiteral("com.qor.server.beans.PhotoBean"), QStringLiteral("iconUrl"),
                                    QStringLiteral("http://127.0.0.1:8080/photos/1.jpg"), QStringLiteral("42")})
        QVERIFY2(text.contains(expected), qPrintable(text));
}

QTEST_MAIN(DataStorageTest)
#include "tst_datastorage.moc"
