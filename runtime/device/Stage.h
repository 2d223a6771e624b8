#pragma once

// What the app asks of the device's stage: the locked aspect ratio, the touch-input mode, and whether the
// application shrinks to the space above the soft keyboard. A desktop can lock nothing, so the requests are
// recorded (and answered by Qt where it can); tests read them back.
//
//   runtime::device::Stage::instance().setAspectRatio(Stage::AspectRatio::Landscape);
//   Stage::instance().aspectRatio();       // the last request
//   Stage::instance().reset();             // tests: back to nothing requested

#include <QObject>

namespace runtime::device {

class Stage : public QObject {
    Q_OBJECT
public:
    enum class AspectRatio { Any, Portrait, Landscape };
    Q_ENUM(AspectRatio)
    enum class TouchMode { Gesture, TouchPoint };
    Q_ENUM(TouchMode)

    static Stage& instance();
    ~Stage() override;

    void setAspectRatio(AspectRatio ratio);
    AspectRatio aspectRatio() const { return m_aspectRatio; }
    int aspectRatioRequests() const { return m_aspectRatioRequests; }

    void setTouchMode(TouchMode mode);
    TouchMode touchMode() const { return m_touchMode; }

    void setResizeForSoftKeyboard(bool resize);
    bool resizeForSoftKeyboard() const { return m_resizeForSoftKeyboard; }

    void reset();

signals:
    void aspectRatioRequested(runtime::device::Stage::AspectRatio ratio);
    void touchModeChanged(runtime::device::Stage::TouchMode mode);

private:
    Stage();
    Q_DISABLE_COPY(Stage)

    AspectRatio m_aspectRatio = AspectRatio::Any;
    int m_aspectRatioRequests = 0;
    TouchMode m_touchMode = TouchMode::Gesture;
    bool m_resizeForSoftKeyboard = false;
};

} // namespace runtime::device
