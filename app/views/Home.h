#pragma once

// The first screen: the firm's banner and nine module buttons. It lives for the whole run. Its first activation
// starts the catalogue load (DataModel::initializeDataList); while no catalogue is held (the first download
// failed or was declined), every later activation starts it again; once one is held, returning loads nothing.
//
//   setFirstView(ViewClass::of<qor::views::Home>());
//
// The account and maintenance buttons need a logged-in customer: without one they push AccountView with the
// target screen class as data (AccountView opens it after the login). The banner pushes the information screen
// with the store records, sliding down and uncovering it. The banner is qorTablet on a tablet, else qor, as wide
// as the screen. While the splash picture covers the window (Home::kSplashScreen), the first activation's fade-in
// waits for it to go: what shows after the splash is what the fade would have reached by then.

#include "framework/views/AbstractView.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class Home : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QUrl bannerSource READ bannerSource NOTIFY bannerSourceChanged)
    Q_PROPERTY(int tileColumns READ tileColumns NOTIFY tileColumnsChanged)
    Q_PROPERTY(int tileSpacing READ tileSpacing CONSTANT)
public:
    struct Module {
        QString button; // objectName of the button
        QString label;
        QString picture; // under assets/icons/
        QString pressed; // under assets/selectedicon/
        QString target;  // the screen class pushed
    };
    // The objectName of the splash picture on the window's content item: while it is shown the first
    // activation's fade waits.
    static inline const QString kSplashScreen = QStringLiteral("splashScreen");

    // The nine buttons in the order of the tiles.
    static const QList<Module>& modules();
    // Whether the screen class needs a logged-in customer before it opens from here.
    static bool needsCustomer(const QString& screenClass);

    explicit Home(QQuickItem* parent = nullptr);
    ~Home() override;

    // A module button was tapped with its screen class.
    void button1_clickHandler(const runtime::ui::ViewClass& viewClass);
    // The banner was tapped.
    Q_INVOKABLE void graphic_clickHandler();
    // The picture of `qorImage`, for the device class seen at the last layout.
    QUrl bannerSource() const { return m_bannerSource; }
    // The columns of `tileLayout`: 5 on a screen on its side, else 3, fewer when the buttons (at the size of the
    // picture buttons' style, which the used-vehicle screen enlarges on a tablet) would not fit the width.
    int tileColumns() const { return m_tileColumns; }
    int tileSpacing() const { return kTileSpacing; }
    static int tileColumnsFor(bool landscape, qreal width, qreal buttonWidth);

signals:
    void bannerSourceChanged();
    void tileColumnsChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "Home.ui.qml"); }
    void layoutReady() override;
    void viewActivateHandler() override;
    void mainGroupComplete() override;
    void onActivated() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    Q_DISABLE_COPY(Home)
    void addButtons(QQuickItem* tiles);
    void updateBanner();
    void splashGone();
    void updateTileColumns();

    static constexpr int kTileSpacing = 14;

    bool m_activatedBefore = false;
    QUrl m_bannerSource;
    int m_tileColumns = 3;
    QPointer<QQuickItem> m_splash;
    QElapsedTimer m_fadeClock; // from the first activation while the splash covers the screen
};

} // namespace qor::views
