#pragma once

// "Info": the app itself. Pushed by the home screen's banner with the catalogue's store records (item 0 the
// Android app, item 1 the iOS app):
//
//   pushView(ViewClass::named(QStringLiteral("Information")), runtime::amf::wrap(dataModel.appStoreInfo()), {},
//            ViewTransition::slide(ViewTransition::Direction::Down, ViewTransition::Mode::Uncover));
//
// The screen shows the app's picture, its version and the credits, without an action bar. `feedBack` opens the
// feedback mail link (the build settings' addresses, subject and copy address) in the mail app; `share` opens the
// share menu (`email`, `sms`, `facebook`, `twitter`); `rateTheApp` opens the store record's link in the browser.
// The store record is item 1 on iOS and item 0 elsewhere; without it (no catalogue yet, a short list) share, the
// text message and rate are disabled. Store links open only as web pages. A tap on `graphic` slides the screen
// away to the right. Phones keep the portrait state.

#include "app/views/InformationShareMenu.h"
#include "framework/views/AbstractView.h"

#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class Information : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QUrl qorImageSource READ qorImageSource NOTIFY qorImageSourceChanged)
    Q_PROPERTY(bool hasStoreRecord READ hasStoreRecord NOTIFY storeRecordChanged)
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    Q_PROPERTY(int labelFontSize READ labelFontSize CONSTANT)
    Q_PROPERTY(int feedBackFontSize READ feedBackFontSize CONSTANT)
    Q_PROPERTY(int buttonFontSize READ buttonFontSize CONSTANT)
    Q_PROPERTY(qreal rowSpacing READ rowSpacing CONSTANT)
    Q_PROPERTY(qreal buttonWidth READ buttonWidth CONSTANT)
public:
    static inline const QString Title = QStringLiteral("Info");
    static inline const QString ShareSubject = QStringLiteral("Qor App");
    static inline const QString SmsClosing = QStringLiteral("Sent from QOR Application");
    static inline const QString IosLine = QStringLiteral("Check out Qorvane IOS App available on iTunes AppStore: ");
    static inline const QString AndroidLine =
        QStringLiteral("Check out Qorvane Android App available on Google Play Store: ");
    static constexpr int SlideDuration = 500;

    explicit Information(QQuickItem* parent = nullptr);
    ~Information() override;

    // The feedback mail link: "mailto:" + the addresses joined by "," + "?subject=" + the percent-encoded subject
    // + "&cc=" + copy address (left out when there is none).
    static QString feedbackLink(const QStringList& addresses, const QString& subject, const QString& copyAddress);
    // The same with the build settings (QOR_FEEDBACK_TO holds the addresses, separated by commas).
    static QString feedbackLink();
    // The text-message link for a store link: "sms:?body=" + the percent-encoded body (store link + closing).
    static QString smsLink(const QString& storeLink);
    // The HTML body of the share e-mail for a store link, on iOS or elsewhere.
    static QString emailContent(const QString& storeLink, bool ios);
    // The store record of this system in a list of store records; null when the list has none there.
    static QVariant storeRecordIn(const QVariant& records, bool ios);

    QVariant storeRecord() const { return m_storeRecord; }
    bool hasStoreRecord() const { return !m_storeRecord.isNull(); }
    QString storeLink() const;
    QUrl qorImageSource() const { return m_qorImageSource; }
    QString versionText() const;
    int labelFontSize() const { return m_labelFontSize; }
    int feedBackFontSize() const { return m_feedBackFontSize; }
    int buttonFontSize() const { return m_buttonFontSize; }
    qreal rowSpacing() const { return m_rowSpacing; }
    qreal buttonWidth() const { return m_buttonWidth; }
    InformationShareMenu* shareMenu() const { return m_shareMenu; }

    // ---- taps
    Q_INVOKABLE void feedBack_clickHandler();
    Q_INVOKABLE void share_clickHandler();
    Q_INVOKABLE void rateTheApp_clickHandler();
    Q_INVOKABLE void graphic_clickHandler();
    void email_clickHandler();
    void sms_clickHandler();
    void facebook_clickHandler();
    void twitter_clickHandler();

    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

signals:
    void qorImageSourceChanged();
    void storeRecordChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "Information.ui.qml"); }
    void creationCompleteHandler() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void updatePolish() override;

private:
    Q_DISABLE_COPY(Information)

    QVariant shareData() const;

    QPointer<InformationShareMenu> m_shareMenu;
    QVariant m_storeRecord;
    QUrl m_qorImageSource;
    int m_labelFontSize = 0;
    int m_feedBackFontSize = 0;
    int m_buttonFontSize = 0;
    qreal m_rowSpacing = 24;
    qreal m_buttonWidth = 320;
};

} // namespace qor::views
