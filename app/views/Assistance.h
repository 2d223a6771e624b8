#pragma once

// "ASSISTANCE": finds the assistance numbers of the customer's insurer in a region and dials one, dials the
// hotline (build setting QOR_HOTLINE_NUMBER), and mails the device's position as a map link (build setting
// QOR_MAP_SERVICE) through the e-mail screen. Pushed by the home screen without data:
//
//   pushView(ViewClass::named(QStringLiteral("Assistance")));
//
// The numbers come with the catalogue (insurancesNumbers of DataModel, taken when the screen is made); Submit
// stays disabled until an insurer and a region are chosen. One match asks "Call"/"Cancel", several open the
// number menu `chooseNumberMenu`, none tells so. Numbers are dialled as "tel:" links holding only dialable
// characters.
//
// The location button makes a position source (runtime::services::PositionSource) and keeps it until a position
// has been used or the wait has ended. With location access off it shows "Turn on your GPS please." (at most one
// such popup at a time) and listens for the access to come back while that popup is open; once it is back the
// popup closes and the wait starts. The wait (under the busy indicator) takes the first valid coordinate and ends
// with a message after positionTimeout() milliseconds, or when the sensor gives up. Everything is bound to the
// screen: its sensor, timer and popups go with it.

#include "app/views/AssistanceNumberMenu.h"
#include "framework/views/AbstractView.h"
#include "framework/components/PopUpForm.h"
#include "runtime/collections/ObservableList.h"
#include "runtime/services/PositionSource.h"

#include <QGeoCoordinate>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace velmora::components {
class DropDownButton;
}

namespace qor::views {

class Assistance : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QVariant insurances READ insurances CONSTANT)
    Q_PROPERTY(QVariant regions READ regions CONSTANT)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY choicesChanged)
    Q_PROPERTY(bool wideButtons READ wideButtons CONSTANT)
    Q_PROPERTY(QString hotlineNumber READ hotlineNumber CONSTANT)
    Q_PROPERTY(QUrl locationIconSource READ locationIconSource CONSTANT)

public:
    static inline const QString Title = QStringLiteral("ASSISTANCE");
    static inline const QString NoNumbers = QStringLiteral("There are no numbers assigned to this region.");
    static inline const QString CallLabel = QStringLiteral("Call");
    static inline const QString CancelLabel = QStringLiteral("Cancel");
    static inline const QString NotSupported = QStringLiteral("Geolocation feature not supported");
    static inline const QString TurnOnGps = QStringLiteral("Turn on your GPS please.");
    static inline const QString PositionNotFound =
        QStringLiteral("Your position could not be found. Please try again later.");
    static inline const QString MailSubject = QStringLiteral("Qor App");
    // The dense screens' width of `submit` and `hotline`.
    static constexpr int kWideButtonWidth = 500;
    static constexpr int kDefaultPositionTimeout = 30000;

    explicit Assistance(QQuickItem* parent = nullptr);
    ~Assistance() override;

    // ---- rules, also for tests
    // The records of `numbers`, in order, whose insuranceCompany id is the insurer's id and whose region id is
    // the region's id; none when either id is missing.
    static QVariantList matchingNumbers(const QVariantList& numbers, const QVariant& insurer, const QVariant& region);
    // The map link of a coordinate: the map service's address, "/maps?z=15&t=m&q=loc:", latitude "+" longitude in
    // plain decimals; empty for an invalid coordinate.
    static QString mapLink(const QGeoCoordinate& coordinate);
    // The mail's HTML body for a valid coordinate.
    static QString mailBody(const QGeoCoordinate& coordinate);

    QVariant insurances() const;
    QVariant regions() const;
    bool canSubmit() const;
    bool wideButtons() const { return m_wideButtons; }
    QString hotlineNumber() const;
    QUrl locationIconSource() const;

    velmora::components::DropDownButton* selectInsuranceButton() const;
    velmora::components::DropDownButton* selectARegion() const;
    AssistanceNumberMenu* chooseNumberMenu() const { return m_numberMenu; }
    // The position source while one is kept; null otherwise.
    runtime::services::PositionSource* positionSource() const { return m_gps; }
    bool isWaitingForPosition() const { return m_waiting; }
    QTimer* positionTimer() { return &m_positionTimer; }
    int positionTimeout() const { return m_positionTimer.interval(); }
    void setPositionTimeout(int milliseconds) { m_positionTimer.setInterval(milliseconds); }

    // ---- taps
    Q_INVOKABLE void submit_clickHandler();
    Q_INVOKABLE void hotline_clickHandler();
    Q_INVOKABLE void graphicBig_clickHandler();
    // A row of the number menu: dials the record's number; nothing for a null record.
    void numberButton_clickHandler(const QVariant& record);

    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

signals:
    void choicesChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "Assistance.ui.qml"); }
    void layoutReady() override;
    void creationCompleteHandler() override;

private:
    Q_DISABLE_COPY(Assistance)

    static void dial(const QString& number);
    void singleNumberPopUpClose(bool commit, const QString& number);
    void showGpsPopUp();
    void gpsPopUpClosed();
    void gpsStatusChanged();
    void startPositionWait();
    void gpsUpdated(const QGeoCoordinate& coordinate);
    void endPositionWait(const QString& message);
    void dropPositionSource();

    runtime::collections::ListPtr m_numbers;
    QPointer<AssistanceNumberMenu> m_numberMenu;
    QPointer<runtime::services::PositionSource> m_gps;
    QPointer<velmora::components::PopUpForm> m_gpsPopUp;
    QTimer m_positionTimer;
    bool m_listening = false;
    bool m_waiting = false;
    bool m_wideButtons = false;
};

} // namespace qor::views
