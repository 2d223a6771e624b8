/*
 * Writes, reads and deletes single AMF values in files below a given folder. Each of the three
 * operations first sends folder and path through resolve() and stops when that answers a null
 * text. Reading turns a failure into a null value, while writing and deleting report it in a
 * StorageResult. The manager keeps no data between calls; the one thing shared is the save-file
 * factory, held in a function-local static.
 */
#include "framework/datastorage/DataManager.h"

#include "runtime/amf/Codec.h"
#include "runtime/amf/Value.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr QFileDevice::Permissions ownerOnlyFolder =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
constexpr QFileDevice::Permissions ownerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

velmora::datastorage::DataManager::SaveFileFactory& saveFileFactory()
{
    static velmora::datastorage::DataManager::SaveFileFactory factory;
    return factory;
}

// Creates every missing folder of path, each readable by the owner only.
bool makeFolders(const QString& path)
{
    if (QFileInfo(path).isDir())
        return true;
    // For /a/b/c with only /a present, the calls go up to /a and then make b and c on the way
    // back. The root is its own parent, which ends the climb if nothing was found.
    const QString parent = QFileInfo(path).path();
    if (parent == path || !makeFolders(parent))
        return false;
    QDir dir(parent);
    // A failed mkdir() still counts as success when the folder is there by now, for instance
    // because another process has just made it.
    return dir.mkdir(QFileInfo(path).fileName(), ownerOnlyFolder) || QFileInfo(path).isDir();
}

} // namespace

namespace velmora::datastorage {

DataManager& DataManager::instance()
{
    static DataManager* manager = new DataManager; // lives for the whole run
    return *manager;
}

DataManager::DataManager() = default;

DataManager::~DataManager() = default;

QString DataManager::resolve(const QString& folder, const QString& path)
{
    if (folder.isEmpty())
        return {};
    const QString base = QDir::cleanPath(QDir(folder).absolutePath());
    // With the base /data/cache, "a/../b" becomes /data/cache/b and passes, while "../x" becomes
    // /data/x and is refused below.
    const QString full = QDir::cleanPath(base + u'/' + path);
    // The closing slash keeps a sibling such as /data/cache2 from matching /data/cache. A base
    // like "/" already ends with one, and the size test below then refuses that base itself.
    const QString prefix = base.endsWith(u'/') ? base : base + u'/';
    if (!full.startsWith(prefix) || full.size() == prefix.size())
        return {};
    return full;
}

QVariant DataManager::readData(const QString& folder, const QString& path) const
{
    const QString file = resolve(folder, path);
    if (file.isNull())
        return runtime::amf::null();
    QFile input(file);
    if (!input.open(QIODevice::ReadOnly))
        return runtime::amf::null();
    const QByteArray bytes = input.readAll();
    input.close();
    const auto result = runtime::amf::decode(bytes);
    return result.hasError() ? runtime::amf::null() : result.value;
}

StorageResult DataManager::writeData(const QString& folder, const QString& path, const QVariant& value)
{
    const QString file = resolve(folder, path);
    if (file.isNull())
        return StorageResult::failure(QStringLiteral("No folder or an unusable path: %1").arg(path));
    if (!makeFolders(QFileInfo(file).path()))
        return StorageResult::failure(QStringLiteral("Cannot create the folders of %1").arg(file));
    const QByteArray bytes = runtime::amf::encode(value);
    // An empty std::function tests false, so the ordinary QSaveFile is used unless a factory has
    // been set.
    std::unique_ptr<QSaveFile> output = saveFileFactory() ? saveFileFactory()(file) : std::make_unique<QSaveFile>(file);
    if (!output->open(QIODevice::WriteOnly))
        return StorageResult::failure(output->errorString());
    // Set before the first byte is written, so the content goes into a file that already has these
    // permissions.
    output->setPermissions(ownerOnlyFile);
    if (output->write(bytes) != bytes.size()) {
        // The text must be taken first, because cancelWriting() puts an error of its own in its
        // place.
        const QString error = output->errorString();
        output->cancelWriting();
        return StorageResult::failure(error.isEmpty() ? QStringLiteral("Short write to %1").arg(file) : error);
    }
    // Buffered bytes may reach the disk only here, so a full disk can show up now although write()
    // took everything.
    if (!output->commit())
        return StorageResult::failure(output->errorString());
    return {};
}

StorageResult DataManager::deleteData(const QString& folder, const QString& path)
{
    const QString target = resolve(folder, path);
    if (target.isNull())
        return StorageResult::failure(QStringLiteral("No folder or an unusable path: %1").arg(path));
    const QFileInfo info(target);
    // exists() follows links and is false for a link whose target is gone; the second test lets
    // such a link still be deleted.
    if (!info.exists() && !info.isSymLink())
        return {};
    // A link to a folder is removed as a link, so the content of the folder it points to stays.
    const bool removed = info.isDir() && !info.isSymLink() ? QDir(target).removeRecursively() : QFile::remove(target);
    return removed ? StorageResult() : StorageResult::failure(QStringLiteral("Cannot delete %1").arg(target));
}

void DataManager::setSaveFileFactoryForTesting(SaveFileFactory factory)
{
    saveFileFactory() = std::move(factory);
}

} // namespace velmora::datastorage
