#pragma once

// The picture view of list rows and detail screens for URL pictures. It looks for the picture in its memory group
// (CacheManager), then in a picture file under the cache folder, then downloads it with a small spinner; a failed
// download shows "Tap To Refresh", and a tap on the view retries.
//
//   auto* image = new LazyImage(child("imageHolder"));    // fills its holder (a maximum width sets its width)
//   image->setMaxWidth(120);
//   image->loadImage(news->picture(), QStringLiteral("_News"), QStringLiteral("Qor/News/"));
//   image->loadBytes(item->icon(), QStringLiteral("_ShowroomItemRenderer"));     // a record's picture bytes
//   image->loadPicture(AssetsModel::usedCarImage());                             // an embedded picture
//   image->picture();                                      // what it shows, for the full-size view or saving
//
// Picture files: the file under DataStorage::fileCache() whose relative path is the folder immediately followed by
// the picture's whole URL text ("Qor/News/" + "http://host:8080/p/a.png"), holding one AMF 3 byte array with the
// downloaded bytes. A URL whose file path would not lie strictly inside the folder (a "." or ".." segment, a
// trailing "/") is never read or written there; only http and https URLs without "." or ".." path segments are
// downloaded; a file that does not decode counts as missing; a download that is not a picture is neither shown
// nor stored. A newer loadImage replaces the older one: its download is aborted and its late results are dropped.
// Downloads go through one shared QNetworkAccessManager and are aborted when the view is destroyed. A download with
// no byte arriving for stallTimeout() milliseconds (the build setting QOR_CALL_STALL_MS unless set) is aborted and
// fails like any other: "Tap To Refresh".
//
// A screen that deletes a picture folder first ends the loads into it, so that nothing is written there afterwards:
//
//   LazyImage::abortLoadsInto(QStringLiteral("Qor/Used/"));
//   DataManager::instance().deleteData(DataStorage::fileCache(), QStringLiteral("Qor/Used/"));

#include "framework/utils/EmbeddedPicture.h"
#include "runtime/amf/Value.h"
#include "runtime/ui/LayoutItem.h"

#include "BuildSettings.h"

#include <QColor>
#include <QImage>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

class QEvent;
class QNetworkReply;

namespace velmora::components {

class LazyImage : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the rows and screens that show a picture.")
    Q_PROPERTY(QString url READ url NOTIFY sourceChanged)
    Q_PROPERTY(QString group READ group NOTIFY sourceChanged)
    Q_PROPERTY(QString folder READ folder NOTIFY sourceChanged)
    Q_PROPERTY(State state READ state NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ isBusy NOTIFY stateChanged)
    Q_PROPERTY(bool failed READ isFailed NOTIFY stateChanged)
    // Settings of the screens' layouts.
    Q_PROPERTY(qreal maxWidth READ maxWidth WRITE setMaxWidth NOTIFY settingsChanged)
    Q_PROPERTY(qreal maxHeight READ maxHeight WRITE setMaxHeight NOTIFY settingsChanged)
    Q_PROPERTY(qreal maxWidth160 READ maxWidth160 WRITE setMaxWidth160 NOTIFY settingsChanged)
    Q_PROPERTY(qreal maxWidth400 READ maxWidth400 WRITE setMaxWidth400 NOTIFY settingsChanged)
    Q_PROPERTY(qreal phoneMaxHeight READ phoneMaxHeight WRITE setPhoneMaxHeight NOTIFY settingsChanged)
    Q_PROPERTY(QString horizontalAlign READ horizontalAlign WRITE setHorizontalAlign NOTIFY settingsChanged)
    Q_PROPERTY(QString busyIndicatorSymbolColor READ busyIndicatorSymbolColor WRITE setBusyIndicatorSymbolColor NOTIFY
                   settingsChanged)
    Q_PROPERTY(QString tapToRefreshColor READ tapToRefreshColor WRITE setTapToRefreshColor NOTIFY settingsChanged)
    // What the layout draws (worked out from the settings, the styles and the device).
    Q_PROPERTY(qreal spinnerSize READ spinnerSize NOTIFY lookChanged)
    Q_PROPERTY(QColor spinnerColor READ spinnerColor NOTIFY lookChanged)
    Q_PROPERTY(qreal pictureMaxWidth READ pictureMaxWidth NOTIFY lookChanged)
    Q_PROPERTY(qreal pictureMaxHeight READ pictureMaxHeight NOTIFY lookChanged)
    Q_PROPERTY(int pictureAlignment READ pictureAlignment NOTIFY lookChanged)
    Q_PROPERTY(QColor refreshColor READ refreshColor NOTIFY lookChanged)
    Q_PROPERTY(int refreshFontSize READ refreshFontSize NOTIFY lookChanged)
public:
    enum State { Empty, Showing, Downloading, Failed };
    Q_ENUM(State)

    static inline const QString RefreshText = QStringLiteral("Tap To Refresh");

    explicit LazyImage(QQuickItem* parent = nullptr);
    ~LazyImage() override;

    // Shows the URL's picture: from the group, else from the picture file (folder given), else downloaded. The
    // group null is "_Global"; the folder null reads and writes no file. `event` is the retry's tap (null when a
    // screen calls it): it is accepted, so nothing under the view sees it.
    void loadImage(const QString& url, const QString& group = {}, const QString& folder = {}, QEvent* event = nullptr);
    // Shows picture bytes (a record's icon) or an embedded picture through the group instead of a URL picture:
    // any URL load still running is dropped, and a failed view leaves its failed state. Rows that show either
    // kind of picture in one view use these rather than CacheManager on bitmapImage(), so a late download of an
    // earlier URL never replaces them.
    void loadBytes(const runtime::amf::BytesPtr& bytes, const QString& group = {});
    void loadPicture(const velmora::utils::EmbeddedPicture& picture, const QString& group = {});
    // Ends every load still running in the views whose picture folder is `folder`: downloads are aborted, results
    // still to come are dropped, nothing is shown, cached or written, and those views show "Tap To Refresh".
    // Answers how many loads were ended.
    static int abortLoadsInto(const QString& folder);
    // Whether a loadImage is still under way (reading its file, downloading or decoding).
    bool isLoading() const { return !m_url.isEmpty() && (m_state == Downloading || m_state == Empty); }

    // Starts the download of the current URL (the third level of loadImage).
    void getBitmapImageAsUrl();
    // The tap on a failed view: loadImage again with the same URL, group and folder.
    Q_INVOKABLE void retry_clickHandler();

    QString url() const { return m_url; }
    QString group() const { return m_group; }
    QString folder() const { return m_folder; }
    State state() const { return m_state; }
    bool isBusy() const { return m_state == Downloading && m_spinnerShown; }
    bool isFailed() const { return m_state == Failed; }
    // Whether the view keeps the size of its parent item (the default); a maximum width sets the width anyway.
    bool fillsParent() const { return LayoutItem::fillsParent(); }
    void setFillsParent(bool fills) { LayoutItem::setFillsParent(fills); }

    // Whether a tap retries (the failed state).
    bool hasLabelFunction() const { return isFailed(); }

    QQuickItem* bitmapImage() const { return child(QStringLiteral("bitmapImage")); }
    QQuickItem* busyIndicator() const { return child(QStringLiteral("busyIndicator")); }
    // The "Tap To Refresh" label; null until the first failed download.
    QQuickItem* refreshLabel() const { return m_refreshLabelMade ? child(QStringLiteral("refreshLabel")) : nullptr; }
    // The picture shown (null when none).
    QImage picture() const;

    qreal maxWidth() const { return m_maxWidth; }
    void setMaxWidth(qreal width);
    qreal maxHeight() const { return m_maxHeight; }
    void setMaxHeight(qreal height);
    qreal maxWidth160() const { return m_maxWidth160; }
    void setMaxWidth160(qreal width);
    qreal maxWidth400() const { return m_maxWidth400; }
    void setMaxWidth400(qreal width);
    qreal phoneMaxHeight() const { return m_phoneMaxHeight; }
    void setPhoneMaxHeight(qreal height);
    // "left", "center" or "right"; empty for the centre.
    QString horizontalAlign() const { return m_horizontalAlign; }
    void setHorizontalAlign(const QString& align);
    // Colour texts ("#ff0000"); empty for the style of the same name.
    QString busyIndicatorSymbolColor() const { return m_busyIndicatorSymbolColor; }
    void setBusyIndicatorSymbolColor(const QString& color);
    QString tapToRefreshColor() const { return m_tapToRefreshColor; }
    void setTapToRefreshColor(const QString& color);

    qreal spinnerSize() const;
    QColor spinnerColor() const;
    qreal pictureMaxWidth() const;
    qreal pictureMaxHeight() const;
    int pictureAlignment() const;
    QColor refreshColor() const;
    int refreshFontSize() const;

    // The picture file's path under the cache folder, or a null text when this URL may have no file there.
    static QString pictureFilePath(const QString& folder, const QString& url);
    // Whether the URL may be downloaded: http or https, with a host and no "." or ".." path segment.
    static bool isDownloadable(const QString& url);

    // The one network access manager of every view (made at first use); tests may put another in.
    static QNetworkAccessManager* networkAccessManager();
    static void setNetworkAccessManager(QNetworkAccessManager* manager);

    // How long a download may go without a byte arriving, in milliseconds (0 or less: no limit); applies to
    // downloads started afterwards.
    int stallTimeout() const { return m_stallTimeout; }
    void setStallTimeout(int milliseconds) { m_stallTimeout = milliseconds; }

signals:
    void sourceChanged();
    void stateChanged();
    void settingsChanged();
    void lookChanged();

protected:
    QUrl layoutUrl() const override;
    void layoutReady() override;
    // Takes the parent's height, and its width unless a maximum width sets it.
    void fitToParent(const QSizeF& parentSize) override;

private:
    Q_DISABLE_COPY(LazyImage)
    void setState(State state, bool spinnerShown = false);
    quint64 supersede(const QString& url, const QString& group, const QString& folder);
    void abortDownload();
    void watchForStall(QNetworkReply* reply);
    void stopStallWatch(QNetworkReply* reply);
    void downloadStalled();
    void readPictureFile(quint64 load);
    void downloadFinished(QNetworkReply* reply, quint64 load);
    void showDownloaded(const QByteArray& bytes, const QImage& picture, quint64 load);
    void fail();
    void abandonLoad();
    void applySizes();

    QString m_url;
    QString m_group;
    QString m_folder;
    State m_state = Empty;
    bool m_spinnerShown = false;
    bool m_refreshLabelMade = false;
    quint64 m_load = 0; // the current loadImage; older ones' results are dropped
    QPointer<QNetworkReply> m_reply;
    int m_stallTimeout = buildsettings::callStallMs;
    QTimer m_stallTimer; // runs while m_reply downloads; every byte that arrives restarts it

    qreal m_maxWidth = 0;
    qreal m_maxHeight = 0;
    qreal m_maxWidth160 = 0;
    qreal m_maxWidth400 = 0;
    qreal m_phoneMaxHeight = 0;
    QString m_horizontalAlign;
    QString m_busyIndicatorSymbolColor;
    QString m_tapToRefreshColor;
};

} // namespace velmora::components
