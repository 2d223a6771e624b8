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
// as the screen.

#include "framework/views/AbstractView.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class Home : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QUrl bannerSource READ bannerSource NOTIFY bannerSourceChanged)
public:
    struct Module {
        QString button; // objectName of the button
        QString label;
        QString picture; // under assets/icons/
        QString pressed; // under assets/selectedicon/
        QString target;  // the screen class pushed
    };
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

signals:
    void bannerSourceChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "Home.ui.qml"); }
    void layoutReady() override;
    void viewActivateHandler() override;
    void onActivated() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    Q_DISABLE_COPY(Home)
    void addButtons(QQuickItem* tiles);
    void updateBanner();

    bool m_activatedBefore = false;
    QUrl m_bannerSource;
};

} // namespace qor::views
