#pragma once

// The four storage folders of the device, chosen once per run by the system.
//
//   DataStorage::init();                       // first call sets the folders up and logs them
//   QString cache = DataStorage::fileCache();  // every cache file and picture folder lies under it
//
// On iOS (the runtime version text begins with the word "IOS") the folders lie under the user folder
// (Documents, Library/PrivateDocuments, Library/Caches, tmp); elsewhere they are the documents folder, the app's
// storage folder, its "Caches" subfolder and a temporary folder made for this run. Before init every getter
// answers a null text. Set-up creates no folder but the temporary one; the others come into being when the first
// file is written under them.
//
// Tests point the base folders elsewhere before init (tests/support/TempFolders does it):
//
//   DataStorage::setBaseFolders({home, documents, appData, tempRoot});
//   DataStorage::resetForTesting();            // forgets the set-up so that init runs again

#include <QObject>
#include <QString>

namespace velmora::datastorage {

class DataStorage : public QObject {
    Q_OBJECT
public:
    // Where the folders are taken from. An empty member means the system's own folder.
    struct BaseFolders {
        QString user;       // the user folder (iOS layout)
        QString documents;  // the documents folder
        QString appStorage; // the app's storage folder
        QString tempRoot;   // where the run's temporary folder is made
    };

    ~DataStorage() override;

    // Sets the folders up at the first call and answers the one instance; later calls change nothing.
    static DataStorage* init();

    static QString filePublic();
    static QString filePrivate();
    static QString fileCache();
    static QString fileTemp();

    // The text up to (not including) its first blank; the whole text when it holds no blank or begins with one.
    static QString returnFirstWord(const QString& text);

    static void setBaseFolders(const BaseFolders& folders);
    static BaseFolders baseFolders();
    static void resetForTesting();

private:
    DataStorage();
    Q_DISABLE_COPY(DataStorage)

    void setUp();
};

} // namespace velmora::datastorage
