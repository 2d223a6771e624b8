// Renders every popup form, the busy indicator, the notification and an open bottom menu offscreen to PNG (in
// QOR_RENDER_DIR, else the working folder), so anyone can look at them, and checks that each frame drew something.

#include "tests/support/PopupStage.h"

#include "framework/components/ApplicationBaseMenu.h"
#include "framework/components/ApplicationMenu.h"
#include "framework/components/BusyIndicatorSkin.h"
#include "framework/components/LocalNotificationPopUpForm.h"
#include "framework/components/PopUpForm.h"

#include <QDir>
#include <QQmlComponent>
#include <QQuickItem>
#include <QtTest>

using Stage = qor::testsupport::PopupStage;
using namespace velmora::components;

namespace {

// Shows each component in a PopupStage window over a painted screen, grabs the window and has
// save() write and check the image. A test waits for nothing before the stage is exposed, paints
// the screen first and opens the component on top of it. Popups and the notification are placed,
// rendered once, centred and only then saved. The style registry is shared by all tests here, so
// init() resets it before each one. The helper here creates the output folder if needed and runs
// again for each saved picture.
QString renderDir()
{
    const QString dir = qEnvironmentVariable("QOR_RENDER_DIR", QDir::currentPath());
    QDir().mkpath(dir);
    return dir;
}

// Builds an item from QML text on the shared engine. Text that does not compile, or a root that is
// not a QQuickItem, gives a warning and null.
QQuickItem* fromQml(const QByteArray& qml, QQuickItem* parent)
{
    QQmlComponent component(runtime::ui::sharedEngine());
    component.setData(qml, QUrl());
    auto* item = qobject_cast<QQuickItem*>(component.create());
    if (!item) {
        qWarning("%s", qPrintable(component.errorString()));
        return nullptr;
    }
    // Both parents are needed: the visual parent gets the item drawn, the QObject parent owns it
    // and deletes it. The component is a local and may go, as the created item does not depend on
    // its lifetime.
    item->setParentItem(parent);
    item->setParent(parent);
    return item;
}

// The window behind the overlays: a stand-in screen with a header and a few rows.
void paintScreen(Stage& stage)
{
    // The header of 64 and six rows of 90 make a column 604 high.
    fromQml(R"(
        import QtQuick
        Column {
            width: 480
            Rectangle { width: parent.width; height: 64; color: "#1f2937"
                Text { anchors.centerIn: parent; text: "Showroom"; color: "white"; font.pixelSize: 24 } }
            Repeater {
                model: ["New cars", "Used vehicles", "Accessories", "Maintenance booking", "Dealerships", "News"]
                Rectangle { width: 480; height: 90; color: index % 2 ? "#ffffff" : "#f3f4f6"
                    Text { x: 24; anchors.verticalCenter: parent.verticalCenter; text: modelData
                           font.pixelSize: 22; color: "#111827" } }
            }
        })",
            stage.window.contentItem());
}

// A failing QVERIFY leaves only this helper: the test is marked as failed, but its remaining lines
// still run.
void save(Stage& stage, const QString& name)
{
    const QImage image = stage.window.grabWindow();
    QVERIFY(!image.isNull());
    // The suffix in the file name makes QImage choose PNG.
    QVERIFY(image.save(renderDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
    // Something other than the window's colour was drawn in the middle.
    QVERIFY(image.pixelColor(image.width() / 2, image.height() / 2) != stage.window.color() ||
            image.pixelColor(image.width() / 2, image.height() - 20) != stage.window.color());
}

} // namespace

class TestComponentsRender : public QObject {
    Q_OBJECT

private slots:
    void init();
    void popups_data();
    void popups();
    void busyIndicator();
    void notification();
    void menu();
};

// Runs before each data row as well as each test function, so styles set by menu() cannot reach
// another picture.
void TestComponentsRender::init()
{
    runtime::ui::StyleRegistry::instance().clear();
    runtime::ui::StyleRegistry::instance().setValue("global", "fontSize", 22);
}

// The row tags become the file names, so they must be unique and valid as names; "popup-ok" is
// saved as popup-ok.png.
void TestComponentsRender::popups_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("showOk");
    QTest::addColumn<bool>("showCancel");
    QTest::addColumn<QString>("okLabel");
    QTest::addColumn<QString>("cancelLabel");
    QTest::addColumn<int>("duration");

    QTest::newRow("popup-ok") << "Your request has been sent successfully." << true << false << ""
                              << "" << 0;
    QTest::newRow("popup-ok-cancel") << "Do you want to save this picture?" << true << true << ""
                                     << "" << 0;
    QTest::newRow("popup-yes-no") << "Are you sure you want to log out?" << true << true << "Yes"
                                  << "No" << 0;
    QTest::newRow("popup-cancel") << "Unable to establish connection with the server, please try again later." << false
                                  << true << ""
                                  << "" << 0;
    // With no button, only the duration can end this popup; it is set high so that the popup is
    // still open when the picture is taken.
    QTest::newRow("popup-self-closing") << "Saved" << false << false << ""
                                        << "" << 100000;
}

void TestComponentsRender::popups()
{
    QFETCH(QString, message);
    QFETCH(bool, showOk);
    QFETCH(bool, showCancel);
    QFETCH(QString, okLabel);
    QFETCH(QString, cancelLabel);
    QFETCH(int, duration);

    Stage stage;
    QVERIFY(stage.exposed);
    paintScreen(stage);
    auto* popup = new PopUpForm;
    popup->setOkLabel(okLabel);
    popup->setCancelLabel(cancelLabel);
    popup->setMessage(message);
    popup->setButtons(showOk, showCancel);
    popup->setDuration(duration);
    popup->open(stage.layer);
    stage.place(popup);
    // This image is thrown away. Rendering a frame lays the popup out, so that centre() works with
    // its final size.
    stage.window.grabWindow();
    stage.centre(popup);
    save(stage, QTest::currentDataTag());
}

void TestComponentsRender::busyIndicator()
{
    Stage stage;
    QVERIFY(stage.exposed);
    paintScreen(stage);
    auto* indicator = new BusyIndicatorSkin(stage.layer);
    // With the timer off only the tick() calls below advance the indicator, which makes the
    // picture the same on each run.
    indicator->setTimerEnabled(false);
    indicator->setBusyIndicatorWidth(100);
    indicator->setSize(QSizeF(200, 200));
    // 140 + 200 + 140 = 480, so the indicator sits in the middle of the painted screen's width.
    indicator->setPosition(QPointF(140, 300));
    indicator->init(true);
    indicator->open(stage.layer);
    for (int i = 0; i < 773; ++i)
        indicator->tick();
    // The same spinner pointer is used again after close() and init(), so the indicator has to
    // keep its child items when it is closed.
    auto* spinner = indicator->child("busyIndicator")->property("contentItem").value<QQuickItem*>();
    QVERIFY(spinner);
    QTRY_COMPARE(spinner->opacity(), 1.0); // the spinner fades in
    save(stage, "busy-percentage");
    indicator->close();
    // The same object is switched from the percentage form to the text form, and it is closed
    // before that.
    indicator->init(false, "Downloading Content...");
    indicator->open(stage.layer);
    // Visibility comes first, because the opacity may still be 1.0 from the earlier showing and
    // would not prove that the spinner is back.
    QTRY_VERIFY(spinner->isVisible());
    QTRY_COMPARE(spinner->opacity(), 1.0);
    save(stage, "busy-text");
}

void TestComponentsRender::notification()
{
    Stage stage;
    QVERIFY(stage.exposed);
    paintScreen(stage);
    auto* note = new LocalNotificationPopUpForm;
    note->setTitle("Service reminder");
    note->setBody("Your car is due for its 20,000 km service. Tap to close.");
    note->open(stage.layer);
    stage.place(note);
    // Rendered once for the layout before centring, as in popups().
    stage.window.grabWindow();
    stage.centre(note);
    save(stage, "notification");
}

void TestComponentsRender::menu()
{
    auto& styles = runtime::ui::StyleRegistry::instance();
    const QString selector = "com.velmora.components.ApplicationBaseMenu";
    // init() has emptied the registry, so the menu's colours and alphas are supplied here, before
    // the menu is created.
    styles.setValue(selector, "backgroundColor", 0x000000);
    styles.setValue(selector, "backgroundAlpha", 0.5);
    styles.setValue(selector, "topFillBackgroundColor", 0x4a5360);
    styles.setValue(selector, "topBackgroundAlpha", 1.0);
    styles.setValue(selector, "bottomFillBackgroundColor", 0x262b33);

    Stage stage;
    QVERIFY(stage.exposed);
    paintScreen(stage);
    auto* menu = new ApplicationBaseMenu(stage.window.contentItem());
    auto* content = new ApplicationMenu;
    content->setMenuTitle("Share");
    fromQml(R"(
        import QtQuick
        Column {
            width: 480
            Repeater {
                model: ["E-mail", "Facebook", "Twitter", "Text message"]
                Rectangle { width: 480; height: 70; color: "transparent"
                    Text { x: 24; anchors.verticalCenter: parent.verticalCenter; text: modelData
                           font.pixelSize: 22; color: "#111827" }
                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: "#d1d5db" } }
            }
        })",
            content);
    menu->setSize(stage.window.size());
    menu->setContent(content);
    // The title is handed from the content to the menu by hand, as no skin takes part in this
    // test.
    menu->setMenuTitle(content->menuTitle());
    // The order matters: the menu's height is derived from the content's height, which is set
    // here. For a measured height of 280, the four rows of 70, the content gets 281 and the menu
    // 351.
    content->setHeight(content->measuredHeight() + 1);
    menu->setMenuHeight(int(content->height()) + 70);
    // No wait follows, so the picture shows what setOpen(true) has reached by the time it returns.
    menu->setOpen(true);
    save(stage, "menu-open");
}

QTEST_MAIN(TestComponentsRender)
#include "tst_componentsrender.moc"
