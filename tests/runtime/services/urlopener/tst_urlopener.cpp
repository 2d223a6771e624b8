// Which links leave the app: only http, https, tel, sms and mailto, well formed; a caller may narrow that to web
// pages. The recording opener stands in for the system's browser, dialler and mail apps.

#include "runtime/services/UrlOpener.h"

#include <QTest>

using runtime::services::RecordingUrlOpener;
using runtime::services::UrlOpener;

class TestUrlOpener : public QObject {
    Q_OBJECT

private slots:
    void schemes_data();
    void schemes();
    void webPagesOnly_data();
    void webPagesOnly();
    void overrideComesBack();
};

void TestUrlOpener::schemes_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https page") << "https://www.example.com/page?q=1" << true;
    QTest::newRow("http page") << "http://example.com" << true;
    // The case of the scheme makes no difference, neither here nor for the capitalised script link
    // further down, which stays refused.
    QTest::newRow("scheme in capitals") << "HTTPS://example.com/" << true;
    QTest::newRow("blanks around") << "  https://example.com/  " << true;
    QTest::newRow("telephone") << "tel:+9611400100" << true;
    QTest::newRow("text message") << "sms:+9611400100" << true;
    // An sms link needs a number or a body: this one has only the body, the next one has neither.
    QTest::newRow("text message with a body only") << "sms:?body=Hello%20there" << true;
    QTest::newRow("text message without number or body") << "sms:?" << false;
    QTest::newRow("mail") << "mailto:feedback@qor.example?subject=Hi" << true;
    QTest::newRow("script") << "javascript:alert(document.cookie)" << false;
    QTest::newRow("script in capitals") << "JavaScript:alert(1)" << false;
    QTest::newRow("local file") << "file:///etc/passwd" << false;
    QTest::newRow("data") << "data:text/html,<script>alert(1)</script>" << false;
    QTest::newRow("ftp") << "ftp://example.com/file" << false;
    QTest::newRow("app scheme") << "intent://scan/#Intent;scheme=zxing;end" << false;
    QTest::newRow("relative") << "/etc/passwd" << false;
    // A web link must have a host; the third slash starts the path straight away and leaves the
    // host empty.
    QTest::newRow("web link without host") << "https:///path" << false;
    QTest::newRow("empty telephone") << "tel:" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("null") << QString() << false;
    // Trimming takes blanks off the ends only, so the one inside the host remains and the link is
    // refused.
    QTest::newRow("malformed") << "https://exa mple.com/" << false;
}

// Each link goes through both open() and the static isAllowed(), which must agree, and must then
// stand in exactly one of the recorder's two lists.
void TestUrlOpener::schemes()
{
    QFETCH(QString, link);
    QFETCH(bool, opened);
    RecordingUrlOpener opener;
    QCOMPARE(opener.open(link), opened);
    QCOMPARE(UrlOpener::isAllowed(link), opened);
    if (opened) {
        QCOMPARE(opener.opened().size(), 1);
        QCOMPARE(opener.opened()[0].url, QUrl(link.trimmed()));
        QVERIFY(opener.refusedLinks().isEmpty());
    } else {
        QVERIFY(opener.opened().isEmpty());
        // A refused link is kept as the string that came in. For the null row this also holds, as
        // a null and an empty QString compare equal.
        QCOMPARE(opener.refusedLinks(), QStringList({link}));
    }
}

void TestUrlOpener::webPagesOnly_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://twitter.com/Strada" << true;
    QTest::newRow("http") << "http://facebook.example/strada" << true;
    QTest::newRow("mail") << "mailto:someone@example.com" << false;
    QTest::newRow("telephone") << "tel:1234" << false;
    QTest::newRow("script") << "javascript:void(0)" << false;
}

void TestUrlOpener::webPagesOnly()
{
    QFETCH(QString, link);
    QFETCH(bool, opened);
    RecordingUrlOpener opener;
    // Mail and telephone links pass the default list in schemes(), so here it is the webSchemes()
    // argument that turns them away. The window name must reach the recorder unchanged.
    QCOMPARE(opener.open(link, QStringLiteral("_self"), UrlOpener::webSchemes()), opened);
    QCOMPARE(opener.opened().size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(opener.opened()[0].window, QStringLiteral("_self"));
    // A narrower list never widens the allowed schemes.
    QVERIFY(!UrlOpener::isAllowed(QStringLiteral("file:///tmp/x"), {QStringLiteral("file")}));
}

// Overrides nest: each one puts its opener in place for its own scope and brings back the one
// before it when the scope ends, which is why the openers are declared ahead of the overrides that
// point to them.
void TestUrlOpener::overrideComesBack()
{
    UrlOpener* system = UrlOpener::instance();
    QVERIFY(system);
    RecordingUrlOpener outer;
    {
        UrlOpener::Override first(&outer);
        QCOMPARE(UrlOpener::instance(), &outer);
        RecordingUrlOpener inner;
        {
            UrlOpener::Override second(&inner);
            UrlOpener::instance()->open(QStringLiteral("https://example.com"));
        }
        // Only the innermost opener got the link; the check on outer at the end shows that nothing
        // was passed on to it.
        QCOMPARE(inner.opened().size(), 1);
        QCOMPARE(UrlOpener::instance(), &outer);
    }
    QVERIFY(outer.opened().isEmpty());
    QCOMPARE(UrlOpener::instance(), system);
}

QTEST_MAIN(TestUrlOpener)
#include "tst_urlopener.moc"
