#pragma once

// Opens links outside the app: web pages in the browser, "tel:" numbers in the dialler, "sms:" in the messages
// app, "mailto:" in the mail app. Only those five schemes are ever handed on; any other link (javascript:, file:,
// data:, an app's own scheme, a text that is no URL) is refused and nothing happens.
//
//   auto* opener = runtime::services::UrlOpener::instance();          // QDesktopServices unless replaced
//   opener->open(entry.facebookUrl);                                  // any of the five schemes
//   opener->open(site, QStringLiteral("_self"), UrlOpener::webSchemes()); // web pages only, same browser window
//
// Tests install a RecordingUrlOpener for the life of a UrlOpener::Override and read what was opened and refused.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace runtime::services {

class UrlOpener : public QObject {
    Q_OBJECT
public:
    explicit UrlOpener(QObject* parent = nullptr);
    ~UrlOpener() override;

    // "http", "https", "tel", "sms", "mailto": every scheme the app may open.
    static const QStringList& allowedSchemes();
    // "http", "https".
    static const QStringList& webSchemes();
    // The link as a URL when it is well formed and its scheme is one of `schemes` (and one of allowedSchemes());
    // web links also need a host. An invalid URL otherwise.
    static QUrl acceptedUrl(const QString& link, const QStringList& schemes = allowedSchemes());
    static bool isAllowed(const QString& link, const QStringList& schemes = allowedSchemes())
    {
        return acceptedUrl(link, schemes).isValid();
    }

    // The "tel:" link of a telephone number as records and settings write it: only its dialable characters
    // (digits, "*", "#" and a "+" in front; blanks, dashes, brackets, letters and the rest are left out). An
    // invalid URL when no digit is left.
    static QUrl telUrl(const QString& number);

    // Hands the link to the system when acceptedUrl() takes it; `window` names the browser window ("_self",
    // "_blank"; empty for the system's choice). True when the link was handed on, false when refused.
    bool open(const QString& link, const QString& window = {}, const QStringList& schemes = allowedSchemes());

    // The opener in use: the installed one, else the system one (made at the first call).
    static UrlOpener* instance();

    // Installs `opener` (not owned) while the override lives; the previous one comes back after it.
    class Override {
    public:
        explicit Override(UrlOpener* opener);
        ~Override();
        Q_DISABLE_COPY(Override)

    private:
        QPointer<UrlOpener> m_previous;
    };

protected:
    // Opens an accepted URL; true when the system took it.
    virtual bool openAccepted(const QUrl& url, const QString& window) = 0;
    // A link that was not opened.
    virtual void refused(const QString& link) { Q_UNUSED(link); }

private:
    Q_DISABLE_COPY(UrlOpener)
};

// The system's opener (QDesktopServices). The window name has no meaning there and is not used.
class DesktopUrlOpener final : public UrlOpener {
    Q_OBJECT
public:
    explicit DesktopUrlOpener(QObject* parent = nullptr);
    ~DesktopUrlOpener() override;

protected:
    bool openAccepted(const QUrl& url, const QString& window) override;
};

// An opener that opens nothing and keeps every request, for tests.
class RecordingUrlOpener final : public UrlOpener {
    Q_OBJECT
public:
    struct Request {
        QUrl url;
        QString window;
    };

    explicit RecordingUrlOpener(QObject* parent = nullptr);
    ~RecordingUrlOpener() override;

    const QList<Request>& opened() const { return m_opened; }
    const QStringList& refusedLinks() const { return m_refused; }
    void clear();

protected:
    bool openAccepted(const QUrl& url, const QString& window) override;
    void refused(const QString& link) override { m_refused.append(link); }

private:
    QList<Request> m_opened;
    QStringList m_refused;
};

} // namespace runtime::services
