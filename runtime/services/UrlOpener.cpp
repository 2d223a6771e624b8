/*
 * Checks links against a fixed list of schemes before anything is opened. open() passes the link
 * through acceptedUrl() and then calls either refused() or the opener's own openAccepted(), so the
 * desktop and the recording opener share the same check. instance() returns the installed opener
 * or makes the desktop one, and Override swaps it for a while.
 */
#include "runtime/services/UrlOpener.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace runtime::services {

namespace {

QPointer<UrlOpener>& installed()
{
    static QPointer<UrlOpener> opener;
    return opener;
}

} // namespace

UrlOpener::UrlOpener(QObject* parent)
    : QObject(parent)
{
}

UrlOpener::~UrlOpener() = default;

const QStringList& UrlOpener::allowedSchemes()
{
    static const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("tel"),
                                        QStringLiteral("sms"), QStringLiteral("mailto")};
    return schemes;
}

const QStringList& UrlOpener::webSchemes()
{
    static const QStringList schemes = {QStringLiteral("http"), QStringLiteral("https")};
    return schemes;
}

QUrl UrlOpener::acceptedUrl(const QString& link, const QStringList& schemes)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.isRelative())
        return {};
    const QString scheme = url.scheme().toLower();
    // Both lists must hold the scheme, so a caller can narrow the choice but not widen it: with
    // webSchemes(), "tel:1234" is refused.
    if (!allowedSchemes().contains(scheme) || !schemes.contains(scheme, Qt::CaseInsensitive))
        return {};
    if (webSchemes().contains(scheme) && url.host().isEmpty())
        return {};
    // Other links need a path ("tel:1234"); a text message may carry only its body ("sms:?body=...").
    const bool bodyOnlyMessage = scheme == QLatin1String("sms") && !url.query().isEmpty();
    // "mailto:?subject=x" has an empty path and is refused, while "sms:?body=hi" passes because
    // its query is not empty.
    if (!webSchemes().contains(scheme) && url.path().isEmpty() && !bodyOnlyMessage)
        return {};
    return url;
}

QUrl UrlOpener::telUrl(const QString& number)
{
    // For example "+1 (23) 4#5" becomes "+1234%235": the blanks and brackets are dropped and the
    // "#" is encoded.
    QString dialable;
    bool digits = false;
    for (const QChar c : number) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            dialable.append(c);
            digits = true;
        } else if (c == QLatin1Char('*')) {
            dialable.append(c);
        } else if (c == QLatin1Char('#')) {
            // A bare "#" would start the URL's fragment and cut the number short there.
            dialable.append(QStringLiteral("%23"));
        } else if (c == QLatin1Char('+') && dialable.isEmpty()) {
            // The test looks at what was kept so far, so "(+12" keeps its plus, while in "1+2" it
            // is dropped.
            dialable.append(c);
        }
    }
    // "*" and "#" alone do not make a number.
    if (!digits)
        return {};
    return QUrl(QStringLiteral("tel:") + dialable, QUrl::StrictMode);
}

bool UrlOpener::open(const QString& link, const QString& window, const QStringList& schemes)
{
    const QUrl url = acceptedUrl(link, schemes);
    if (!url.isValid()) {
        refused(link);
        return false;
    }
    return openAccepted(url, window);
}

UrlOpener* UrlOpener::instance()
{
    auto& opener = installed();
    if (!opener)
        opener = new DesktopUrlOpener(QCoreApplication::instance());
    return opener;
}

UrlOpener::Override::Override(UrlOpener* opener)
    : m_previous(installed())
{
    // The opener is held by a QPointer: if it is deleted while installed, instance() goes back to
    // making a desktop opener.
    installed() = opener;
}

UrlOpener::Override::~Override()
{
    installed() = m_previous;
}

DesktopUrlOpener::DesktopUrlOpener(QObject* parent)
    : UrlOpener(parent)
{
}

DesktopUrlOpener::~DesktopUrlOpener() = default;

bool DesktopUrlOpener::openAccepted(const QUrl& url, const QString& window)
{
    Q_UNUSED(window);
    return QDesktopServices::openUrl(url);
}

RecordingUrlOpener::RecordingUrlOpener(QObject* parent)
    : UrlOpener(parent)
{
}

RecordingUrlOpener::~RecordingUrlOpener() = default;

void RecordingUrlOpener::clear()
{
    m_opened.clear();
    m_refused.clear();
}

bool RecordingUrlOpener::openAccepted(const QUrl& url, const QString& window)
{
    m_opened.append({url, window});
    return true;
}

} // namespace runtime::services
