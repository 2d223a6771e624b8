#pragma once

// Cache files: each file under a folder holds exactly one AMF 3 value, nothing before or after it.
//
//   auto& data = DataManager::instance();
//   data.writeData(DataStorage::fileCache(), QStringLiteral("AllData"), runtime::amf::wrap(catalogue));
//   QVariant stored = data.readData(DataStorage::fileCache(), QStringLiteral("AllData"));  // amf::null() if none
//   data.deleteData(DataStorage::fileCache(), QStringLiteral("Qor/News/"));               // a folder and its content
//
// A null or empty folder does nothing (reads answer null): it never stands for the file-system root or the
// current folder. The relative path may name subfolders with "/"; a path that would lead outside the folder is
// refused. Files are written whole through QSaveFile: a write that fails leaves the previous file as it was.
// Missing folders are created readable by the owner only. A file that is missing or does not decode reads as null.

#include <QObject>
#include <QSaveFile>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace velmora::datastorage {

// The outcome of a write or delete; callers that do not care may ignore it.
class StorageResult {
public:
    StorageResult() = default;
    static StorageResult failure(QString error)
    {
        StorageResult result;
        result.m_error = std::move(error);
        return result;
    }
    bool hasError() const { return !m_error.isEmpty(); }
    QString errorString() const { return m_error; }

private:
    QString m_error;
};

class DataManager : public QObject {
    Q_OBJECT
public:
    // Makes the file object a write goes through (tests put one in that fails).
    using SaveFileFactory = std::function<std::unique_ptr<QSaveFile>(const QString& path)>;

    static DataManager& instance();
    ~DataManager() override;

    // The value stored in folder/path; null when the folder is null or empty, the file is missing or unreadable,
    // or its content is not exactly one AMF 3 value.
    QVariant readData(const QString& folder, const QString& path) const;
    // Stores value (null included) as the file's whole content, creating missing folders on the way.
    StorageResult writeData(const QString& folder, const QString& path, const QVariant& value);
    // Deletes folder/path with everything inside it; nothing happens when it does not exist.
    StorageResult deleteData(const QString& folder, const QString& path);

    // The absolute path of folder/path, or a null text when the folder is null or empty or the path leads
    // outside it (or to the folder itself).
    static QString resolve(const QString& folder, const QString& path);

    // Null puts back the ordinary QSaveFile.
    static void setSaveFileFactoryForTesting(SaveFileFactory factory);

private:
    DataManager();
    Q_DISABLE_COPY(DataManager)
};

} // namespace velmora::datastorage
