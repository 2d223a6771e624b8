// The reference of the startup benchmark: the least Qt Quick window (one Rectangle in a QQuickView), started and
// probed the same way as the app (QOR_STARTUP_PROBE=1, app/StartupProbe.h).

#include "app/StartupProbe.h"

#include <QGuiApplication>
#include <QQuickView>

int main(int argc, char* argv[])
{
    qor::StartupProbe::markMain();
    QGuiApplication app(argc, argv);
    QQuickView view;
    view.setTitle(QStringLiteral("qor-minimal-window"));
    view.setColor(Qt::black);
    view.setSource(QUrl(QStringLiteral("qrc:/bench/startup/MinimalWindow.qml")));
    view.resize(480, 800);
    qor::StartupProbe::watch(&view);
    view.show();
    qor::StartupProbe::markExec();
    return QGuiApplication::exec();
}
