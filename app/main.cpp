#include "app/CustomSplashScreen.h"
#include "app/Main.h"
#include "app/StartupProbe.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <memory>

namespace {

constexpr int kSplashMilliseconds = 1000;
// When the window presents no frame (hidden, never exposed), the app starts after this long all the same.
constexpr int kStartWithoutFrameMilliseconds = 250;

// Runs `start` once on the GUI thread: after the window's first frame, or after the fallback time without one.
void afterFirstFrame(QQuickWindow* window, std::function<void()> start)
{
    auto* gate = new QObject(window);
    auto run = [gate, start = std::move(start)] {
        if (gate->property("done").toBool())
            return;
        gate->setProperty("done", true);
        gate->deleteLater();
        start();
    };
    QObject::connect(window, &QQuickWindow::frameSwapped, gate, run, Qt::QueuedConnection);
    QTimer::singleShot(kStartWithoutFrameMilliseconds, gate, run);
}

} // namespace

int main(int argc, char* argv[])
{
    qor::StartupProbe::markMain();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("QOR"));
    QGuiApplication::setOrganizationName(QStringLiteral("QOR"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    QQuickWindow window;
    window.setTitle(QStringLiteral("QOR"));
    window.setColor(Qt::black);
    window.resize(480, 800);
    qor::CustomSplashScreen splash(window.contentItem());
    qor::StartupProbe::watch(&window);
    window.show();

    // The splash goes on screen first; the app is built under it, and the splash stays for its time after that.
    std::unique_ptr<qor::Main> main;
    afterFirstFrame(&window, [&main, &window, &splash] {
        main = std::make_unique<qor::Main>();
        main->start(&window);
        QTimer::singleShot(kSplashMilliseconds, &splash, &qor::CustomSplashScreen::hide);
    });
    qor::StartupProbe::markExec();
    const int code = QGuiApplication::exec();
    main.reset();
    return code;
}
