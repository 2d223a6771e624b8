#pragma once

// "MECHANIC DETAILS": the inspection fee of the vehicle that Mechanique's lookup names, the month it is paid in and
// the one before it, and a reminder registration with a name and an e-mail address. Pushed with the lookup:
//
//   pushView(ViewClass::named(QStringLiteral("MechaniqueDetails")), lookup);   // see Mechanique.h
//
// At its first activation the content group stays hidden and disabled while "getMecaniqueInfo" is asked under
// the busy indicator (a logged-in customer's e-mail address is filled in meanwhile). An answer with status -1, or
// without a payment month from 1 to 12, shows "Please enter a valid value.", whose OK returns to the form; any
// other answer shows the months and the fee. Submit validates the e-mail address and sends
// "registerMecaniqueReminder" with the lookup, the name and the address; status -1 opens the bottom menu titled
// "This service temporary unavailable", any other answer shows "REGISTRATION COMPLETE " and the server's thanks,
// whose OK returns to the home screen. Faults run the common fault policy. Every answer is bound to the screen.

#include "framework/components/ApplicationMenu.h"
#include "framework/utils/EmailValidator.h"
#include "framework/views/AbstractView.h"

#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class MechaniqueDetails : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(bool contentVisible READ contentVisible NOTIFY contentChanged)
    Q_PROPERTY(bool contentEnabled READ contentEnabled NOTIFY contentChanged)
    Q_PROPERTY(QString label1Text READ label1Text NOTIFY answerChanged)
    Q_PROPERTY(QString label2Text READ label2Text NOTIFY answerChanged)
    Q_PROPERTY(QString label3Text READ label3Text NOTIFY answerChanged)
    Q_PROPERTY(QString customerEmail READ customerEmail NOTIFY customerEmailChanged)
    Q_PROPERTY(bool checkBoxSelected READ checkBoxSelected NOTIFY checkBoxSelectedChanged)
    Q_PROPERTY(bool deliver READ deliver CONSTANT)
    Q_PROPERTY(int headingFontSize READ headingFontSize CONSTANT)
    Q_PROPERTY(int rowSpacing READ rowSpacing CONSTANT)
    Q_PROPERTY(int submitWidth READ submitWidth CONSTANT)

public:
    static inline const QString Title = QStringLiteral("MECHANIC DETAILS");
    static inline const QString InvalidValueMessage = QStringLiteral("Please enter a valid value.");
    static inline const QString UnavailableTitle = QStringLiteral("This service temporary unavailable");
    static inline const QString RegisteredMessage = QStringLiteral("REGISTRATION COMPLETE ");
    // The layout's own text of label2, which the fee text follows.
    static inline const QString Label2Text = QStringLiteral("Amount due: ");

    explicit MechaniqueDetails(QQuickItem* parent = nullptr);
    ~MechaniqueDetails() override;

    // The English name of a month from 1 to 12; empty otherwise.
    static QString monthName(int month);
    // The month before (December before January); 0 for a month outside 1 to 12.
    static int monthBefore(int month);

    bool contentVisible() const { return m_contentVisible; }
    bool contentEnabled() const { return m_contentEnabled; }
    QString label1Text() const { return m_label1Text; }
    QString label2Text() const { return Label2Text + m_feeText; }
    QString label3Text() const { return m_label3Text; }
    QString feeText() const { return m_feeText; }
    QString customerEmail() const { return m_customerEmail; }
    bool checkBoxSelected() const { return m_checkBoxSelected; }
    bool deliver() const { return true; }
    int headingFontSize() const;
    int rowSpacing() const;
    int submitWidth() const;
    const velmora::utils::EmailValidator& emailValidator() const { return m_emailValidator; }
    // The bottom menu of the unavailable service, once it was opened.
    velmora::components::ApplicationMenu* unavailableMenu() const { return m_unavailableMenu; }

    // The six values of the lookup, in the order the server takes them.
    QVariantList lookupArguments() const;

    Q_INVOKABLE void checkBox_clickHandler();
    Q_INVOKABLE void submit_clickHandler();

signals:
    void contentChanged();
    void answerChanged();
    void customerEmailChanged();
    void checkBoxSelectedChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "MechaniqueDetails.ui.qml"); }
    void viewActivateHandler() override;

private:
    Q_DISABLE_COPY(MechaniqueDetails)

    QString inputText(const QString& objectName) const;
    void getMecaniqueInfoResult(const QVariant& result);
    void invalidPopUpClose(bool commit);
    void registerMecaniqueReminderResult(const QVariant& result);
    void registeredPopUpClose(bool commit);

    bool m_contentVisible = false;
    bool m_contentEnabled = false;
    QString m_label1Text;
    QString m_label3Text;
    QString m_feeText;
    QString m_customerEmail;
    bool m_checkBoxSelected = false;
    velmora::utils::EmailValidator m_emailValidator;
    QPointer<velmora::components::ApplicationMenu> m_unavailableMenu;
};

} // namespace qor::views
