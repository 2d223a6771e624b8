#pragma once

// Injects device facts for the life of the scope and restores the previous ones afterwards; the facade's tablet
// test is forgotten on entry and on exit, so each case starts from "not tested yet".
//
//   DeviceFactsScope scope(DeviceFactsScope::android(1280, 800, 160));
//   DeviceFactsScope scope(DeviceFactsScope::iphone("7.0.4", 640, 1136, 326));
//   DeviceFactsScope scope(DeviceFactsScope::ipad("6.1", 1536, 2048, 264));

#include "runtime/device/DeviceFacts.h"

#include <QMetaType>

#include <optional>

namespace qor::testsupport {

class DeviceFactsScope {
public:
    explicit DeviceFactsScope(const runtime::device::DeviceFacts& facts);
    ~DeviceFactsScope();
    DeviceFactsScope(const DeviceFactsScope&) = delete;
    DeviceFactsScope& operator=(const DeviceFactsScope&) = delete;

    // os "linux 3.4.0-perf", version "AND 6.4.2".
    static runtime::device::DeviceFacts android(int width, int height, qreal dpi);
    // os "iphone os <version> iphone5,2", version "IOS 6.4.2".
    static runtime::device::DeviceFacts iphone(const QString& version, int width, int height, qreal dpi);
    // os "ipad os <version> ipad3,4", version "IOS 6.4.2".
    static runtime::device::DeviceFacts ipad(const QString& version, int width, int height, qreal dpi);

private:
    std::optional<runtime::device::DeviceFacts> m_previous;
};

} // namespace qor::testsupport

// Device facts as a column of a data-driven case: QTest::addColumn<runtime::device::DeviceFacts>("facts").
Q_DECLARE_METATYPE(runtime::device::DeviceFacts)
