#pragma once

// The soft keyboard: whether it shows, a notification when that changes, and a request to hide it.
//
//   auto* keyboard = runtime::device::SoftKeyboard::instance();      // QInputMethod unless replaced
//   connect(keyboard, &SoftKeyboard::visibleChanged, this, &Main::keyboardChanged);
//   keyboard->hide();
//
// Tests install a RecordingSoftKeyboard for the life of a SoftKeyboard::Override and drive it with setVisible().

#include <QObject>
#include <QPointer>

namespace runtime::device {

class SoftKeyboard : public QObject {
    Q_OBJECT
public:
    explicit SoftKeyboard(QObject* parent = nullptr);
    ~SoftKeyboard() override;

    virtual bool isVisible() const = 0;
    virtual void hide() = 0;

    // The keyboard in use: the installed one, else the Qt one (made at the first call).
    static SoftKeyboard* instance();

    // Installs `keyboard` (not owned) while the override lives; the previous one comes back after it.
    class Override {
    public:
        explicit Override(SoftKeyboard* keyboard);
        ~Override();
        Q_DISABLE_COPY(Override)

    private:
        QPointer<SoftKeyboard> m_previous;
    };

signals:
    void visibleChanged(bool visible);

private:
    Q_DISABLE_COPY(SoftKeyboard)
};

// The keyboard of the Qt input method.
class QtSoftKeyboard final : public SoftKeyboard {
    Q_OBJECT
public:
    explicit QtSoftKeyboard(QObject* parent = nullptr);
    ~QtSoftKeyboard() override;
    bool isVisible() const override;
    void hide() override;
};

// A keyboard that tests open and close by hand; it counts the hide requests.
class RecordingSoftKeyboard final : public SoftKeyboard {
    Q_OBJECT
public:
    explicit RecordingSoftKeyboard(QObject* parent = nullptr);
    ~RecordingSoftKeyboard() override;
    bool isVisible() const override { return m_visible; }
    void hide() override;
    void setVisible(bool visible);
    int hideRequests() const { return m_hideRequests; }

private:
    bool m_visible = false;
    int m_hideRequests = 0;
};

} // namespace runtime::device
