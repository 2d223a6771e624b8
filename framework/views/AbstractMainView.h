#pragma once

// The application base: the root item of the app, drawn by velmora::skins::ApplicationSkin (navigator with its
// action bar, background, bottom menu, overlay layer of popups and busy indicator). States "normal" (at
// creation), "portrait" and "landscape".
//
//   class Main : public AbstractMainView {
//       void preInit() override { ... styles of the device class ... }
//   };
//   Main main;
//   main.setFirstView(ViewClass::of<Home>());
//   main.start(&window);      // registers itself, preInit(), skin, first layout, first screen, back key
//
// Start-up order: the application registers itself in ApplicationModel, then preInit() runs (so style set-up
// finds it), then the skin is initialised (it reads the busy-indicator sizes), laid out once, and the first
// screen is pushed. The hardware back key (Key_Back, Escape) of the window is handled by handleBackKey().

#include "framework/views/ApplicationManager.h"
#include "runtime/ui/LayoutItem.h"
#include "runtime/ui/OneShotTimer.h"
#include "runtime/ui/ViewClass.h"

#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickWindow;

namespace runtime::device {
class AppLifecycle;
class BackKeyFilter;
} // namespace runtime::device

namespace runtime::ui {
class ViewNavigator;
}

namespace velmora::skins {
class ApplicationSkin;
}

namespace velmora::views {

class FullSizePicture;

class AbstractMainView : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString currentState READ currentState NOTIFY currentStateChanged)
    Q_PROPERTY(bool backKeyPressed READ backKeyPressed WRITE setBackKeyPressed NOTIFY backKeyPressedChanged)
public:
    static constexpr int kLongPressMilliseconds = 1000;
    static inline const QString kSavePictureQuestion = QStringLiteral("Do you want to save this picture?");

    explicit AbstractMainView(QQuickItem* parent = nullptr);
    ~AbstractMainView() override;

    void setFirstView(const runtime::ui::ViewClass& viewClass, const QVariant& data = {});
    runtime::ui::ViewClass firstView() const { return m_firstView; }

    // Fills the window's content item, watches its back key and starts.
    void start(QQuickWindow* window);
    // Starts inside the current parent item (or none); the caller sizes the item.
    void start();
    bool isStarted() const { return m_started; }

    velmora::skins::ApplicationSkin* skin() const { return m_skin; }
    runtime::ui::ViewNavigator* navigator() const;

    QString currentState() const { return m_state; }
    // Takes the state; unless it is "normal" the skin swaps the background. The same state changes nothing.
    void changeState(const QString& state);

    // While set, the back key returns to the first screen (and clears it).
    bool backKeyPressed() const { return m_backKeyPressed; }
    void setBackKeyPressed(bool pressed);

    // The navigator's own pop and return, without hiding the busy indicator or the menu.
    void popView(const runtime::ui::ViewTransition& transition = {});
    void popToFirstView();

    int showFullSizePic(QQuickItem* group, QQuickItem* picture, const QObject* context,
                        ApplicationManager::PictureCallback callback);
    void hideFullSizePic(QQuickItem* group, int position);
    void hideFullSizePic(QQuickItem* overlay);
    // Tests install a factory of hand-stepped timers for the long press.
    void setLongPressTimerFactory(runtime::ui::OneShotTimer::Factory factory);
    runtime::ui::OneShotTimer* longPressTimer() const { return m_longPressTimer; }

    // The hardware back key, in this order: a screen that asked for it returns to the first screen; a shown busy
    // indicator is hidden; the top message popup closes as cancelled; an open menu closes; else one screen is
    // popped.
    void handleBackKey();

    runtime::device::AppLifecycle* lifecycle() const { return m_lifecycle; }

signals:
    void currentStateChanged();
    void backKeyPressedChanged();
    void started();
    // The app went to the background.
    void deactivated();

protected:
    // Pre-initialisation: the application is registered, the skin not yet made.
    virtual void preInit() {}
    // The app went to the background.
    virtual void deactivateHandler() {}
    // The skin of the application; made once, right after preInit().
    virtual velmora::skins::ApplicationSkin* createSkin();

    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    Q_DISABLE_COPY(AbstractMainView)
    void longPressStarted(FullSizePicture* overlay);
    void longPressReleased(FullSizePicture* overlay);
    void longPressFired(FullSizePicture* overlay);
    void dropLongPressTimer();
    void onDeactivated();

    velmora::skins::ApplicationSkin* m_skin = nullptr;
    runtime::ui::ViewClass m_firstView;
    QVariant m_firstViewData;
    QString m_state = QStringLiteral("normal");
    bool m_backKeyPressed = false;
    bool m_started = false;
    QPointer<QQuickWindow> m_window;
    runtime::device::BackKeyFilter* m_backKey = nullptr;
    runtime::device::AppLifecycle* m_lifecycle = nullptr;
    runtime::ui::OneShotTimer::Factory m_timerFactory;
    QPointer<runtime::ui::OneShotTimer> m_longPressTimer;
    QPointer<FullSizePicture> m_longPressOwner;
};

} // namespace velmora::views
