// Renders chosen screens of the app offscreen to PNG files, so anyone can look at them.
//
//   qor-screentour OUTDIR
//
// Writes home.png, placeholder.png, popup.png, busy.png, menu.png, the showroom (showroom.png, brands-cars.png,
// brands-trucks.png, models.png, modeltypes.png), home-landscape.png, and the home screen of an Android phone and
// tablet at their own screen sizes (home-phone.png, home-tablet.png), and the login and registration page
// (account.png, account-message.png, account-register.png, account-popup.png, account-dense.png), and the share
// screens (email.png, email-failed.png, facebook.png) into OUTDIR.

#include "app/Main.h"
#include "app/beans/AllDataBean.h"
#include "app/model/DataModel.h"
#include "app/views/AccountView.h"
#include "app/views/EmailData.h"
#include "app/views/EmailView.h"
#include "app/views/ShareData.h"
#include "runtime/services/UrlOpener.h"
#include "runtime/amf/Codec.h"
#include "server/SampleServer.h"
#include "framework/components/ApplicationMenu.h"
#include "framework/components/MyScroller.h"
#include "framework/components/VLTextInput.h"
#include "framework/datastorage/DataStorage.h"
#include "framework/skins/ApplicationSkin.h"
#include "runtime/device/DeviceFacts.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/ui/LayoutItem.h"
#include "runtime/ui/ScreenCapture.h"
#include "runtime/ui/ViewNavigator.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <cstdio>

namespace {

using velmora::views::ApplicationManager;

const QByteArray kShareMenu = QByteArrayLiteral(R"(
import QtQuick
import QtQuick.Controls
Column {
    spacing: 10
    x: 20
    Repeater {
        model: ["Email", "Facebook", "Twitter", "SMS"]
        Button {
            width: 440
            height: 56
            text: modelData
            font.pixelSize: 22
        }
    }
}
)");

// Runs the event loop for a while (animations, timers, image loads).
void runFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool shoot(QQuickWindow& window, const QString& folder, const QString& name)
{
    runFor(700);
    const auto result = runtime::ui::ScreenCapture::save(&window, folder + QLatin1Char('/') + name + ".png");
    if (result.hasError()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(result.errorString()));
        return false;
    }
    std::printf("%s/%s.png\n", qPrintable(folder), qPrintable(name));
    return true;
}

// Waits while the busy indicator shows (the home screen's catalogue check), at most five seconds.
void waitForIdle(qor::Main& main)
{
    QElapsedTimer clock;
    clock.start();
    while (main.skin() && main.skin()->isBusyIndicatorVisible() && clock.elapsed() < 5000)
        runFor(50);
}

// Scrolls a screen's scroller so that the named item stands near the top.
void scrollTo(runtime::ui::LayoutItem* screen, const QString& objectName)
{
    auto* scroll = screen->childAs<velmora::components::MyScroller>(QStringLiteral("scroll"));
    QQuickItem* item = screen->child(objectName);
    if (scroll && item)
        scroll->setVerticalScrollPosition(item->mapToItem(scroll->contentItem(), QPointF(0, 0)).y() - 10);
}

velmora::components::ApplicationMenu* shareMenu()
{
    auto* menu = new velmora::components::ApplicationMenu;
    menu->setMenuTitle(QStringLiteral("Share"));
    QQmlComponent component(runtime::ui::sharedEngine());
    component.setData(kShareMenu, QUrl(QStringLiteral("qrc:/tools/screentour/ShareMenu.qml")));
    if (auto* column = qobject_cast<QQuickItem*>(component.create())) {
        column->setParent(menu);
        column->setParentItem(menu);
    }
    return menu;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    if (argc != 2) {
        std::fprintf(stderr, "usage: qor-screentour OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);

    QQuickWindow window;
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(16);
    QGuiApplication::setFont(font);
    window.setColor(Qt::black);
    window.resize(480, 800);
    window.show();

    // Home loads the catalogue at its first activation: into cache folders of the tour's own, from a sample server
    // on a free port.
    QTemporaryDir storage;
    QDir().mkpath(storage.filePath(QStringLiteral("temp")));
    velmora::datastorage::DataStorage::setBaseFolders({storage.filePath(QStringLiteral("user")),
                                                      storage.filePath(QStringLiteral("documents")),
                                                      storage.filePath(QStringLiteral("app")),
                                                      storage.filePath(QStringLiteral("temp"))});
    qor::server::SampleServer catalogueServer;
    if (catalogueServer.listen(0) != 0)
        qor::model::DataModel::setEndpointForTests(catalogueServer.endpoint());

    bool ok = true;
    {
        qor::Main main;
        main.start(&window);
        ok &= shoot(window, out, QStringLiteral("home"));

        ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("RentACar")));
        ok &= shoot(window, out, QStringLiteral("placeholder"));

        ApplicationManager::ShowPopUp(nullptr, {}, QStringLiteral("Are you sure you want to request a rent car?"),
                                      true);
        ok &= shoot(window, out, QStringLiteral("popup"));
        main.handleBackKey(); // closes the popup as cancelled

        ApplicationManager::showBusyIndicator(true, QStringLiteral("Downloading Content..."));
        ok &= shoot(window, out, QStringLiteral("busy"));
        ApplicationManager::hideBusyIndicator();

        ApplicationManager::showMenu(shareMenu());
        ok &= shoot(window, out, QStringLiteral("menu"));
        ApplicationManager::hideMenu();
        ApplicationManager::popToFirstView();
    }
    {
        // The showroom over the sample catalogue; row pictures come from the sample server on a free port.
        qor::server::SampleServer server;
        if (server.listen(0) != 0) {
            auto& model = qor::model::DataModel::instance();
            qor::model::DataModel::setEndpointForTests(server.endpoint());
            const auto answer = runtime::amf::decode(runtime::amf::encode(
                runtime::amf::wrap(qSharedPointerCast<QObject>(server.store().catalogue().allData()))));
            model.setDataList(runtime::amf::objectOf(answer.value));
            const auto node = [&model](int category, int brand = -1, int item = -1) {
                QVariant found = model.categories() ? model.categories()->at(category) : QVariant();
                for (int index : {brand, item}) {
                    const auto children = runtime::amf::listOf(runtime::amf::field(found, QStringLiteral("children")));
                    if (index >= 0 && children)
                        found = children->at(index);
                }
                return found;
            };
            qor::Main main;
            main.start(&window);
            ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("CategorieList")));
            ok &= shoot(window, out, QStringLiteral("showroom"));
            ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("BrandsList")), node(0));
            ok &= shoot(window, out, QStringLiteral("brands-cars"));
            ApplicationManager::popView();
            ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("BrandsList")), node(2));
            ok &= shoot(window, out, QStringLiteral("brands-trucks"));
            ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("ModelsList")), node(2, 0));
            runFor(1500); // the rows' pictures are downloaded
            ok &= shoot(window, out, QStringLiteral("models"));
            ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("ModelsTypeList")),
                                         node(2, 0, 0));
            runFor(1500); // the rows' pictures are downloaded
            ok &= shoot(window, out, QStringLiteral("modeltypes"));
            ApplicationManager::popToFirstView();
        } else {
            std::fprintf(stderr, "showroom: the sample server could not listen\n");
            ok = false;
        }
    }
    {
        // The login and registration page: its top, its registration form scrolled into sight, an inline message.
        qor::Main main;
        main.start(&window);
        waitForIdle(main);
        ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("AccountView")));
        ok &= shoot(window, out, QStringLiteral("account"));
        if (auto* account = qobject_cast<qor::views::AccountView*>(main.navigator()->activeView())) {
            if (auto* password = account->input(QStringLiteral("password")))
                password->setText(QStringLiteral("secret")); // shows masked
            account->labelForgotPassword_clickHandler();     // with an empty e-mail: the inline message
            ok &= shoot(window, out, QStringLiteral("account-message"));
            scrollTo(account, QStringLiteral("accountRegister"));
            ok &= shoot(window, out, QStringLiteral("account-register"));
        }
        ApplicationManager::ShowPopUp(nullptr, {}, qor::views::AccountView::WrongLoginMessage, false);
        ok &= shoot(window, out, QStringLiteral("account-popup"));
        main.handleBackKey();
        ApplicationManager::popToFirstView();
    }
    {
        // The share screens: the e-mail composer with a news body and its failure popup (the server on no port),
        // and the Facebook screen while the login waits in the (recorded, never opened) browser.
        qor::Main main;
        main.start(&window);
        waitForIdle(main);
        const QString body = QStringLiteral("<p><b>New arrivals</b><br>The new Roadster is here: "
                                            "<a href=\"https://www.qor.example/news/1\">read more</a>.</p>") +
                             qor::views::EmailData::footer();
        ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("EmailView")),
                                     qor::views::EmailData{QStringLiteral("QOR news: New arrivals"), body}.toVariant());
        ok &= shoot(window, out, QStringLiteral("email"));
        qor::model::DataModel::setEndpointForTests(QStringLiteral("http://127.0.0.1:9/QorServer/messagebroker/amf/"));
        if (auto* email = qobject_cast<qor::views::EmailView*>(main.navigator()->activeView())) {
            email->additionalIcon_clickHandler();
            QElapsedTimer clock;
            clock.start();
            while (!email->popUp() && clock.elapsed() < 5000)
                runFor(50);
        }
        ok &= shoot(window, out, QStringLiteral("email-failed"));
        qor::model::DataModel::setEndpointForTests(catalogueServer.endpoint());
        ApplicationManager::popToFirstView();
        runtime::services::RecordingUrlOpener browser;
        runtime::services::UrlOpener::Override useBrowser(&browser);
        qor::views::ShareData share;
        share.isShared = true;
        ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("Facebook")), share.toVariant());
        ok &= shoot(window, out, QStringLiteral("facebook"));
        ApplicationManager::popToFirstView();
    }
    {
        window.resize(800, 480);
        qor::Main main;
        main.start(&window);
        ok &= shoot(window, out, QStringLiteral("home-landscape"));
    }
    // The home screen of an Android phone (720 x 1280 at 320 dpi, picture buttons 200) and of an Android tablet
    // (1280 x 800 at 160 dpi, the tablet banner and picture buttons 144), each at its own screen size.
    const struct {
        const char* name;
        runtime::device::DeviceFacts facts;
    } homes[] = {
        {"home-phone", {QStringLiteral("linux 3.4.0-perf"), QStringLiteral("AND 6.4.2"), 320, 720, 1280}},
        {"home-tablet", {QStringLiteral("linux 3.4.0-perf"), QStringLiteral("AND 6.4.2"), 160, 1280, 800}},
    };
    for (const auto& home : homes) {
        runtime::device::DeviceFacts::inject(home.facts);
        ApplicationManager::resetTabletTest();
        window.resize(home.facts.screenResolutionX, home.facts.screenResolutionY);
        qor::Main main;
        main.start(&window);
        QElapsedTimer clock;
        clock.start();
        while (main.skin() && main.skin()->isBusyIndicatorVisible() && clock.elapsed() < 5000)
            runFor(50);
        ok &= shoot(window, out, QString::fromLatin1(home.name));
    }
    {
        // The login page of a dense Android phone (1080 x 1920 at 480 dpi): 500-wide buttons, wider gaps.
        runtime::device::DeviceFacts::inject(
            {QStringLiteral("linux 3.4.0-perf"), QStringLiteral("AND 6.4.2"), 480, 1080, 1920});
        ApplicationManager::resetTabletTest();
        window.resize(1080, 1920);
        qor::Main main;
        main.start(&window);
        waitForIdle(main);
        ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("AccountView")));
        ok &= shoot(window, out, QStringLiteral("account-dense"));
    }
    runtime::device::DeviceFacts::reset();
    ApplicationManager::resetTabletTest();
    return ok ? 0 : 1;
}
