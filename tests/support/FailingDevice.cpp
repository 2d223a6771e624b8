/*
 * Simulates a full disk with a byte budget. FailingDevice measures it against the bytes it holds,
 * while FailingSaveFile counts it down as the real save file accepts data. FailingWrites installs
 * a factory that makes DataManager use such save files.
 */
#include "tests/support/FailingDevice.h"

#include <cstring>

namespace qor::testsupport {

FailingDevice::FailingDevice(qint64 capacity, QObject* parent)
    : QIODevice(parent)
    , m_capacity(capacity)
{
}

FailingDevice::~FailingDevice() = default;

qint64 FailingDevice::readData(char* data, qint64 maxSize)
{
    Q_UNUSED(data)
    Q_UNUSED(maxSize)
    return -1;
}

qint64 FailingDevice::writeData(const char* data, qint64 size)
{
    const qint64 room = m_capacity - m_written.size();
    if (room <= 0) {
        setErrorString(QStringLiteral("No space left on the device"));
        return -1;
    }
    // With capacity 4, a first write of 6 bytes takes 4 and reports 4; the next finds no room and
    // returns -1.
    const qint64 taken = qMin(room, size);
    m_written.append(data, taken);
    return taken;
}

FailingSaveFile::FailingSaveFile(const QString& path, qint64 capacity)
    : QSaveFile(path)
    , m_left(capacity)
{
}

FailingSaveFile::~FailingSaveFile() = default;

qint64 FailingSaveFile::writeData(const char* data, qint64 size)
{
    if (m_left <= 0) {
        setErrorString(QStringLiteral("No space left on the device"));
        return -1;
    }
    const qint64 taken = QSaveFile::writeData(data, qMin(m_left, size));
    // A base-class error of -1 must not be subtracted, or the budget would grow.
    if (taken > 0)
        m_left -= taken;
    return taken;
}

FailingWrites::FailingWrites(qint64 capacity)
{
    // The capacity is captured by value, so each file created gets the full budget.
    velmora::datastorage::DataManager::setSaveFileFactoryForTesting(
        [capacity](const QString& path) { return std::make_unique<FailingSaveFile>(path, capacity); });
}

FailingWrites::~FailingWrites()
{
    velmora::datastorage::DataManager::setSaveFileFactoryForTesting({});
}

} // namespace qor::testsupport
