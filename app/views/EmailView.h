#pragma once

// "SEND EMAIL": a small composer through which the app mails an item that another screen prepared. The caller
// builds the subject and the HTML body (ending with EmailData::footer()); this screen shows the body read-only
// below the form, lets the user fill in the sender, the recipients and the subject, and sends the mail through
// the app server ("sendEmail" of "qorService"). The mail never goes through a mail program of the device.
//
//   pushView(ViewClass::named("EmailView"), EmailData{subject, body}.toVariant());
//
// The preview is rich text drawn by the screen's layout: it runs no script and loads nothing (pictures, style
// sheets and backgrounds of the body are left out); a tapped link opens outside the app when it is a web or mail
// link. Sending shows the screen's own busy popup; a fault shows the screen's own message popup and keeps the
// inputs as typed. Both popups close when the screen is left, and an answer that comes later changes nothing.

#include "app/views/EmailData.h"
#include "framework/views/AbstractView.h"

#include <QPointer>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace velmora::components {
class BusyIndicatorSkin;
class PopUpForm;
class VLTextInput;
} // namespace velmora::components

namespace qor::views {

class EmailView : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QString previewHtml READ previewHtml NOTIFY previewHtmlChanged)
    Q_PROPERTY(QUrl homeIconSource READ homeIconSource CONSTANT)
    Q_PROPERTY(QUrl sendIconSource READ sendIconSource CONSTANT)
    Q_PROPERTY(int sendLabelFontSize READ sendLabelFontSize CONSTANT)
    Q_PROPERTY(int previewGap READ previewGap CONSTANT)

public:
    static inline const QString Title = QStringLiteral("SEND EMAIL");
    static inline const QString FailureMessage = QStringLiteral("Please Check Your Internet Connection.");
    static inline const QString SentAnswer = QStringLiteral("send");
    // The gap between the form and the preview.
    static constexpr int PreviewGap = 15;
    // The own busy popup's distance from the top of the app.
    static constexpr int BusyTop = 10;

    // The schemes a link of the preview may open.
    static const QStringList& linkSchemes();
    // The body as the preview shows it: the same text and links, without pictures, style sheets, background
    // pictures or scripts, so that drawing it loads nothing.
    static QString offlineHtml(const QString& html);

    explicit EmailView(QQuickItem* parent = nullptr);
    ~EmailView() override;

    QString previewHtml() const { return m_previewHtml; }
    QUrl homeIconSource() const;
    QUrl sendIconSource() const;
    int sendLabelFontSize() const { return m_sendLabelFontSize; }
    int previewGap() const { return PreviewGap; }
    EmailData emailData() const { return m_data; }

    QString inputText(const QString& objectName) const;
    velmora::components::VLTextInput* input(const QString& objectName) const;
    // The popups of this screen while they are open; null otherwise.
    velmora::components::BusyIndicatorSkin* busyIndicator() const;
    velmora::components::PopUpForm* popUp() const;

    // ---- taps
    Q_INVOKABLE void homeImage_clickHandler();
    Q_INVOKABLE void additionalIcon_clickHandler();
    Q_INVOKABLE void preview_linkActivated(const QString& link);

signals:
    // Once, when the screen takes its data.
    void previewHtmlChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "EmailView.ui.qml"); }
    void layoutReady() override;
    void creationCompleteHandler() override;
    void onDeactivated() override;

private:
    Q_DISABLE_COPY(EmailView)

    void send();
    void sendEmailResult(const QVariant& result);
    void sendEmailFault();
    void openBusyIndicator();
    void closeBusyIndicator();
    void showFailure();
    qreal groupHeight() const;

    EmailData m_data;
    QString m_previewHtml;
    QString m_homeIconName;
    QString m_sendIconName;
    int m_sendLabelFontSize = 0;
    QPointer<velmora::components::BusyIndicatorSkin> m_busyIndicator;
    QPointer<velmora::components::PopUpForm> m_popUp;
};

} // namespace qor::views
