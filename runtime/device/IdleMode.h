#pragma once

// The device's idle (screen-sleep) mode. On iOS the app keeps the device awake while a server call runs; this
// machine has no such switch, so the mode is recorded and nothing else happens.
//
//   runtime::device::IdleMode::set(runtime::device::IdleMode::KeepAwake);
//   IdleMode::current();            // the last mode set
//   IdleMode::history();            // every mode set since the last clearHistory(), for tests

#include <QList>

namespace runtime::device {

class IdleMode {
public:
    enum Mode { Normal, KeepAwake };

    static void set(Mode mode);
    static Mode current();
    static const QList<Mode>& history();
    static void clearHistory();
};

} // namespace runtime::device
