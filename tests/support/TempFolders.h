#pragma once

// Points the storage folders at a fresh temporary folder for the life of a test, so that no test touches the
// user's real documents or caches.
//
//   TempFolders folders;                          // DataStorage is set up again under a new temporary folder
//   folders.cache();                              // == DataStorage::fileCache(), e.g. /tmp/qor-test-ab12/app/Caches
//   DataManager::instance().writeData(folders.cache(), "AllData", value);
//
// The destructor forgets the storage set-up, puts the previous base folders back and removes the folder.
// QStandardPaths test mode is switched on as well, for code that asks the system directly.

#include "framework/datastorage/DataStorage.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace qor::testsupport {

class TempFolders {
public:
    // With initStorage false, DataStorage is only pointed at the folders; the code under test calls init.
    explicit TempFolders(bool initStorage = true);
    ~TempFolders();
    Q_DISABLE_COPY(TempFolders)

    bool isValid() const { return m_root.isValid(); }
    QString root() const { return m_root.path(); }
    QString user() const;       // the user folder of the iOS layout
    QString documents() const;  // the public folder elsewhere
    QString appStorage() const; // the private folder elsewhere; the cache folder is its "Caches"
    QString tempRoot() const;   // where the run's temporary folder is made
    QString cache() const { return velmora::datastorage::DataStorage::fileCache(); }

private:
    QTemporaryDir m_root;
    velmora::datastorage::DataStorage::BaseFolders m_previous;
};

// The JPEG files below a folder, at any depth.
QStringList jpegFilesUnder(const QString& folder);

} // namespace qor::testsupport
