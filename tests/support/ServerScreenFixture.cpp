/*
 * Builds the surroundings of a server-backed screen test and offers helpers that operate its
 * screens. setUpScreens() creates folders, server, network override and harness in that order, and
 * tearDownScreens() must run after each case to undo the global state. The input helpers share one
 * path: revealIn() scrolls, the harness clicks, and typeIn() sends keys once the field has focus.
 */
#include "tests/support/ServerScreenFixture.h"

#include "app/model/DataModel.h"
#include "framework/components/MyScroller.h"
#include "framework/components/VLTextInput.h"
#include "framework/model/ServicesModel.h"
#include "runtime/ui/View.h"

#include <QTest>

namespace qor::testsupport {

namespace {

using model::DataModel;
using velmora::components::VLTextInput;

const QString kFirstScreen = QStringLiteral("FirstScreen");

VLTextInput* inputIn(runtime::ui::View* screen, const QString& field)
{
    return screen ? screen->childAs<VLTextInput>(field) : nullptr;
}

} // namespace

bool ServerScreenFixture::setUpScreens(ScreenSetUp setUp)
{
    m_folders = std::make_unique<TempFolders>();
    m_server = std::make_unique<SampleServerFixture>();
    if (setUp.wifi) {
        m_interfaces = std::make_unique<runtime::device::NetworkInterfaces::Override>(
            std::make_shared<runtime::device::FakeNetworkInterfaceProvider>(
                QList<runtime::device::NetworkInterfaceInfo>{{"wifi", true}}));
    }
    // The data model is pointed at the sample server and reset before the harness starts, so the
    // first screen already finds the test's endpoint and customer.
    DataModel::setEndpointForTests(m_server->endpoint());
    DataModel::resetForTesting();
    if (setUp.demoCustomer)
        DataModel::instance().setCustomer(m_server->store().demoCustomer());
    m_h = std::make_unique<ScreenHarness>();
    m_h->start(runtime::ui::ViewClass::named(kFirstScreen));
    // Judged only at the end: the harness has been started even when this answers false.
    return m_folders->isValid() && m_server->isRunning();
}

void ServerScreenFixture::tearDownScreens()
{
    m_h.reset();
    // Logged out while the server is still there; it is destroyed further down.
    if (velmora::model::ServicesModel::instance().isAuthenticated())
        velmora::model::ServicesModel::instance().logout();
    DataModel::resetForTesting();
    DataModel::setEndpointForTests({});
    m_interfaces.reset();
    m_server.reset();
    m_folders.reset();
}

void ServerScreenFixture::logInDemo(bool remember)
{
    QObject context;
    bool done = false;
    DataModel::instance().logIn(
        m_server->demoEmail(), &context, [&](const model::CustomerPtr& customer) { done = !customer.isNull(); },
        remember);
    // A null customer leaves `done` false, so a failed login shows up as a timeout here. The macro
    // then returns from this helper, not from the calling test.
    QTRY_VERIFY(done);
}

QQuickItem* ServerScreenFixture::revealIn(runtime::ui::View* screen, const QString& objectName)
{
    QQuickItem* item = screen ? screen->child(objectName) : nullptr;
    auto* scroll = screen ? screen->childAs<velmora::components::MyScroller>(QStringLiteral("scroll")) : nullptr;
    // Without a scroller the item is returned as it stands, so the helpers also work on pages that
    // do not scroll.
    if (!item || !scroll)
        return item;
    const qreal y = item->mapToItem(scroll->contentItem(), QPointF(0, 0)).y();
    // Leaves 100 pixels above the item: at y 640 the page scrolls to 540, while at y 60 the result
    // of -40 is raised to 0.
    scroll->setVerticalScrollPosition(qMax<qreal>(0, y - 100));
    m_h->settle();
    return item;
}

bool ServerScreenFixture::tapIn(runtime::ui::View* screen, const QString& objectName)
{
    QQuickItem* item = revealIn(screen, objectName);
    return item && m_h->click(item);
}

bool ServerScreenFixture::typeIn(runtime::ui::View* screen, const QString& field, const QString& text)
{
    revealIn(screen, field);
    auto* input = inputIn(screen, field);
    // Key events sent to the window go to the item with active focus, so typing has to wait until
    // the field has it.
    if (!input || !m_h->click(input->textField()) || !QTest::qWaitFor([&] { return hasFocus(screen, field); }))
        return false;
    QTest::keyClick(m_h->window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(m_h->window(), Qt::Key_Backspace);
    // toLatin1() gives 0 for a character outside Latin-1, so the text must stay within that range.
    for (const QChar c : text)
        QTest::keyClick(m_h->window(), c.toLatin1());
    return input->text() == text;
}

bool ServerScreenFixture::hasFocus(runtime::ui::View* screen, const QString& field)
{
    auto* input = inputIn(screen, field);
    return input && input->textField() && input->textField()->hasActiveFocus();
}

} // namespace qor::testsupport
