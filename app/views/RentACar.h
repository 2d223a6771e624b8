#pragma once

// "RENT A CAR": a rental request. The vehicle (the catalogue's rental cars), the first and the last day (picked in
// a date panel), the pick-up and drop-off places and a comment; Submit asks for confirmation and sends
// "requestARentACarMobileApp" with the logged-in customer and a RentACarBean made from the controls. Pushed by the
// home screen without data:
//
//   pushView(ViewClass::named(QStringLiteral("RentACar")));
//
// Without a logged-in customer Submit pushes AccountView as the login gate with "SocialMedialoginFinishEvent" and
// listens for that event (one listener, however often Submit is tapped); the confirmation follows the login, with
// the form as it was. The listener goes at the first delivery and when the screen leaves the navigator.
//
// The dates travel as the texts the date buttons show ("Please Select" until a date was confirmed). The from date
// cannot be before today, the to date not before the confirmed from date. The answer "1" (text or number) shows
// the thanks, whose OK pops the screen; another answer tells the customer the request was not taken. Submit stays
// disabled until a vehicle is chosen. Faults run the common fault policy.

#include "framework/events/Event.h"
#include "framework/views/AbstractView.h"

#include <QDate>
#include <QSharedPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qor::beans {
class RentACarBean;
}

namespace velmora::components {
class DateSpinner;
}

namespace qor::views {

class RentACar : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QVariant rentalCars READ rentalCars CONSTANT)
    Q_PROPERTY(QString fromDateText READ fromDateText NOTIFY datesChanged)
    Q_PROPERTY(QString toDateText READ toDateText NOTIFY datesChanged)
    Q_PROPERTY(bool fromDateItalic READ fromDateItalic NOTIFY datesChanged)
    Q_PROPERTY(bool toDateItalic READ toDateItalic NOTIFY datesChanged)
    Q_PROPERTY(int fromDateFontSize READ fromDateFontSize NOTIFY datesChanged)
    Q_PROPERTY(int toDateFontSize READ toDateFontSize NOTIFY datesChanged)
    Q_PROPERTY(bool panelOpen READ panelOpen NOTIFY panelOpenChanged)
    Q_PROPERTY(QString buttonLabelSelected READ buttonLabelSelected NOTIFY panelOpenChanged)
    Q_PROPERTY(QString panelTitle READ panelTitle NOTIFY panelOpenChanged)
    Q_PROPERTY(bool submitEnabled READ submitEnabled NOTIFY submitEnabledChanged)
    Q_PROPERTY(int submitWidth READ submitWidth CONSTANT)

public:
    static inline const QString Title = QStringLiteral("RENT A CAR");
    static inline const QString PleaseSelect = QStringLiteral("Please Select");
    static inline const QString LoginEvent = QStringLiteral("SocialMedialoginFinishEvent");
    static inline const QString ConfirmQuestion = QStringLiteral("Are you sure you want to request rent a car?");
    static inline const QString ConfirmAfterLoginQuestion =
        QStringLiteral("Are you sure you want to request a rent car?");
    static inline const QString ThanksMessage =
        QStringLiteral("Thank you for your request. We will contact you to confirm your car rental.");
    static inline const QString NotTakenMessage =
        QStringLiteral("Your rental request could not be taken. Please try again later.");
    // The pattern of the date formatter (dateFormatter) that turns a confirmed date into its button's text.
    static inline const QString DatePattern = QStringLiteral("dd/MM/yyyy");
    static inline const QString FromPanelTitle = QStringLiteral("First day of the rental");
    static inline const QString ToPanelTitle = QStringLiteral("Last day of the rental");
    static inline const QString From = QStringLiteral("from");
    static inline const QString To = QStringLiteral("to");

    explicit RentACar(QQuickItem* parent = nullptr);
    ~RentACar() override;

    // The date formatter: a confirmed date as its button shows it.
    static QString dateFormatter(const QDate& date);

    QVariant rentalCars() const;
    QString fromDateText() const { return m_fromDateText; }
    QString toDateText() const { return m_toDateText; }
    bool fromDateItalic() const { return !m_fromLabelDateSelected.isValid(); }
    bool toDateItalic() const { return !m_toLabelDateSelected.isValid(); }
    // The base font size; on a tablet plus 5 once the button shows a date.
    int fromDateFontSize() const;
    int toDateFontSize() const;
    QDate fromLabelDateSelected() const { return m_fromLabelDateSelected; }
    QDate toLabelDateSelected() const { return m_toLabelDateSelected; }
    bool panelOpen() const { return m_panelOpen; }
    QString buttonLabelSelected() const { return m_buttonLabelSelected; }
    // What the open date panel asks for.
    QString panelTitle() const { return m_buttonLabelSelected == To ? ToPanelTitle : FromPanelTitle; }
    bool submitEnabled() const { return m_submitEnabled; }
    int submitWidth() const;
    velmora::components::DateSpinner* spinnerDate() const;

    // The request the controls make now (a vehicle must be chosen; null otherwise).
    QSharedPointer<qor::beans::RentACarBean> request() const;

    Q_INVOKABLE void fromDate_clickHandler();
    Q_INVOKABLE void toDate_clickHandler();
    Q_INVOKABLE void confirm_clickHandler();
    Q_INVOKABLE void cancel_clickHandler();
    Q_INVOKABLE void submit_clickHandler();

signals:
    void datesChanged();
    void panelOpenChanged();
    void submitEnabledChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "RentACar.ui.qml"); }
    void layoutReady() override;
    void onRemoved() override;

private:
    Q_DISABLE_COPY(RentACar)

    QVariant chosenVehicle() const;
    void vehicle_changeHandler();
    void openPanel(const QString& button);
    void closePanel();
    void loginFinished(const velmora::events::Event& event);
    void confirm(const QString& question);
    void confirmPopUpClose(bool commit);
    void requestARentACarResult(const QVariant& result);
    void thanksPopUpClose(bool commit);

    QString m_fromDateText = PleaseSelect;
    QString m_toDateText = PleaseSelect;
    QDate m_fromLabelDateSelected;
    QDate m_toLabelDateSelected;
    QString m_buttonLabelSelected;
    bool m_panelOpen = false;
    bool m_submitEnabled = false;
};

} // namespace qor::views
