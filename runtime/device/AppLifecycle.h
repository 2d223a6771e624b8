#pragma once

// The app going to the background and coming back, from QGuiApplication::applicationStateChanged.
// Hidden or suspended counts as the background; an inactive moment (a system dialog over the app) does not.
//
//   auto* lifecycle = new runtime::device::AppLifecycle(this);
//   connect(lifecycle, &AppLifecycle::deactivated, this, &Main::deactivateHandler);
//
// Tests call simulate() with the state the system would report.

#include <QObject>

namespace runtime::device {

class AppLifecycle : public QObject {
    Q_OBJECT
public:
    explicit AppLifecycle(QObject* parent = nullptr);
    ~AppLifecycle() override;

    bool inBackground() const { return m_background; }
    void simulate(Qt::ApplicationState state);

signals:
    void deactivated(); // once per trip to the background
    void activated();   // back from the background

private:
    Q_DISABLE_COPY(AppLifecycle)
    void stateChanged(Qt::ApplicationState state);

    bool m_background = false;
};

} // namespace runtime::device
