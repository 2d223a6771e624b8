#include "runtime/device/AppLifecycle.h"

#include <QGuiApplication>

namespace runtime::device {

AppLifecycle::AppLifecycle(QObject* parent)
    : QObject(parent)
{
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, &AppLifecycle::stateChanged);
}

AppLifecycle::~AppLifecycle() = default;

void AppLifecycle::simulate(Qt::ApplicationState state)
{
    stateChanged(state);
}

void AppLifecycle::stateChanged(Qt::ApplicationState state)
{
    const bool background = state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended;
    if (background == m_background) {
        return;
    }
    if (!background && state != Qt::ApplicationActive)
        return; // inactive on the way back: wait until the app is active again
    m_background = background;
    if (background)
        emit deactivated();
    else
        emit activated();
}

} // namespace runtime::device
