#include "app/CustomSplashScreen.h"
#include "app/Main.h"

#include <QGuiApplication>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

namespace {

constexpr int kSplashMilliseconds = 1000;

} // namespace

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("QOR"));
    QGuiApplication::setOrganizationName(QStringLiteral("QOR"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));

    QQuickWindow window;
    window.setTitle(QStringLiteral("QOR"));
    window.setColor(Qt::black);
    window.resize(480, 800);
    qor::CustomSplashScreen splash(window.contentItem());
    window.show();

    qor::Main main;
    main.start(&window);
    QTimer::singleShot(kSplashMilliseconds, &splash, &qor::CustomSplashScreen::hide);
    return QGuiApplication::exec();
}
