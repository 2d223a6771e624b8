// Renders a log-in form (form rows, a masked password, a drop-down button), the drop-down's open menu and the
// picked choice offscreen to PNG files (in QOR_RENDER_DIR, else the working folder), so anyone can look at them.

#include "FormsFixture.h"

#include "framework/components/DropDownButton.h"
#include "framework/components/VLTextInput.h"
#include "framework/renderers/ButtonItemRenderer.h"
#include "framework/skins/ApplicationSkin.h"
#include "runtime/ui/StyleRegistry.h"
#include "tests/support/DeviceFactsScope.h"

#include <QDir>
#include <QPropertyAnimation>
#include <QtTest>

using namespace velmora::components;
using formstest::LayoutScreen;
using qor::testsupport::DeviceFactsScope;
using qor::testsupport::ScreenHarness;
using runtime::device::DeviceFacts;

namespace {

// Takes pictures of the Login screen at three moments of one run: filled in, with the drop-down
// open, and after a choice. loginForm() drives the screen with taps and keys, and after each menu
// tap waits until the skin's menu effect has stopped, so no picture catches a half-open menu. Each
// picture goes through saved(), which builds the file's path, writes it and checks the result. The
// data row's name ends the file name, so the devices do not overwrite each other's pictures.
QString renderPath(const QString& name)
{
    const QString dir = qEnvironmentVariable("QOR_RENDER_DIR", QDir::currentPath());
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name + QStringLiteral(".png");
}

// Reads the picture back from disk instead of relying on the grab's result alone: a file that is
// missing, unreadable or of another size than the window makes it return false.
bool saved(ScreenHarness& h, const QString& name)
{
    const QString path = renderPath(name);
    if (!h.grab(path))
        return false;
    const QImage image(path);
    return !image.isNull() && image.size() == h.window()->size();
}

} // namespace

class TestFormsRender : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qor::testsupport::useRobotoFont(); }
    void init() { runtime::ui::StyleRegistry::instance().clear(); }
    void loginForm_data();
    void loginForm();
};

void TestFormsRender::loginForm_data()
{
    QTest::addColumn<DeviceFacts>("facts");
    QTest::addColumn<QString>("name");
    QTest::newRow("small Android") << DeviceFactsScope::android(480, 800, 160) << "small";
    QTest::newRow("Android 320 dpi") << DeviceFactsScope::android(720, 1280, 320) << "android";
    QTest::newRow("iPhone") << DeviceFactsScope::iphone(QStringLiteral("7.0.4"), 640, 1136, 326) << "iphone";
}

void TestFormsRender::loginForm()
{
    QFETCH(DeviceFacts, facts);
    QFETCH(QString, name);

    DeviceFactsScope scope(facts);
    ScreenHarness h;
    h.start(formstest::kStartScreen);
    QVERIFY(h.push(LayoutScreen::named(QStringLiteral("Login"))));
    auto* email = qobject_cast<VLTextInput*>(h.find(QStringLiteral("email")));
    auto* password = qobject_cast<VLTextInput*>(h.find(QStringLiteral("password")));
    auto* vehicle = qobject_cast<DropDownButton*>(h.find(QStringLiteral("vehicle")));
    QVERIFY(email && password && vehicle);
    email->setText(QStringLiteral("maya.haddad@example.com"));
    // The password is typed key by key into the focused field, while the e-mail is simply set.
    // text() must still give the typed characters although the field shows them masked.
    QVERIFY(formstest::tapInto(h, password));
    formstest::typeText(h.window(), QStringLiteral("s3cret!x"));
    QCOMPARE(password->text(), QStringLiteral("s3cret!x"));
    QVERIFY(saved(h, QStringLiteral("form-login-") + name));

    QVERIFY(h.click(vehicle->child(QStringLiteral("button"))));
    // The tap starts an animation, so the state is polled. Stopped alone could also mean that
    // nothing was started, hence the check on the next line that the menu is open.
    QTRY_COMPARE(h.skin()->menuEffect()->state(), QAbstractAnimation::Stopped);
    QVERIFY(h.skin()->isMenuOpen());
    QVERIFY(saved(h, QStringLiteral("dropdown-menu-") + name));

    velmora::renderers::ButtonItemRenderer* row = nullptr;
    // The menu's rows are searched by label, not by position, so a change in their order does no
    // harm. Without a match row stays null and the check below ends the test before it is used.
    for (QQuickItem* child : vehicle->dataGroup()->childItems()) {
        auto* candidate = qobject_cast<velmora::renderers::ButtonItemRenderer*>(child);
        if (candidate && candidate->label() == QLatin1String("Family 2.0"))
            row = candidate;
    }
    QVERIFY(row);
    QVERIFY(h.click(row->child(QStringLiteral("button"))));
    // The choice closes the menu with the same effect; the picture is taken after it has ended and
    // the button carries the new label.
    QTRY_COMPARE(h.skin()->menuEffect()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(vehicle->label(), QStringLiteral("Family 2.0"));
    QVERIFY(saved(h, QStringLiteral("dropdown-picked-") + name));
}

QTEST_MAIN(TestFormsRender)
#include "tst_formsrender.moc"
