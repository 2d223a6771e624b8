// Renders chosen screens of the app offscreen to PNG files, so anyone can look at them.
//
//   qor-screentour OUTDIR
//
// Writes home.png, placeholder.png, popup.png, busy.png, menu.png, the showroom (showroom.png, brands-cars.png,
// brands-trucks.png, models.png, modeltypes.png) and home-landscape.png into OUTDIR.

#include "app/Main.h"
#include "app/beans/AllDataBean.h"
#include "app/model/DataModel.h"
#include "runtime/amf/Codec.h"
#include "server/SampleServer.h"
#include "framework/components/ApplicationMenu.h"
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
        window.resize(800, 480);
        qor::Main main;
        main.start(&window);
        ok &= shoot(window, out, QStringLiteral("home-landscape"));
    }
    return ok ? 0 : 1;
}
