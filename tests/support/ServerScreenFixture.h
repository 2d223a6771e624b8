#pragma once

// What a screen test against the sample server sets up for each case: fresh storage folders, the sample server on
// a free port with the data model pointed at it, an active Wi-Fi interface (so the common fault policy answers
// with its Cancel-only popup), and a harness started on a plain first screen named "FirstScreen" (the home screen
// would start the catalogue download under the busy indicator). A test class takes it as a second base:
//
//   class ProfileTest : public QObject, protected ServerScreenFixture { ... };
//   void ProfileTest::init() { QVERIFY(setUpScreens({.demoCustomer = true})); }   // false: folders or server failed
//   void ProfileTest::cleanup() { tearDownScreens(); }
//   m_server->scriptFault(...);  m_h->push(...);  m_folders->cache();
//
// The helpers drive a screen as a user would: tapIn() scrolls the item into sight first, typeIn() clicks into an
// input, selects what it holds and types over it.

#include "tests/support/SampleServerFixture.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/TempFolders.h"

#include "runtime/device/NetworkInterfaces.h"

#include <memory>

class QQuickItem;

namespace runtime::ui {
class View;
}

namespace qor::testsupport {

struct ScreenSetUp {
    bool wifi = true;          // an active Wi-Fi interface; false leaves the machine's own
    bool demoCustomer = false; // the server's demo customer in the data model (not logged in on the channel)
};

class ServerScreenFixture {
protected:
    ServerScreenFixture() = default;
    ~ServerScreenFixture() = default;
    ServerScreenFixture(const ServerScreenFixture&) = delete;
    ServerScreenFixture& operator=(const ServerScreenFixture&) = delete;

    // Sets everything up afresh; false when the folders could not be made or the server does not listen.
    bool setUpScreens(ScreenSetUp setUp = {});
    // The harness goes first, then the channel is logged out and the data model, server and folders are let go.
    void tearDownScreens();

    // Logs the demo customer in through the data model, as the login leaves it; remembered when asked.
    void logInDemo(bool remember);

    // Scrolls the screen's page ("scroll") so that the item is in sight, as a user would before tapping it.
    QQuickItem* revealIn(runtime::ui::View* screen, const QString& objectName);
    bool tapIn(runtime::ui::View* screen, const QString& objectName);
    // Clicks into the input, selects what it holds and types the text over it; true when the input shows the text.
    bool typeIn(runtime::ui::View* screen, const QString& field, const QString& text);
    static bool hasFocus(runtime::ui::View* screen, const QString& field);

    std::unique_ptr<TempFolders> m_folders;
    std::unique_ptr<SampleServerFixture> m_server;
    std::unique_ptr<runtime::device::NetworkInterfaces::Override> m_interfaces;
    std::unique_ptr<ScreenHarness> m_h;
};

} // namespace qor::testsupport
