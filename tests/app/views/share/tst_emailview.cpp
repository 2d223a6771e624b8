// The e-mail screen against the sample server in an offscreen window: the footer texts, the form and the
// preview below it, sending and failing to send, leaving while a send waits, and a preview that loads nothing
// and opens its links outside.

#include "app/beans/CustomerDataBean.h"
#include "app/model/DataModel.h"
#include "app/views/EmailData.h"
#include "app/views/EmailView.h"
#include "framework/components/BusyIndicatorSkin.h"
#include "framework/components/PopUpForm.h"
#include "framework/components/VLTextInput.h"
#include "framework/model/ServicesModel.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/services/UrlOpener.h"
#include "runtime/ui/ActionBar.h"
#include "runtime/ui/OverlayLayer.h"
#include "runtime/ui/StyleRegistry.h"
#include "tests/support/ServerScreenFixture.h"

#include <BuildSettings.h>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTextDocument>

#include <memory>

using qor::beans::CustomerDataBean;
using qor::model::DataModel;
using qor::testsupport::Times;
using qor::views::EmailData;
using qor::views::EmailView;
using runtime::services::RecordingUrlOpener;
using runtime::services::UrlOpener;
using runtime::ui::ViewClass;
using velmora::components::VLTextInput;
using velmora::model::ServicesModel;

namespace {

// The screen at the bottom of the stack; a finished send must leave it as the sole entry.
const QString kFirstScreen = QStringLiteral("FirstScreen");
const QString kSendEmail = QStringLiteral("sendEmail");
// The order matters: inputTexts() returns the texts in this order, the expected lists are compared
// by position, and the first four arguments of the send call follow it too.
const QStringList kInputs = {"fromTextInput", "toTextInput", "cCTextInput", "subjectTextInput"};

// Counts the HTTP requests that reach it, by path; answers each with a small picture.
class HitCounter : public QTcpServer {
public:
    // Port 0 lets the system pick a free port, so base() has to ask for the real number through
    // serverPort(). A failed listen shows up through isListening().
    HitCounter() { listen(QHostAddress::LocalHost, 0); }
    // The requested paths in order of arrival, repeats included, as a second fetch of the same
    // picture counts as another hit.
    QStringList paths;
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(serverPort()); }
    int hits(const QString& prefix) const
    {
        // Counting by prefix lets one counter serve two bodies: "/preview/css.png" counts for
        // "/preview/" and not for "/control/", while "/" matches every path.
        return int(std::count_if(paths.cbegin(), paths.cend(), [&](const QString& p) { return p.startsWith(prefix); }));
    }

protected:
    void incomingConnection(qintptr descriptor) override
    {
        // Taking over the descriptor here means that no connection is queued in the server. The
        // socket is a child of the counter, so one still open at the end of a test goes with it.
        auto* socket = new QTcpSocket(this);
        socket->setSocketDescriptor(descriptor);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
            const QByteArray head = socket->readAll();
            // The path is the second word of the request line: "GET /control/second.png HTTP/1.1"
            // gives "/control/second.png".
            const QList<QByteArray> words = head.left(head.indexOf('\n')).split(' ');
            if (words.size() > 1)
                paths.append(QString::fromLatin1(words.at(1)));
            // The answer is an empty 404. What counts is that the request came, so the path is
            // noted before anything is written back.
            socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
            socket->disconnectFromHost();
        });
        // Frees each socket as soon as its connection ends instead of keeping it until the counter
        // is destroyed.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
};

// A body that asks for everything rich text can fetch, under the path prefix `prefix` of the counter.
QString fetchingBody(const QString& base, const QString& prefix)
{
    const QString at = base + prefix;
    // Addresses sit in a stylesheet link, a CSS rule, background attributes and img tags, with one
    // picture named twice. The words Before, after, cell and End mark text that has to survive,
    // whereas SCRIPTED may not show up in any form.
    return QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"%1style.css\">"
                          "<style>p { background-image: url(%1css.png); }</style></head>"
                          "<body background=\"%1body.png\"><p>Before<img src=\"%1picture.png\" width=20 height=20>"
                          "<img src=\"%1second.png\"><img src=\"%1second.png\">after</p>"
                          "<table background=\"%1table.png\"><tr><td background=\"%1cell.png\">cell</td></tr></table>"
                          "<script>document.write('SCRIPTED')</script><p>End</p></body></html>")
        .arg(at);
}

QString plainText(const QString& html)
{
    // Parsing the HTML, rather than searching its source, gives the text a reader would see: tags
    // are gone and entities are decoded, so "&lt;b&gt;" comes back as "<b>".
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

} // namespace

// Qt Test runs init() and cleanup() around each data row, so every row gets screens of its own.
// The fixture supplies the harness m_h and the scripted server m_server, and a test drives the
// form through openEmail() and type().
class EmailViewTest : public QObject, protected qor::testsupport::ServerScreenFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void footers_data();
    void footers();
    void opening_data();
    void opening();
    void previewBelowTheForm();
    void sendGoesToTheServer();
    void failedSendKeepsTheInputs_data();
    void failedSendKeepsTheInputs();
    void leavingWhileSendingLeavesNothing_data();
    void leavingWhileSendingLeavesNothing();
    void previewLoadsNothing();
    void recordTextShowsAsText();
    void linksOpenOutside_data();
    void linksOpenOutside();

private:
    EmailView* openEmail(const QVariant& data);
    bool type(const QString& field, const QString& text);
    QStringList inputTexts() const;
    QQuickItem* previewText() const;

    // The view belongs to the screens, not to the test. This guarded pointer turns null when the
    // view is destroyed, which lets the helpers cope with a closed screen and lets a test wait for
    // the deletion.
    QPointer<EmailView> m_email;
};

void EmailViewTest::initTestCase()
{
    // Set once for the whole run, before init() sets up the first screens, so that the sizes
    // measured below rest on a known font size.
    runtime::ui::StyleRegistry::instance().setValue(QStringLiteral("global"), QStringLiteral("fontSize"), 20);
}

void EmailViewTest::init()
{
    QVERIFY(setUpScreens());
}

void EmailViewTest::cleanup()
{
    // Runs after a failed row as well, since a failing QVERIFY merely returns from the test
    // function.
    tearDownScreens();
}

EmailView* EmailViewTest::openEmail(const QVariant& data)
{
    // The cast yields null if the pushed screen is not an EmailView, so wrapping the call in
    // QVERIFY is enough to stop a test before it uses m_email.
    m_email = qobject_cast<EmailView*>(m_h->push(ViewClass::named(QStringLiteral("EmailView")), data));
    m_h->settle();
    return m_email;
}

bool EmailViewTest::type(const QString& field, const QString& text)
{
    return typeIn(m_email, field, text);
}

QStringList EmailViewTest::inputTexts() const
{
    // The result has four entries even without a view, all empty in that case, so a comparison
    // fails cleanly instead of crashing.
    QStringList texts;
    for (const QString& name : kInputs)
        texts.append(m_email ? m_email->inputText(name) : QString());
    return texts;
}

QQuickItem* EmailViewTest::previewText() const
{
    // Null when the view is gone or has no such child; callers check it before they measure or
    // tap.
    return m_email ? m_email->child(QStringLiteral("preview")) : nullptr;
}

// ---- footers

void EmailViewTest::footers_data()
{
    QTest::addColumn<QString>("footer");
    QTest::addColumn<QString>("expected");
    const QString branches = QString::fromUtf8(buildsettings::footerBranches);
    const QString site = QString::fromUtf8(buildsettings::footerWebsite);
    // The markup is spelled out in full, with just the branches and the website taken from the
    // build settings, so a changed tag or space in the footer fails here. The two variants differ
    // in their leading breaks, their font sizes and the closing body and html tags.
    QTest::newRow("common") << EmailData::footer()
                            << "<br><br><font size=2>Sent from QOR Application<br>Qorvane sal</font><br><br>"
                               "<font color=grey size=1>" +
                                   branches + "</font><br><font size=1>Website: " + site +
                                   "  </font><br><br><font color=green size=1> Think of the environment; please "
                                   "don't print this e-mail unless you really need to.</font>";
    QTest::newRow("comparison") << EmailData::comparisonFooter()
                                << "<br><br><br><br>Sent from QOR Application<br>Qorvane sal</font><br><br>"
                                   "<font color=grey>" +
                                       branches + "</font><br><font size=1>Website: " + site +
                                       "  </font><br><br><font color=green> Think of the environment; please "
                                       "don't print this e-mail unless you really need to.</font></body></html>";
}

void EmailViewTest::footers()
{
    QFETCH(QString, footer);
    QFETCH(QString, expected);
    QCOMPARE(footer, expected);
    // The comparison above would also pass with empty settings on both sides, hence the separate
    // checks that there is something to print. The website is printed after "Website: " as a bare
    // host, without a scheme.
    QVERIFY(!EmailData::branches().isEmpty());
    QVERIFY(!EmailData::website().isEmpty());
    QVERIFY(!EmailData::website().contains(QStringLiteral("://")));
}

// ---- opening

void EmailViewTest::opening_data()
{
    QTest::addColumn<QString>("customerEmail"); // empty: nobody logged in
    QTest::addColumn<bool>("asMap");            // the data as a plain map rather than an EmailData
    QTest::newRow("no customer") << QString() << false;
    QTest::newRow("customer") << "rima@qor.example" << false;
    QTest::newRow("customer, map data") << "rima@qor.example" << true;
}

void EmailViewTest::opening()
{
    QFETCH(QString, customerEmail);
    QFETCH(bool, asMap);
    // Without a customer the sender input has to start empty. The customer is set before the view
    // opens, because the input is expected to hold the address from the start.
    if (!customerEmail.isEmpty()) {
        auto customer = QSharedPointer<CustomerDataBean>::create();
        customer->setEmail(customerEmail);
        DataModel::instance().setCustomer(customer);
    }
    const QString body = "<p>Hello</p>" + EmailData::footer();
    // Both forms must open the same screen. The map carries an additional key, "x", which must not
    // disturb the subject or the content.
    const QVariant data = asMap ? QVariant(QVariantMap{{"subject", "The subject"}, {"content", body}, {"x", 1}})
                                : EmailData{QStringLiteral("The subject"), body}.toVariant();
    QVERIFY(openEmail(data));
    QCOMPARE(m_email->title(), QStringLiteral("SEND EMAIL"));
    // The sender comes from the customer and the subject from the data; the two recipient inputs
    // start empty.
    QCOMPARE(inputTexts(), (QStringList{customerEmail, "", "", "The subject"}));
    // The view keeps two versions of the body: emailData().content stays exactly as passed in,
    // while previewHtml() is what the preview item displays.
    QCOMPARE(m_email->emailData().content, body);
    QVERIFY(plainText(m_email->previewHtml()).contains(QStringLiteral("Sent from QOR Application")));
    QCOMPARE(previewText()->property("text").toString(), m_email->previewHtml());
    // A text property can be right while nothing is laid out, so the height shows that the body
    // and its footer really take up room.
    QVERIFY(previewText()->property("implicitHeight").toReal() > 100);
    // The screen's own buttons in the action bar, the app's back button beside them.
    const auto buttons = m_email->actionContent();
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(buttons.at(0)->objectName(), QStringLiteral("homeImage"));
    QCOMPARE(buttons.at(1)->objectName(), QStringLiteral("additionalIcon"));
}

void EmailViewTest::previewBelowTheForm()
{
    QVERIFY(openEmail(EmailData{QStringLiteral("S"), QStringLiteral("<p>Body</p>")}.toVariant()));
    QQuickItem* group = m_email->child(QStringLiteral("vGroup"));
    QQuickItem* frame = m_email->child(QStringLiteral("previewFrame"));
    QVERIFY(group && frame && previewText());
    QVERIFY(group->height() > 100);
    const auto* bar = m_h->navigator()->actionBar();
    const qreal barBottom = bar->mapToScene(QPointF(0, bar->height())).y();
    QVERIFY(barBottom > 0);
    const QPointF frameTop = frame->mapToScene(QPointF(0, 0));
    QCOMPARE(frameTop.x(), 0.0);
    // The preview starts where the form ends: below the action bar, the whole input group and the
    // gap. With the two checks that follow, it fills the rest of the window, edge to edge and down
    // to the bottom.
    QCOMPARE(frameTop.y(), barBottom + group->height() + EmailView::PreviewGap);
    QCOMPARE(frame->width(), qreal(m_h->window()->width()));
    QCOMPARE(frameTop.y() + frame->height(), qreal(m_h->window()->height()));
    // Every input lies above the preview.
    for (const QString& name : kInputs) {
        QQuickItem* input = m_email->input(name);
        QVERIFY(input->mapToScene(QPointF(0, input->height())).y() < frameTop.y());
    }

    // The send popups lie in the band of the inputs, above the preview.
    auto fault = qor::server::Script::fault(QStringLiteral("Server.Processing"), QStringLiteral("Down"));
    // The delay keeps the busy indicator up long enough to be measured; the fault that follows
    // then brings the message popup, so one click covers both.
    fault.delayMs = 300;
    m_server->script(kSendEmail, fault);
    QVERIFY(m_h->click(QStringLiteral("additionalIcon")));
    auto* busy = m_email->busyIndicator();
    QVERIFY(busy);
    QCOMPARE(busy->mapToScene(QPointF(0, 0)).y(), 10.0);
    // Compares the middle of the indicator with the middle of the window, which holds whatever its
    // width is.
    QCOMPARE(busy->mapToScene(QPointF(busy->width() / 2, 0)).x(), m_h->window()->width() / 2.0);
    QVERIFY(busy->mapToScene(QPointF(0, busy->height())).y() < frameTop.y());
    QTRY_VERIFY(m_email->popUp());
    QVERIFY(!m_email->busyIndicator());
    auto* popup = m_email->popUp();
    m_h->settle();
    QCOMPARE(popup->width(), m_h->window()->width() - 50.0);
    // The left edge follows from the width: a popup 50 narrower than the window leaves 25 on each
    // side when centred. The top hangs on the form's height, so a group 400 high puts it at 170.
    QCOMPARE(popup->mapToScene(QPointF(0, 0)), QPointF(25, group->height() / 2 - 30));
    QVERIFY(popup->mapToScene(QPointF(0, popup->height())).y() < frameTop.y());
}

// ---- sending

void EmailViewTest::sendGoesToTheServer()
{
    const QString body = "<p>A model type</p>" + EmailData::footer();
    QVERIFY(openEmail(EmailData{QStringLiteral("Look at this"), body}.toVariant()));
    QVERIFY(type("fromTextInput", "me@example.com"));
    QVERIFY(type("toTextInput", "you@example.com, her@example.com"));
    // Neither the form nor the call checks addresses: this text and the two comma-separated
    // recipients must each arrive as one unchanged string.
    QVERIFY(type("cCTextInput", "not an address"));
    QVERIFY(type("subjectTextInput", "My own subject"));
    // Holds the answer back so that the busy indicator can be seen before the screen closes.
    m_server->scriptDelay(kSendEmail, 200);
    QVERIFY(m_h->click(QStringLiteral("additionalIcon")));
    QVERIFY(m_email->busyIndicator());
    QCOMPARE(m_email->busyIndicator()->labelText(), QStringLiteral("Loading..."));
    QVERIFY(!m_email->busyIndicator()->showPercentage());

    QTRY_COMPARE(m_h->navigator()->stackNames(), QStringList{kFirstScreen});
    QCOMPARE(m_server->callCount(kSendEmail), 1);
    const auto call = m_server->lastCall(kSendEmail);
    QCOMPARE(call.destination, QStringLiteral("qorService"));
    // The server takes these by position. The subject is the typed one, not the one the screen
    // opened with, and the body is the original content rather than the preview's version.
    QCOMPARE(call.arguments, (QVariantList{"me@example.com", "you@example.com, her@example.com", "not an address",
                                           "My own subject", body}));
    QCOMPARE(m_server->store().outbox().size(), 1);
    QCOMPARE(m_server->store().outbox().constLast().body, body);
    QCOMPARE(m_h->popups().count(), 0);
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    // Leaving the stack and being destroyed are separate moments, so the deletion gets a wait of
    // its own.
    QTRY_VERIFY(m_email.isNull());
}

void EmailViewTest::failedSendKeepsTheInputs_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("fault") << "fault";
    QTest::newRow("http 500") << "http500";
    // A call that succeeds technically but returns something other than "send" has to count as a
    // failure too.
    QTest::newRow("another answer") << "answer";
}

void EmailViewTest::failedSendKeepsTheInputs()
{
    QFETCH(QString, failure);
    if (failure == QLatin1String("fault"))
        m_server->scriptFault(kSendEmail, QStringLiteral("Server.Processing"), QStringLiteral("No mail today"));
    else if (failure == QLatin1String("http500"))
        m_server->scriptHttpStatus(kSendEmail, 500);
    else
        m_server->scriptResult(kSendEmail, QStringLiteral("not sent"));
    // The failure is scripted before the screen opens and has to cover a single call, as the
    // second send further down must go through.
    QVERIFY(openEmail(EmailData{QStringLiteral("Subject"), QStringLiteral("<p>Body</p>")}.toVariant()));
    QVERIFY(type("fromTextInput", "me@example.com"));
    QVERIFY(type("toTextInput", "you@example.com"));
    QVERIFY(m_h->click(QStringLiteral("additionalIcon")));

    auto popups = m_h->popups();
    QVERIFY(popups.waitForPopup());
    QCOMPARE(popups.message(), EmailView::FailureMessage);
    QCOMPARE(popups.buttons(), QStringList{"OK"});
    QVERIFY(!m_email->busyIndicator());
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    QCOMPARE(m_h->navigator()->stackNames(), (QStringList{kFirstScreen, "EmailView"}));
    QVERIFY(popups.pressOk());
    QVERIFY(popups.waitForNoPopup());
    // Pressing OK closes the message and nothing else; the form stays on top with its inputs.
    QCOMPARE(m_h->navigator()->stackNames(), (QStringList{kFirstScreen, "EmailView"}));
    const QStringList typed = {"me@example.com", "you@example.com", "", "Subject"};
    QCOMPARE(inputTexts(), typed);
    QCOMPARE(m_server->callCount(kSendEmail), 1); // no retry of its own

    // Sending again sends the same inputs, and this time the mail goes.
    QVERIFY(m_h->click(QStringLiteral("additionalIcon")));
    QTRY_COMPARE(m_h->navigator()->stackNames(), QStringList{kFirstScreen});
    QCOMPARE(m_server->callCount(kSendEmail), 2);
    const auto calls = m_server->callsTo(kSendEmail);
    // Compares all arguments, so the body is covered as well; the next check ties the first four
    // to what was typed.
    QCOMPARE(calls.at(1).arguments, calls.at(0).arguments);
    QCOMPARE(calls.at(1).arguments.mid(0, 4), QVariantList(typed.cbegin(), typed.cend()));
}

void EmailViewTest::leavingWhileSendingLeavesNothing_data()
{
    QTest::addColumn<QString>("leaveBy");
    QTest::addColumn<bool>("fault"); // the late answer is a fault (else "send")
    QTest::newRow("back key, late send") << "back" << false;
    QTest::newRow("back key, late fault") << "back" << true;
    QTest::newRow("first screen, late send") << "first" << false;
    QTest::newRow("first screen, late fault") << "first" << true;
}

void EmailViewTest::leavingWhileSendingLeavesNothing()
{
    QFETCH(QString, leaveBy);
    QFETCH(bool, fault);
    // Another screen below: a late "send" that still ran would pop it.
    m_h->push(ViewClass::named(QStringLiteral("Middle")));
    QVERIFY(openEmail(EmailData{QStringLiteral("Subject"), QStringLiteral("<p>Body</p>")}.toVariant()));
    auto script = fault ? qor::server::Script::httpError(500) : qor::server::Script::answer();
    script.delayMs = 400;
    m_server->script(kSendEmail, script);
    QVERIFY(m_h->click(QStringLiteral("additionalIcon")));
    // Waits until the server has the request, so that the screen is left while the answer is
    // outstanding and not before the call went out.
    QTRY_COMPARE(m_server->callCount(kSendEmail), 1);
    // Guarded, because the indicator may be deleted along with the screen; the check below accepts
    // either deleted or closed.
    QPointer<velmora::components::BusyIndicatorSkin> busy = m_email->busyIndicator();
    QVERIFY(busy);

    if (leaveBy == QLatin1String("back")) {
        m_h->pressBackKey();
        QTRY_COMPARE(m_h->navigator()->stackNames(), (QStringList{kFirstScreen, "Middle"}));
    } else {
        // The screen's home button lies under the modal busy popup; the app can still go back to the start.
        velmora::views::ApplicationManager::popToFirstView();
        QTRY_COMPARE(m_h->navigator()->stackNames(), QStringList{kFirstScreen});
    }
    // The busy popup went with the screen: nothing blocks the screen below.
    QVERIFY(busy.isNull() || !busy->isOpen());
    QCOMPARE(m_h->overlay()->count(), 0);

    // The stack after leaving is the reference. On the back key rows it is FirstScreen and Middle,
    // and a late success that still popped would leave FirstScreen alone.
    const QStringList stack = m_h->navigator()->stackNames();
    QTRY_COMPARE(ServicesModel::instance().channel().pendingReplies(), 0); // the answer has come
    // The reply counts as finished before queued work has necessarily run, so this gives a late
    // pop or popup time to appear.
    QTest::qWait(100);
    QCOMPARE(m_h->navigator()->stackNames(), stack);
    QCOMPARE(m_h->popups().count(), 0);
    QCOMPARE(m_h->overlay()->count(), 0);
}

// ---- the preview

void EmailViewTest::previewLoadsNothing()
{
    HitCounter counter;
    QVERIFY(counter.isListening());
    QVERIFY(openEmail(EmailData{QStringLiteral("S"), fetchingBody(counter.base(), "/preview/")}.toVariant()));

    // The same body in a plain rich-text item beside it: it fetches, so the counter and the wait are sound.
    // An engine of its own, gone with the test, so that its picture loader stops while the application runs.
    QQmlEngine engine;
    // Declared after the engine, and the control item after both, so destruction runs in the
    // reverse order and the engine outlives what it created.
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nText { textFormat: Text.RichText; width: 300 }", QUrl());
    std::unique_ptr<QQuickItem> control(qobject_cast<QQuickItem*>(component.create()));
    QVERIFY(control);
    // This sets the visual parent, which puts the item in the window's scene; the unique_ptr still
    // owns it.
    control->setParentItem(m_h->window()->contentItem());
    control->setProperty("text", fetchingBody(counter.base(), "/control/"));
    // The first hit proves that rich text does fetch here, and the second wait gives the remaining
    // pictures time to come. The preview was opened earlier, so by then it has had at least as
    // long to ask for its own.
    QTRY_VERIFY(counter.hits("/control/") >= 1);
    QTRY_VERIFY_WITH_TIMEOUT(counter.hits("/control/") >= 3, 2000);
    m_h->settle();
    QTest::qWait(100);
    QCOMPARE(counter.hits("/preview/"), 0);

    // The text is all there, in the preview; the script's text is not, and neither is its output.
    QCOMPARE(previewText()->property("text").toString(), m_email->previewHtml());
    QVERIFY(previewText()->property("implicitHeight").toReal() > 100);
    const QString shown = plainText(m_email->previewHtml());
    QVERIFY(shown.contains(QStringLiteral("Before")));
    QVERIFY(shown.contains(QStringLiteral("after")));
    QVERIFY(shown.contains(QStringLiteral("cell")));
    QVERIFY(shown.contains(QStringLiteral("End")));
    QVERIFY(!shown.contains(QStringLiteral("SCRIPTED")));
    QVERIFY(!shown.contains(QStringLiteral("document.write")));
    // No address of the counter is left in the preview's HTML, so a later layout has nothing to
    // fetch either.
    QVERIFY(!m_email->previewHtml().contains(counter.base()));
    // Sent unchanged all the same.
    QCOMPARE(m_email->emailData().content, fetchingBody(counter.base(), "/preview/"));
}

void EmailViewTest::recordTextShowsAsText()
{
    HitCounter counter;
    const QString recordText =
        QStringLiteral("Fast & <b>bold</b> <img src=\"%1/record.png\"> <a href=\"javascript:x()\">x</a>")
            .arg(counter.base());
    // Only the record text is escaped; the paragraph around it and the footer remain markup.
    const QString body = "<p>" + EmailData::escaped(recordText) + "</p>" + EmailData::footer();
    QVERIFY(openEmail(EmailData{QStringLiteral("S"), body}.toVariant()));
    m_h->settle();
    // The reader must see the raw characters, tags included, while the next checks make sure that
    // they did not turn into bold text or a picture request.
    QVERIFY(plainText(m_email->previewHtml()).contains(recordText));
    QCOMPARE(previewText()->property("text").toString(), m_email->previewHtml());
    QVERIFY(!m_email->previewHtml().contains(QStringLiteral("<b>bold")));
    QTest::qWait(100);
    QCOMPARE(counter.hits("/"), 0);
}

void EmailViewTest::linksOpenOutside_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("opened");
    // Web and mail links go to the opener; every other scheme listed here must be refused,
    // including the app's own.
    QTest::newRow("https") << "https://www.qor.example/news/1" << true;
    QTest::newRow("http") << "http://www.qor.example/" << true;
    QTest::newRow("mailto") << "mailto:info@qor.example" << true;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("telephone") << "tel:1234" << false;
    QTest::newRow("app scheme") << "qor://open" << false;
}

void EmailViewTest::linksOpenOutside()
{
    QFETCH(QString, link);
    QFETCH(bool, opened);
    RecordingUrlOpener opener;
    // Replaces the opener for this scope, so links are recorded instead of reaching the system. It
    // is declared after the recorder and therefore ends first.
    UrlOpener::Override use(&opener);
    // The repeated words make the link wide, so the coarse search grid below cannot easily miss
    // it.
    const QString body = QStringLiteral("<p><a href=\"%1\">THE LINK THE LINK THE LINK</a></p><p>more</p>").arg(link);
    QVERIFY(openEmail(EmailData{QStringLiteral("S"), body}.toVariant()));
    QQuickItem* text = previewText();
    QVERIFY(text);
    m_h->settle();
    // Finds a point of the link in the shown text and taps it there.
    QPointF at;
    // Walks the text in steps of 8 by 4 and stops at the first hit. A null point means "not found
    // yet"; the added 2 keeps a hit at the origin, stored as (2, 2), from looking like that.
    for (qreal y = 0; y < text->height() && at.isNull(); y += 4) {
        for (qreal x = 0; x < text->width() && at.isNull(); x += 8) {
            QString found;
            // linkAt is called by name through the meta-object, as the item is held as a plain
            // QQuickItem. It gives an empty string where there is no link.
            QMetaObject::invokeMethod(text, "linkAt", Q_RETURN_ARG(QString, found), Q_ARG(qreal, x), Q_ARG(qreal, y));
            if (found == link)
                at = QPointF(x + 2, y + 2);
        }
    }
    QVERIFY2(!at.isNull(), "the link is not in the preview");
    // The point is in the item's coordinates, whereas mouseClick expects the window's, hence the
    // mapping.
    QTest::mouseClick(m_h->window(), Qt::LeftButton, {}, text->mapToScene(at).toPoint());
    if (opened) {
        QTRY_COMPARE(opener.opened().size(), 1);
        QCOMPARE(opener.opened().at(0).url, QUrl(link));
    } else {
        // Waiting for the refusal proves that the tap reached the link; an empty opened() list
        // alone would also pass if the tap had missed.
        QTRY_COMPARE(opener.refusedLinks(), QStringList{link});
        QVERIFY(opener.opened().isEmpty());
    }
    // Whether opened or refused, a link must not move the app away from the form.
    QCOMPARE(m_h->navigator()->stackNames(), (QStringList{kFirstScreen, "EmailView"}));
}

QTEST_MAIN(EmailViewTest)
#include "tst_emailview.moc"
