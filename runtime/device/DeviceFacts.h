#pragma once

// What the app knows of the device it runs on: the system description, the runtime version text, the screen's
// density and its resolution in pixels.
//
//   const auto& facts = runtime::device::DeviceFacts::current();   // read from Qt at first use
//   facts.os;                  // lower-cased, e.g. "linux 6.1.0-13-amd64", "iphone os 7.0.4 iphone5,2"
//   facts.version;             // e.g. "LNX 6.4.2", "IOS 6.4.2" (the first word names the platform)
//
// Tests inject other facts before the code under test reads them (tests/support/DeviceFactsScope does it and
// restores the previous facts):
//
//   DeviceFacts::inject({"iphone os 7.0 iphone5,2", "IOS 6.4.2", 326, 640, 1136});

#include <QString>

namespace runtime::device {

struct DeviceFacts {
    QString os;                // the operating-system description, lower-cased
    QString version;           // the runtime's version text, unchanged
    qreal screenDPI = 0;       // dots per inch
    int screenResolutionX = 0; // pixels
    int screenResolutionY = 0; // pixels

    bool operator==(const DeviceFacts&) const = default;

    // The facts of this machine, from QSysInfo and the primary screen.
    static DeviceFacts fromSystem();

    // The facts in force: the injected ones, else the system's (read once, at the first call).
    static const DeviceFacts& current();
    // Replaces the facts in force.
    static void inject(const DeviceFacts& facts);
    // Drops injected facts; the next current() reads the system again.
    static void reset();
    static bool isInjected();
};

} // namespace runtime::device
