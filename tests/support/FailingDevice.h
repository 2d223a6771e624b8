#pragma once

// Devices whose writes fail, to show that a failed write loses nothing.
//
//   FailingWrites failing(4);                      // every cache-file write fails after 4 bytes
//   QVERIFY(DataManager::instance().writeData(folder, "AllData", value).hasError());
//
//   FailingDevice device(0);                       // any QIODevice user: accepts no byte at all
//   device.open(QIODevice::WriteOnly);

#include "framework/datastorage/DataManager.h"

#include <QByteArray>
#include <QIODevice>
#include <QSaveFile>

namespace qor::testsupport {

// An in-memory device that accepts the first `capacity` bytes written to it, then fails every write.
class FailingDevice : public QIODevice {
    Q_OBJECT
public:
    explicit FailingDevice(qint64 capacity, QObject* parent = nullptr);
    ~FailingDevice() override;

    QByteArray written() const { return m_written; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    qint64 m_capacity = 0;
    QByteArray m_written;
};

// A save file that writes the first `capacity` bytes to its temporary file, then fails.
class FailingSaveFile : public QSaveFile {
    Q_OBJECT
public:
    FailingSaveFile(const QString& path, qint64 capacity);
    ~FailingSaveFile() override;

protected:
    qint64 writeData(const char* data, qint64 size) override;

private:
    qint64 m_left = 0;
};

// While alive, every write of DataManager goes through a FailingSaveFile.
class FailingWrites {
public:
    explicit FailingWrites(qint64 capacity = 0);
    ~FailingWrites();
    Q_DISABLE_COPY(FailingWrites)
};

} // namespace qor::testsupport
