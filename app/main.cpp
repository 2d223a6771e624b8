#include "app/CustomSplashScreen.h"
#include "app/Main.h"
#include "app/StartupProbe.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

namespace {

constexpr int kSplashMilliseconds = 1000;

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

    qor::Main main;
    main.start(&window);
    QTimer::singleShot(kSplashMilliseconds, &splash, &qor::CustomSplashScreen::hide);
    qor::StartupProbe::markExec();
    return QGuiApplication::exec();
}
