#pragma once

// A request to the runtime to give memory that the app has freed back to the system at once (a screen that held
// many large pictures asks for it when it is left). Where the C library can return its free heap pages (glibc)
// it does so; elsewhere the request does nothing. Every request is counted, for tests.
//
//   runtime::device::MemoryReclaim::request();
//   MemoryReclaim::requests();        // requests since the last clearHistory()

namespace runtime::device {

class MemoryReclaim {
public:
    static void request();
    static int requests();
    static void clearHistory();
};

} // namespace runtime::device
