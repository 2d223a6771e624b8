/*
 * Works out four folder paths once and hands them out through static getters. init() makes the
 * instance and has setUp() fill the file-local State, which the getters read directly without
 * going through the instance. setBaseFolders() only stores its argument, so it must come before
 * the first init(), or before the next one after resetForTesting().
 */
#include "framework/datastorage/DataStorage.h"

#include "runtime/device/DeviceFacts.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtDebug>

#include <memory>

namespace {

struct Folders {
    QString filePublic;
    QString filePrivate;
    QString fileCache;
    QString fileTemp;
};

struct State {
    velmora::datastorage::DataStorage* instance = nullptr;
    Folders folders;
    velmora::datastorage::DataStorage::BaseFolders base;
    // Owns the temporary folder on disk: QTemporaryDir deletes it with its content when destroyed,
    // so this must live as long as paths from fileTemp() are in use.
    std::unique_ptr<QTemporaryDir> runTemp;
};

State& state()
{
    static State s;
    return s;
}

QString orSystem(const QString& chosen, QStandardPaths::StandardLocation location)
{
    return chosen.isEmpty() ? QStandardPaths::writableLocation(location) : chosen;
}

} // namespace

namespace velmora::datastorage {

DataStorage::DataStorage() = default;

DataStorage::~DataStorage() = default;

DataStorage* DataStorage::init()
{
    auto& s = state();
    if (!s.instance) {
        s.instance = new DataStorage; // lives for the whole run
        s.instance->setUp();
    }
    return s.instance;
}

void DataStorage::setUp()
{
    auto& s = state();
    // A version text such as "IOS 1,2" gives "IOS". The comparison is case-sensitive, and a text
    // with a leading blank comes back whole and takes the other branch.
    const QString platform = returnFirstWord(runtime::device::DeviceFacts::current().version);
    if (platform == QLatin1String("IOS")) {
        const QString user = s.base.user.isEmpty() ? QDir::homePath() : s.base.user;
        s.folders = {user + QStringLiteral("/Documents"), user + QStringLiteral("/Library/PrivateDocuments"),
                     user + QStringLiteral("/Library/Caches"), user + QStringLiteral("/tmp")};
        qInfo().noquote() << "iOS Data Storage";
    } else {
        const QString appStorage = orSystem(s.base.appStorage, QStandardPaths::AppDataLocation);
        const QString tempRoot = orSystem(s.base.tempRoot, QStandardPaths::TempLocation);
        // QTemporaryDir replaces the XXXXXX with random characters and creates the folder at once.
        s.runTemp = std::make_unique<QTemporaryDir>(tempRoot + QStringLiteral("/qor-XXXXXX"));
        // After a failed creation path() is empty, and adding "/tmp" to it would name a folder at
        // the root; a null text is kept instead.
        const QString temp = s.runTemp->isValid() ? s.runTemp->path() + QStringLiteral("/tmp") : QString();
        // The same care for the cache: an empty storage folder must not turn into "/Caches".
        // DataManager refuses an empty folder, so nothing is stored then.
        s.folders = {orSystem(s.base.documents, QStandardPaths::DocumentsLocation), appStorage,
                     appStorage.isEmpty() ? QString() : appStorage + QStringLiteral("/Caches"), temp};
        qInfo().noquote() << "Data Storage";
    }
    // All four paths go into a single arg() call, so a path that itself contains "%1" is not
    // filled in again.
    qInfo().noquote() << QStringLiteral("- Public: %1\n- Private: %2\n- Cache: %3\n- Temp: %4")
                             .arg(s.folders.filePublic, s.folders.filePrivate, s.folders.fileCache, s.folders.fileTemp);
}

QString DataStorage::filePublic()
{
    return state().folders.filePublic;
}

QString DataStorage::filePrivate()
{
    return state().folders.filePrivate;
}

QString DataStorage::fileCache()
{
    return state().folders.fileCache;
}

QString DataStorage::fileTemp()
{
    return state().folders.fileTemp;
}

QString DataStorage::returnFirstWord(const QString& text)
{
    const qsizetype blank = text.indexOf(u' ');
    return blank > 0 ? text.left(blank) : text;
}

void DataStorage::setBaseFolders(const BaseFolders& folders)
{
    state().base = folders;
}

DataStorage::BaseFolders DataStorage::baseFolders()
{
    return state().base;
}

void DataStorage::resetForTesting()
{
    auto& s = state();
    // Pointers answered by an earlier init() are invalid from here on. The base folders are kept
    // for the next set-up, while the run's temporary folder is deleted from disk.
    delete s.instance;
    s.instance = nullptr;
    s.folders = {};
    s.runTemp.reset();
}

} // namespace velmora::datastorage
