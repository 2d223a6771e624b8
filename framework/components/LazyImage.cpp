/*
 * Shows one picture at a time, taken from memory, from a file or from the network, and tracks the
 * progress as a state that the layout draws. Each new source passes through supersede, which
 * raises m_load; asynchronous steps carry the number they started with and give up when it no
 * longer matches. A source missing at one level falls through to the next, and failures that end a
 * load meet in fail(), which leaves the URL, group and folder in place for a retry. Sizes and
 * colours are worked out on demand from settings, global styles and the device class, with
 * lookChanged as the signal to read them again.
 */
#include "framework/components/LazyImage.h"

#include "framework/datastorage/DataManager.h"
#include "framework/datastorage/DataStorage.h"
#include "framework/utils/CacheManager.h"
#include "framework/utils/Utils.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/device/DeviceFacts.h"
#include "runtime/ui/StyleRegistry.h"

#include <QCoreApplication>
#include <QEvent>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>

namespace velmora::components {

namespace {

using velmora::utils::CacheManager;

const QString kGlobal = QStringLiteral("global");
constexpr qreal kDefaultBusyIndicatorWidth = 48;
const QColor kDefaultSpinnerColor(0x80, 0x80, 0x80);
const QColor kDefaultRefreshColor(0x55, 0x55, 0x55);

// The QPointer turns null when the manager is destroyed, so networkAccessManager() can notice that
// and make a new one.
QPointer<QNetworkAccessManager>& sharedManager()
{
    static QPointer<QNetworkAccessManager> manager;
    return manager;
}

// Every view alive, for abortLoadsInto (GUI thread only).
QSet<LazyImage*>& liveViews()
{
    static QSet<LazyImage*> views;
    return views;
}

QColor colorOf(const QVariant& value)
{
    if (!value.isValid())
        return {};
    if (value.metaType() == QMetaType::fromType<QColor>())
        return value.value<QColor>();
    // A numeric style is read as 0xRRGGBB, so 16711680 (0xff0000) gives opaque red. Digits held in
    // a string also convert to a number, hence the type check that sends strings to the
    // colour-name parser. Text that names no colour gives an invalid QColor, which callers take as
    // "use the next fallback".
    bool isNumber = false;
    const uint rgb = value.toUInt(&isNumber);
    if (isNumber && value.metaType() != QMetaType::fromType<QString>())
        return QColor::fromRgb(rgb);
    return QColor::fromString(value.toString().trimmed());
}

// Picture files and downloads are for web pictures only.
bool hasWebScheme(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

QVariant globalStyle(const char* name)
{
    return runtime::ui::StyleRegistry::instance().value(kGlobal, QString::fromLatin1(name));
}

} // namespace

LazyImage::LazyImage(QQuickItem* parent)
    : LayoutItem(parent)
{
    connect(&runtime::ui::StyleRegistry::instance(), &runtime::ui::StyleRegistry::changed, this,
            &LazyImage::lookChanged);
    setFillsParent(true);
    ensureLayout();
    liveViews().insert(this);
}

LazyImage::~LazyImage()
{
    liveViews().remove(this);
    abortDownload();
}

int LazyImage::abortLoadsInto(const QString& folder)
{
    // Views without a folder all hold an empty one, so an empty argument would otherwise end
    // unrelated loads. The match below is on the exact text: "Qor/Used" does not reach views
    // loading into "Qor/Used/".
    if (folder.isEmpty())
        return 0;
    int ended = 0;
    const auto views = liveViews();
    for (LazyImage* view : views) {
        if (view->m_folder == folder && view->isLoading()) {
            view->abandonLoad();
            ++ended;
        }
    }
    return ended;
}

// Ends the load but keeps m_url, m_group and m_folder, so a tap can start the same load again.
void LazyImage::abandonLoad()
{
    ++m_load; // a file read or decode still under way is dropped when it ends
    abortDownload();
    CacheManager::instance().cancelPending(bitmapImage());
    fail();
}

QUrl LazyImage::layoutUrl() const
{
    return runtime::ui::moduleLayoutUrl("com.velmora.components", "LazyImage.ui.qml");
}

void LazyImage::layoutReady()
{
    applySizes();
}

// ---- loading ----

quint64 LazyImage::supersede(const QString& url, const QString& group, const QString& folder)
{
    // The view's current picture; whatever an older call still does is dropped.
    m_url = url;
    m_group = group;
    m_folder = folder;
    // Raised before anything is aborted, so that a result arriving from here on already counts as
    // old. The caller hands the returned number to the steps it starts.
    const quint64 load = ++m_load;
    emit sourceChanged();
    abortDownload();
    CacheManager::instance().cancelPending(bitmapImage());
    setState(Empty); // leaves the failed state: the label hides and taps no longer retry
    return load;
}

void LazyImage::loadImage(const QString& url, const QString& group, const QString& folder, QEvent* event)
{
    if (event)
        event->accept(); // the retry's tap stops here: no row or list under the view sees it
    const quint64 load = supersede(url, group, folder);
    auto* element = bitmapImage();

    if (url.isEmpty()) {
        CacheManager::instance().clearPicture(element);
        return;
    }
    // Level 1: the memory group.
    if (CacheManager::instance().loadImageFromCache(url, element, group)) {
        setState(Showing);
        return;
    }
    // Level 2: the picture file.
    if (!pictureFilePath(folder, url).isNull() && !velmora::datastorage::DataStorage::fileCache().isEmpty()) {
        // The state stays Empty while the file is read and decoded; isLoading() therefore counts
        // Empty with a URL set as a load under way, and no spinner shows at this level.
        readPictureFile(load);
        return;
    }
    // Level 3: the network.
    getBitmapImageAsUrl();
}

void LazyImage::loadBytes(const runtime::amf::BytesPtr& bytes, const QString& group)
{
    // Clearing the URL makes isLoading() false for this view, so abortLoadsInto passes it by, and
    // clearing the folder rules out any file write.
    supersede({}, group, {});
    if (!bytes) {
        CacheManager::instance().clearPicture(bitmapImage());
        return;
    }
    CacheManager::instance().loadFromCache(bytes, bitmapImage(), group);
    setState(Showing);
}

void LazyImage::loadPicture(const velmora::utils::EmbeddedPicture& picture, const QString& group)
{
    supersede({}, group, {});
    CacheManager::instance().loadClassFromCache(picture, bitmapImage(), group);
    setState(picture.isNull() ? Empty : Showing);
}

void LazyImage::readPictureFile(quint64 load)
{
    using velmora::datastorage::DataManager;
    using velmora::datastorage::DataStorage;
    const QString path = pictureFilePath(m_folder, m_url);
    const auto bytes = runtime::amf::bytesOf(DataManager::instance().readData(DataStorage::fileCache(), path));
    if (!bytes || bytes->isEmpty()) {
        getBitmapImageAsUrl(); // missing, empty or not a byte array: not stored
        return;
    }
    CacheManager::instance().decode(*bytes, this, [this, load](const QImage& picture) {
        // The view may have been given another picture while this one was decoding. The check
        // comes first, because m_url and m_group used below would then belong to the newer load.
        if (load != m_load)
            return;
        if (picture.isNull()) {
            getBitmapImageAsUrl(); // a file that does not decode counts as missing
            return;
        }
        CacheManager::instance().addToCache(velmora::utils::CacheKey::url(m_url), picture, m_group);
        CacheManager::instance().showPicture(bitmapImage(), picture);
        setState(Showing);
    });
}

void LazyImage::getBitmapImageAsUrl()
{
    abortDownload();
    // Takes the current number without raising it: this continues the load that supersede began,
    // whether it comes straight from loadImage or after a file that could not be used.
    const quint64 load = m_load;
    CacheManager::instance().clearPicture(bitmapImage());
    if (!isDownloadable(m_url)) {
        fail();
        return;
    }
    setState(Downloading, true);
    QNetworkRequest request{QUrl(m_url)};
    // Redirects are followed unless they lead from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = networkAccessManager()->get(request);
    m_reply = reply;
    // The total is -1 while the length is unknown, and the spinner then stays until the download
    // ends. With a total of 2000, 1500 bytes keep it and 2000 hide it. The state remains
    // Downloading either way, so isLoading() is still true while isBusy() turns false.
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        // All bytes are in: the spinner hides, the picture is still to be decoded.
        if (reply == m_reply && total > 0 && received == total && m_spinnerShown)
            setState(Downloading, false);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, load] { downloadFinished(reply, load); });
    watchForStall(reply);
}

void LazyImage::watchForStall(QNetworkReply* reply)
{
    if (m_stallTimeout <= 0)
        return;
    m_stallTimer.setSingleShot(true);
    m_stallTimer.setInterval(m_stallTimeout);
    // Restarting the single-shot timer moves the limit along with the data: with a timeout of
    // 5000, bytes arriving after 4 s push the limit to 9 s. A slow download that keeps moving is
    // thus never cut off for its total length. Response headers count as movement too.
    const auto moved = [this, reply] {
        if (reply == m_reply)
            m_stallTimer.start();
    };
    connect(reply, &QNetworkReply::metaDataChanged, this, moved);
    connect(reply, &QNetworkReply::downloadProgress, this, moved);
    // Bound to the reply as well: the connection goes with it.
    connect(&m_stallTimer, &QTimer::timeout, reply, [this, reply] {
        if (reply == m_reply)
            downloadStalled();
    });
    m_stallTimer.start();
}

void LazyImage::stopStallWatch(QNetworkReply* reply)
{
    // Removes only the timeout connection made for this reply. The timer is shared by successive
    // downloads, so it is stopped only if the reply is still the current one; callers must
    // therefore call this before they clear m_reply.
    disconnect(&m_stallTimer, nullptr, reply, nullptr);
    if (reply == m_reply)
        m_stallTimer.stop();
}

void LazyImage::downloadStalled()
{
    abortDownload();
    fail();
}

void LazyImage::downloadFinished(QNetworkReply* reply, quint64 load)
{
    // Deletion is deferred because this runs inside the reply's own finished signal.
    reply->deleteLater();
    stopStallWatch(reply);
    if (reply != m_reply || load != m_load)
        return;
    m_reply = nullptr;
    if (reply->error() != QNetworkReply::NoError) {
        fail();
        return;
    }
    // The state stays Downloading until the decode ends. The raw bytes travel along with the
    // callback because the picture file stores them, not the decoded image.
    const QByteArray bytes = reply->readAll();
    CacheManager::instance().decode(
        bytes, this, [this, bytes, load](const QImage& picture) { showDownloaded(bytes, picture, load); });
}

void LazyImage::showDownloaded(const QByteArray& bytes, const QImage& picture, quint64 load)
{
    using velmora::datastorage::DataManager;
    using velmora::datastorage::DataStorage;
    if (load != m_load)
        return;
    if (picture.isNull()) {
        fail(); // not a picture: neither shown nor stored
        return;
    }
    // Memory and screen are served before the file is written, so the picture shows without
    // waiting for storage. Without a usable path or cache folder it lives in the memory group
    // only.
    CacheManager::instance().addToCache(velmora::utils::CacheKey::url(m_url), picture, m_group);
    CacheManager::instance().showPicture(bitmapImage(), picture);
    setState(Showing);
    const QString path = pictureFilePath(m_folder, m_url);
    if (!path.isNull() && !DataStorage::fileCache().isEmpty()) {
        // The bytes as received: they decoded to the picture just shown.
        DataManager::instance().writeData(DataStorage::fileCache(), path,
                                          runtime::amf::wrap(runtime::amf::BytesPtr::create(bytes)));
    }
}

void LazyImage::fail()
{
    // Set before setState, so that a stateChanged handler can already reach the label through
    // refreshLabel(). It is never reset: later loads hide the label by leaving the Failed state.
    m_refreshLabelMade = true;
    CacheManager::instance().clearPicture(bitmapImage());
    setState(Failed);
}

void LazyImage::retry_clickHandler()
{
    // Taps in any other state do nothing, so tapping a picture that is shown or still loading does
    // not start it over.
    if (!isFailed())
        return;
    QEvent tap(QEvent::MouseButtonRelease);
    // The arguments refer to the members themselves, so supersede assigns each to itself and the
    // source stays the same. The search starts again at the memory group, not at the network.
    loadImage(m_url, m_group, m_folder, &tap);
}

void LazyImage::abortDownload()
{
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply.data();
    // The order matters. The stall watch is stopped while m_reply still names this reply, and the
    // signals are disconnected before abort(), which emits finished at once and would otherwise
    // re-enter downloadFinished.
    stopStallWatch(reply);
    m_reply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
}

void LazyImage::setState(State state, bool spinnerShown)
{
    // The spinner flag is part of the comparison, since it can change while the state stays
    // Downloading. Replacing one shown picture with another still emits, because supersede passes
    // through Empty.
    if (m_state == state && m_spinnerShown == spinnerShown)
        return;
    m_state = state;
    m_spinnerShown = spinnerShown;
    emit stateChanged();
}

QImage LazyImage::picture() const
{
    return CacheManager::instance().picture(bitmapImage());
}

// ---- picture files and downloads ----

QString LazyImage::pictureFilePath(const QString& folder, const QString& url)
{
    if (folder.isEmpty() || url.isEmpty() || url.endsWith(QLatin1Char('/')))
        return {};
    if (folder.contains(QChar(0)) || url.contains(QChar(0)) || !hasWebScheme(QUrl(url)))
        return {};
    // Every "/" separates folder levels; an empty segment adds none.
    const QStringList folderSegments = folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QStringList segments = (folder + url).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const auto& segment : segments) {
        if (segment == QLatin1String(".") || segment == QLatin1String(".."))
            return {};
    }
    // Strictly inside the folder: the folder's own levels first, then at least the file.
    if (folderSegments.isEmpty() || segments.size() <= folderSegments.size() ||
        segments.mid(0, folderSegments.size()) != folderSegments)
        return {};
    return segments.join(QLatin1Char('/'));
}

bool LazyImage::isDownloadable(const QString& url)
{
    // Tolerant, as the records give addresses: a blank is sent encoded, not refused.
    const QUrl parsed(url, QUrl::TolerantMode);
    if (!parsed.isValid() || parsed.host().isEmpty())
        return false;
    if (!hasWebScheme(parsed))
        return false;
    // The path is decoded before it is split, so an encoded "/a/%2e%2e/b" is refused just like
    // "/a/../b".
    const QStringList segments = parsed.path(QUrl::FullyDecoded).split(QLatin1Char('/'));
    return !segments.contains(QStringLiteral(".")) && !segments.contains(QStringLiteral(".."));
}

QNetworkAccessManager* LazyImage::networkAccessManager()
{
    auto& manager = sharedManager();
    // The application object owns the manager made here, so it outlives single views and needs no
    // deletion by them.
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return manager;
}

void LazyImage::setNetworkAccessManager(QNetworkAccessManager* manager)
{
    // Takes no ownership and does not delete the manager it replaces. Null makes the next
    // networkAccessManager() call create a fresh one; downloads already running stay with the
    // manager that started them.
    sharedManager() = manager;
}

// ---- settings and look ----

void LazyImage::fitToParent(const QSizeF& parentSize)
{
    if (pictureMaxWidth() <= 0)
        setWidth(parentSize.width());
    setHeight(parentSize.height());
}

void LazyImage::applySizes()
{
    // A maximum width is the view's width; otherwise it keeps the size it was given.
    const qreal width = pictureMaxWidth();
    // With neither a maximum width nor a filled parent the width is left alone. Taking the
    // parent's width again matters when a maximum is removed, as the view would otherwise keep the
    // old limit.
    if (width > 0)
        setWidth(width);
    else if (QQuickItem* parent = filledParent())
        setWidth(parent->width());
    emit lookChanged();
}

void LazyImage::setMaxWidth(qreal width)
{
    // The comparison is relative, so against 0 only an exact 0 counts as equal; setting or
    // clearing a limit is always noticed.
    if (qFuzzyCompare(m_maxWidth, width))
        return;
    m_maxWidth = width;
    emit settingsChanged();
    applySizes();
}

void LazyImage::setMaxHeight(qreal height)
{
    if (qFuzzyCompare(m_maxHeight, height))
        return;
    m_maxHeight = height;
    emit settingsChanged();
    applySizes();
}

void LazyImage::setMaxWidth160(qreal width)
{
    if (qFuzzyCompare(m_maxWidth160, width))
        return;
    m_maxWidth160 = width;
    emit settingsChanged();
    applySizes();
}

void LazyImage::setMaxWidth400(qreal width)
{
    if (qFuzzyCompare(m_maxWidth400, width))
        return;
    m_maxWidth400 = width;
    emit settingsChanged();
    applySizes();
}

void LazyImage::setPhoneMaxHeight(qreal height)
{
    if (qFuzzyCompare(m_phoneMaxHeight, height))
        return;
    m_phoneMaxHeight = height;
    emit settingsChanged();
    applySizes();
}

void LazyImage::setHorizontalAlign(const QString& align)
{
    if (m_horizontalAlign == align)
        return;
    m_horizontalAlign = align;
    emit settingsChanged();
    // Alignment and colours do not affect the view's size, so these setters emit lookChanged
    // directly instead of going through applySizes.
    emit lookChanged();
}

void LazyImage::setBusyIndicatorSymbolColor(const QString& color)
{
    if (m_busyIndicatorSymbolColor == color)
        return;
    m_busyIndicatorSymbolColor = color;
    emit settingsChanged();
    emit lookChanged();
}

void LazyImage::setTapToRefreshColor(const QString& color)
{
    if (m_tapToRefreshColor == color)
        return;
    m_tapToRefreshColor = color;
    emit settingsChanged();
    emit lookChanged();
}

qreal LazyImage::spinnerSize() const
{
    bool ok = false;
    const qreal width = globalStyle("busyIndicatorWidth").toDouble(&ok);
    // The spinner is half the style's width: a style of 60 gives 30, and a missing, non-numeric or
    // non-positive one gives 48 / 2 = 24.
    return (ok && width > 0 ? width : kDefaultBusyIndicatorWidth) / 2;
}

QColor LazyImage::spinnerColor() const
{
    QColor color = colorOf(m_busyIndicatorSymbolColor.isEmpty() ? QVariant() : QVariant(m_busyIndicatorSymbolColor));
    // A setting that does not parse as a colour falls back just like an empty one: first to the
    // global style, then to the built-in grey.
    if (!color.isValid())
        color = colorOf(globalStyle("busyIndicatorSymbolColor"));
    return color.isValid() ? color : kDefaultSpinnerColor;
}

qreal LazyImage::pictureMaxWidth() const
{
    using velmora::views::ApplicationManager;
    qreal width = m_maxWidth;
    // On Android the two device classes have widths of their own.
    if (ApplicationManager::isAndroid()) {
        // A class width replaces the general one only when it is positive. With maxWidth 120 and
        // maxWidth160 80, a small Android screen gets 80; a dense one with maxWidth400 left at 0
        // keeps 120. A result of 0 means no limit.
        if (ApplicationManager::isSmallScreen() && m_maxWidth160 > 0)
            width = m_maxWidth160;
        else if (ApplicationManager::isDenseScreen() && m_maxWidth400 > 0)
            width = m_maxWidth400;
    }
    return width > 0 ? width : 0;
}

qreal LazyImage::pictureMaxHeight() const
{
    using velmora::views::ApplicationManager;
    // Unlike the class widths, the phone height applies on every platform, to whatever is not a
    // tablet.
    if (!ApplicationManager::isTablet() && m_phoneMaxHeight > 0)
        return m_phoneMaxHeight;
    return m_maxHeight > 0 ? m_maxHeight : 0;
}

int LazyImage::pictureAlignment() const
{
    if (m_horizontalAlign.compare(QLatin1String("left"), Qt::CaseInsensitive) == 0)
        return Qt::AlignLeft;
    if (m_horizontalAlign.compare(QLatin1String("right"), Qt::CaseInsensitive) == 0)
        return Qt::AlignRight;
    // Any other text, including "center" and unknown words, centres the picture.
    return Qt::AlignHCenter;
}

QColor LazyImage::refreshColor() const
{
    QColor color;
    if (m_tapToRefreshColor != QLatin1String("") && m_tapToRefreshColor != QLatin1String(" "))
        color = colorOf(QVariant(m_tapToRefreshColor));
    if (!color.isValid())
        color = colorOf(globalStyle("tapToRefreshColor"));
    return color.isValid() ? color : kDefaultRefreshColor;
}

int LazyImage::refreshFontSize() const
{
    // Computed at each read; registry changes emit lookChanged, which makes the layout's bindings
    // ask again.
    return velmora::utils::Utils::decrementFontSize(4);
}

} // namespace velmora::components
