/*
 * Redirects DataStorage to a temporary folder on construction and restores the earlier base
 * folders on destruction; the four path methods derive fixed subfolders from the same root.
 */
#include "tests/support/TempFolders.h"

#include <QDirIterator>

#include <QDir>
#include <QStandardPaths>

namespace qor::testsupport {

// The previous base folders are saved in the initialiser list, before the body replaces them.
TempFolders::TempFolders(bool initStorage)
    : m_root(QDir::tempPath() + QStringLiteral("/qor-test-XXXXXX"))
    , m_previous(velmora::datastorage::DataStorage::baseFolders())
{
    QStandardPaths::setTestModeEnabled(true);
    QDir().mkpath(tempRoot());
    velmora::datastorage::DataStorage::resetForTesting();
    velmora::datastorage::DataStorage::setBaseFolders({user(), documents(), appStorage(), tempRoot()});
    if (initStorage)
        velmora::datastorage::DataStorage::init();
}

TempFolders::~TempFolders()
{
    // Runs before m_root's own destructor removes the folder, so the storage no longer points
    // there when it disappears.
    velmora::datastorage::DataStorage::resetForTesting();
    velmora::datastorage::DataStorage::setBaseFolders(m_previous);
}

QString TempFolders::user() const
{
    return root() + QStringLiteral("/home");
}

QString TempFolders::documents() const
{
    return root() + QStringLiteral("/documents");
}

QString TempFolders::appStorage() const
{
    return root() + QStringLiteral("/app");
}

QString TempFolders::tempRoot() const
{
    return root() + QStringLiteral("/temp");
}

// Returns paths that begin with `folder`, in no guaranteed order, so sort them before comparing
// lists. Names ending in ".jpeg" do not match.
QStringList jpegFilesUnder(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, {QStringLiteral("*.jpg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
}

} // namespace qor::testsupport
