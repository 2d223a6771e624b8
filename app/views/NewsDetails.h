#pragma once

// One news item in full: its picture (`lazyImageClass`, cache group "_News", folder "Qor/News/") over its
// description, under the title "<name> <date>". Pushed by the news list with the item:
//
//   pushView(ViewClass::named(QStringLiteral("NewsDetails")), newsItem);   // a plain NewsBean record
//
// The share button opens the share menu (`shareMenu`: `email`, `facebook`, `twitter`): e-mail pushes EmailView
// with the subject "QOR/<name>" and an HTML body of the item's description and link (escaped) ending with the
// common footer; Facebook and Twitter push their screens with a ShareData whose isNews is set and newsShare is
// the item. Holding a finger on the picture for a second asks "Do you want to save this picture?"; OK saves what
// the picture shows through the app's picture saver. The picture loads once, at the first activation. Phones
// keep the portrait state. The hold timer and the question are bound to the screen.

#include "framework/components/LazyImage.h"
#include "app/views/NewsShareMenu.h"
#include "framework/views/AbstractView.h"

#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace qor::views {

class NewsDetails : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QString description READ description NOTIFY dataChanged)
    Q_PROPERTY(QUrl homeIconSource READ homeIconSource CONSTANT)
    Q_PROPERTY(QUrl shareIconSource READ shareIconSource CONSTANT)
    Q_PROPERTY(int textFontSize READ textFontSize CONSTANT)
    Q_PROPERTY(qreal contentSpacing READ contentSpacing CONSTANT)
public:
    static inline const QString SaveQuestion = QStringLiteral("Do you want to save this picture?");
    static inline const QString SubjectPrefix = QStringLiteral("QOR/");
    // The pattern of the title's date.
    static inline const QString DateFormatter = QStringLiteral("dd/MM/yyyy");
    static constexpr int HoldDuration = 1000;

    explicit NewsDetails(QQuickItem* parent = nullptr);
    ~NewsDetails() override;

    // The share data of the e-mail screen and of the Facebook and Twitter screens for a news item.
    static QVariant emailData(const QVariant& news);
    static QVariant shareData(const QVariant& news);

    QVariant news() const { return viewData(); }
    QString description() const { return m_description; }
    QUrl homeIconSource() const;
    QUrl shareIconSource() const;
    QString homeIconName() const { return m_homeIconName; }
    QString shareIconName() const { return m_shareIconName; }
    int textFontSize() const { return m_textFontSize; }
    qreal contentSpacing() const { return m_contentSpacing; }
    velmora::components::LazyImage* lazyImage() const { return m_image; }
    NewsShareMenu* shareMenu() const { return m_shareMenu; }
    bool isHolding() const { return m_holdTimer.isActive(); }

    // ---- taps
    Q_INVOKABLE void homeImage_clickHandler();
    Q_INVOKABLE void additionalIcon_clickHandler();
    // Finger down on the picture, finger up (or the press taken away), and a tap (retries a failed picture).
    Q_INVOKABLE void lazyImageClass_mouseDownHandler();
    Q_INVOKABLE void lazyImageClass_mouseUpHandler();
    Q_INVOKABLE void lazyImageClass_clickHandler();
    void email_clickHandler();
    void facebook_clickHandler();
    void twitter_clickHandler();

    void stateChanged(const QString& oldState, const QString& newState, bool recursive) override;

signals:
    void dataChanged();

protected:
    QUrl layoutUrl() const override { return runtime::ui::moduleLayoutUrl("qor.views", "NewsDetails.ui.qml"); }
    void layoutReady() override;
    void creationCompleteHandler() override;
    void viewActivateHandler() override;
    void onDeactivated() override;

private:
    Q_DISABLE_COPY(NewsDetails)

    void holdTimer_timerHandler();
    void savePicture(bool commit);

    QPointer<velmora::components::LazyImage> m_image;
    QPointer<NewsShareMenu> m_shareMenu;
    QTimer m_holdTimer;
    bool m_held = false;
    QString m_description;
    QString m_homeIconName;
    QString m_shareIconName;
    int m_textFontSize = 0;
    qreal m_contentSpacing = 10;
};

} // namespace qor::views
