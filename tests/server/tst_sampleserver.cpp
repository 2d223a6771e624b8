// The sample server as the app meets it: the catalogue and every operation over real HTTP on loopback, decoded
// into the app's own records; pictures decoded for real; malformed requests answered, never a crash.

#include "app/beans/AllDataBean.h"
#include "app/beans/BeanClasses.h"
#include "app/beans/CategoryBean.h"
#include "app/beans/CustomerDataBean.h"
#include "app/beans/ModelTypeBean.h"
#include "app/beans/OfferBean.h"
#include "app/beans/ProductBean.h"
#include "app/beans/UsedVehicleBean.h"
#include "runtime/amf/Codec.h"
#include "runtime/remoting/Channel.h"
#include "runtime/remoting/Messages.h"
#include "server/FailureRule.h"
#include "server/SampleServer.h"

#include <QImage>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QtTest>

using namespace runtime;
using namespace qor::beans;
using qor::server::SampleServer;
using runtime::remoting::Channel;
using runtime::remoting::Fault;

namespace {

// Outcome of one channel call. When neither callback ran in time, `done` and `faulted` both stay
// false and `result` stays invalid, so a false `faulted` alone does not prove that an answer came.
struct Answer {
    bool done = false;
    bool faulted = false;
    QVariant result;
    Fault fault;
};

// A null handle and bytes that do not decode as PNG both give a null image, so one isNull() check
// in a test covers a missing picture and a broken one.
QImage decodePng(const amf::BytesPtr& bytes)
{
    return bytes ? QImage::fromData(*bytes, "PNG") : QImage();
}

// What a plain HTTP request brought back. The default status 0 is no HTTP status, so a request
// that got no answer fails a comparison with 200, 400 or 404 without a separate check. The server
// has its own HttpAnswer, which setsCookie() names in full.
struct HttpAnswer {
    int status = 0;
    QByteArray contentType;
    QByteArray body;
};

// Sends a GET when `postBody` is null and a POST otherwise. The pointer makes the choice, not the
// size, so an empty array still goes out as a POST with no content; the "empty body" row depends
// on that.
HttpAnswer http(QNetworkAccessManager& network, const QString& url, const QByteArray* postBody = nullptr)
{
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-amf");
    QNetworkReply* reply = postBody ? network.post(request, *postBody) : network.get(request);
    // The spy is attached before control goes back to the event loop, so the signal cannot slip
    // by. Its wait() runs that loop, which the network classes need to make progress; a plain
    // blocking wait would stall the reply.
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!finished.wait(10000))
        return {};
    // QNetworkReply treats a 4xx or 5xx status as an error but still fills in the status attribute
    // and the body, so the reply's error is not consulted here. Without any HTTP answer the
    // attribute is invalid and toInt() gives 0.
    HttpAnswer answer{reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                      reply->header(QNetworkRequest::ContentTypeHeader).toByteArray(), reply->readAll()};
    reply->deleteLater();
    return answer;
}

// A ping command as the channel sends it first, in a packet.
QByteArray pingPacket()
{
    amf::ObjectPtr ping(new runtime::remoting::CommandMessage);
    // `ping` owns the message and `command` merely borrows it, typed so that the setters can be
    // reached. The cast holds because the object was created as a CommandMessage on the line
    // before.
    auto* command = static_cast<runtime::remoting::CommandMessage*>(ping.data());
    command->setOperation(runtime::remoting::ClientPing);
    command->setMessageId(runtime::remoting::newMessageId());
    // A DSId of "nil" says that the client has no id yet. acknowledgementFormFollowsTheSetting()
    // checks that the answer carries a real one under the same header.
    command->setHeader(QStringLiteral("DSId"), QStringLiteral("nil"));
    amf::Packet packet;
    // The second string is the response address. The server builds the target of its answer from
    // it, so "/1" comes back as "/1/onResult" on success. The message itself travels inside a list
    // of one element.
    packet.bodies.append({QStringLiteral("null"), QStringLiteral("/1"), QVariantList{amf::wrap(ping)}});
    return amf::encodePacket(packet);
}

// Tells whether the answer gives the client a cookie to keep. A Set-Cookie with Max-Age=0 deletes
// a cookie, so it does not count, and an answer holding just that one returns false.
bool setsCookie(const qor::server::HttpAnswer& answer)
{
    for (const auto& header : answer.headers) {
        if (header.first.compare("Set-Cookie", Qt::CaseInsensitive) == 0 && !header.second.contains("Max-Age=0"))
            return true;
    }
    return false;
}

// One HTTP answer read off a raw connection: the head's lines and the body of Content-Length bytes.
struct RawAnswer {
    QByteArray statusLine;
    // The lines after the status line, trimmed but not split into name and value; header() does
    // that on each lookup.
    QList<QByteArray> headers;
    QByteArray body;
    bool complete = false;

    // Finds a header by name without regard to case; the first match wins. For "Connection: close"
    // the colon is at 10, so the name is the first 10 bytes and the value is the rest, trimmed to
    // "close". A missing header and one with an empty value both return an empty array, which is
    // how a test can expect "no Connection header".
    QByteArray header(const QByteArray& name) const
    {
        for (const QByteArray& line : headers) {
            const qsizetype colon = line.indexOf(':');
            if (colon > 0 && line.left(colon).trimmed().compare(name, Qt::CaseInsensitive) == 0)
                return line.mid(colon + 1).trimmed();
        }
        return {};
    }
};

// Takes one whole answer off the front of `buffer`, reading the socket (with the event loop running) until it is in.
RawAnswer readAnswer(QTcpSocket& socket, QByteArray& buffer)
{
    RawAnswer answer;
    // The result of the wait is not needed: `answer` is assigned once a whole answer has been
    // parsed, so after a timeout it is still the default one with `complete` false.
    [[maybe_unused]] const bool done = QTest::qWaitFor(
        [&] {
            // TCP may deliver the answer in pieces, so each pass appends what has come and parses
            // again from the start of the buffer. Nothing is removed until the answer is whole.
            buffer += socket.readAll();
            const qsizetype end = buffer.indexOf("\r\n\r\n");
            if (end < 0)
                return false;
            // Splitting at the line feed leaves a carriage return at the end of the lines, which
            // the trimming below removes. split() yields at least one element even for an empty
            // head, so takeFirst() has something to take.
            QList<QByteArray> lines = buffer.left(end).split('\n');
            for (QByteArray& line : lines)
                line = line.trimmed();
            RawAnswer parsed;
            parsed.statusLine = lines.takeFirst();
            parsed.headers = lines;
            // Without a Content-Length header the lookup is empty and converts to 0, so the answer
            // counts as whole once its head is in.
            const qsizetype length = parsed.header("Content-Length").toLongLong();
            // The 4 is the blank line's "\r\n\r\n". With the head ending at 60 and a length of 20,
            // the buffer must hold 84 bytes; with fewer, the wait goes on.
            if (buffer.size() < end + 4 + length)
                return false;
            parsed.body = buffer.mid(end + 4, length);
            parsed.complete = true;
            // Just this answer is taken off. Bytes that follow it stay in the caller's buffer, for
            // the next readAnswer() or for a check that the server sent nothing more.
            buffer.remove(0, end + 4 + length);
            answer = parsed;
            return true;
        },
        10000);
    return answer;
}

// Writes the request on a raw connection and checks the status line and the Connection header of the answer. Given
// a port, the socket is connected to it on loopback first.
void expectAnswer(QTcpSocket& socket, QByteArray& buffer, const QByteArray& request, const QByteArray& statusLine,
                  const QByteArray& connection, quint16 connectTo = 0)
{
    if (connectTo != 0) {
        socket.connectToHost(QHostAddress::LocalHost, connectTo);
        QTRY_COMPARE(socket.state(), QAbstractSocket::ConnectedState);
    }
    socket.write(request);
    const RawAnswer answer = readAnswer(socket, buffer);
    // A failing QVERIFY or QCOMPARE returns from this helper, not from the test that called it.
    // Callers therefore look at QTest::currentTestFailed() before they go on.
    QVERIFY(answer.complete);
    QCOMPARE(answer.statusLine, statusLine);
    // The header's value is lowered before the comparison, so `connection` must be given in lower
    // case. An empty `connection` demands that the answer has no such header, or an empty one.
    QCOMPARE(answer.header("Connection").toLower(), connection);
}

// Builds a complete ping request for a raw socket. `extraHeaders` must be empty or consist of
// whole lines that each end in "\r\n", because the Content-Length line is glued on right behind
// it.
QByteArray brokerPost(const QByteArray& version, const QByteArray& extraHeaders)
{
    // Built once and kept, so that the length in the head and the bytes after it belong to the
    // same packet; each pingPacket() call takes a fresh message id.
    const QByteArray body = pingPacket();
    return "POST /QorServer/messagebroker/amf/ " + version +
           "\r\nHost: 127.0.0.1\r\nContent-Type: application/x-amf\r\n" + extraHeaders +
           "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

} // namespace

// Qt Test runs init() and cleanup() around every test and around every row of a data-driven one,
// so each row starts with its own server and client. That is why tests may compare counters and
// session counts with exact numbers.
class TestSampleServer : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void catalogueDecodesIntoTheAppsRecords();
    void picturesAreRealImages();
    void modelTypeDetailsCarryFramesAndProducts_data();
    void modelTypeDetailsCarryFramesAndProducts();
    void everyOperationAnswers_data();
    void everyOperationAnswers();
    void registrationLoginAndPasswords();
    void savedOfferHasAnEscapedPrintablePage();
    void malformedRequestsGetErrorAnswers_data();
    void malformedRequestsGetErrorAnswers();
    void packetWithoutMessageGetsAnErrorMessage();
    void acknowledgementFormFollowsTheSetting_data();
    void acknowledgementFormFollowsTheSetting();
    void executableAnswersCatalogueDownload();
    void callLogIsOffUnlessAskedAndKeepsTheLastCalls();
    void pingWithoutCookieOpensNoSession();
    void sessionsEndWhenIdle();
    void registrationMailIsPrintedWithThePassword();
    void failureRulesParse_data();
    void failureRulesParse();
    void scriptedFailuresReachTheClient_data();
    void scriptedFailuresReachTheClient();
    void connectionsFollowTheHttpVersionAndConnectionHeader_data();
    void connectionsFollowTheHttpVersionAndConnectionHeader();
    void malformedHttpIsRefusedAndClosed_data();
    void malformedHttpIsRefusedAndClosed();

private:
    bool loginDemo();
    Answer call(const QString& destination, const QString& operation, const QVariantList& arguments = {});
    // The call at another server's endpoint, with a transfer timeout when given.
    Answer callAt(const QString& endpoint, const QString& destination, const QString& operation,
                  const QVariantList& arguments, int timeoutSeconds = 0);
    // Shorthand for calls to the main service; calls about passwords name userManagementService
    // through call() instead.
    Answer qor(const QString& operation, const QVariantList& arguments = {})
    {
        return call(QStringLiteral("qorService"), operation, arguments);
    }

    // Made anew by init(). A test that needs other options may replace it, as the mail test does.
    // It is declared before the channel, so the channel is also destroyed first when members are
    // torn down.
    std::unique_ptr<SampleServer> m_server;
    // The client side, which carries the session cookie from one call to the next. Putting a new
    // Channel here acts as a new client without a session.
    std::unique_ptr<Channel> m_channel;
};

void TestSampleServer::initTestCase()
{
    // Decoded objects are cast to bean and message classes throughout the tests, so both sets are
    // registered once, before the first packet is read or written.
    registerClasses();
    runtime::remoting::registerMessageClasses();
}

void TestSampleServer::init()
{
    m_server = std::make_unique<SampleServer>();
    // Port 0 lets the system choose a free port, so parallel runs do not collide. listen() returns
    // the port it got, and 0 means failure. Tests must ask the server for its endpoint or port and
    // not assume a number.
    QVERIFY(m_server->listen(0) != 0);
    m_channel = std::make_unique<Channel>();
}

void TestSampleServer::cleanup()
{
    // The client goes first, so that it is gone before the server it has been talking to.
    m_channel.reset();
    m_server.reset();
}

Answer TestSampleServer::call(const QString& destination, const QString& operation, const QVariantList& arguments)
{
    return callAt(m_server->endpoint(), destination, operation, arguments);
}

Answer TestSampleServer::callAt(const QString& endpoint, const QString& destination, const QString& operation,
                                const QVariantList& arguments, int timeoutSeconds)
{
    // Held by a shared pointer that both callbacks copy. If the wait below gives up, a callback
    // that comes late still writes into a live object and not into a stack frame that has ended.
    auto answer = std::make_shared<Answer>();
    m_channel->call(
        {endpoint, destination, operation, arguments, timeoutSeconds}, nullptr,
        [answer](const QVariant& result) {
            answer->done = true;
            answer->result = result;
        },
        [answer](const Fault& fault) {
            answer->done = true;
            answer->faulted = true;
            answer->fault = fault;
        });
    // The outer limit of 20 seconds is separate from `timeoutSeconds`, which the channel itself
    // applies. When it runs out, just the fault text is filled in; `done` and `faulted` stay
    // false.
    if (!QTest::qWaitFor([&] { return answer->done; }, 20000))
        answer->fault.faultString = QStringLiteral("no answer");
    return *answer;
}

void TestSampleServer::catalogueDecodesIntoTheAppsRecords()
{
    // The braces make a list with one AMF null in it, which is not the same as a call without
    // arguments.
    const Answer answer = qor(QStringLiteral("getAllData"), {amf::null()});
    QVERIFY(!answer.faulted);
    const auto all = amf::recordOf<AllDataBean>(answer.result);
    QVERIFY(all);
    QCOMPARE(all->version(), 1);
    QVERIFY(all->categories());
    // Names and ids are gathered in the order received and compared as whole lists after the loop,
    // so a changed order fails just as a missing category does.
    QStringList names;
    QList<int> ids;
    for (const QVariant& item : all->categories()->source()) {
        const auto category = amf::recordOf<CategoryBean>(item);
        QVERIFY(category);
        names.append(category->name());
        ids.append(int(category->id()));
        QVERIFY(!decodePng(category->icon()).isNull());
        QVERIFY(!decodePng(category->selectedIcon()).isNull());
        QVERIFY(category->childNodes() && category->childNodes()->size() > 0);
        // From here the loop follows the first child at each level: category, brand, model, model
        // type. Just that one path per category is examined.
        const auto brand = amf::recordOf<ItemBean>(category->childNodes()->at(0));
        QVERIFY(brand);
        QVERIFY(!decodePng(brand->icon()).isNull());
        const auto model = amf::recordOf<ItemBean>(brand->childNodes()->at(0));
        // The link must start with this server's own origin. The port differs from run to run, so
        // an address fixed in the data would point nowhere.
        QVERIFY(model && model->iconUrl().startsWith(m_server->origin()));
        const auto modelType = amf::recordOf<ModelTypeBean>(model->childNodes()->at(0));
        QVERIFY(modelType);
        // The category id stored in the leaf must agree with the category at the top of the branch
        // it was reached through.
        QCOMPARE(int(modelType->categoryId()), int(category->id()));
        // The model-type page lists the accessories of its catalogue node, so the node carries them.
        QVERIFY(modelType->accessories() && modelType->accessories()->size() > 0);
    }
    QCOMPARE(names, (QStringList{"CARS", "BIKES", "TRUCKS", "BUSES"}));
    QCOMPARE(ids, (QList<int>{1, 2, 3, 4}));

    QVERIFY(all->showroomsBean()->size() > 0);
    // The showroom is read by property name, so the test needs no showroom class of its own. The
    // same field lookup serves other records below.
    QVERIFY(!decodePng(amf::bytesOf(amf::field(all->showroomsBean()->at(0), QStringLiteral("icon")))).isNull());
    for (const auto& list :
         {all->accessoryGroups(), all->galleryGroups(), all->insurances(), all->regions(), all->socialMediaBrandBean(),
          all->allNews(), all->allSpecsType(), all->insurancesNumbers(), all->rentalCars(), all->question()})
        QVERIFY(list && list->size() > 0);
    QCOMPARE(all->appStoreInfo()->size(), 2);
    QVERIFY(amf::objectOf(amf::field(all->insurancesNumbers()->at(0), QStringLiteral("insuranceCompany"))));
    QVERIFY(amf::recordOf<QObject>(amf::wrap(all->mechaniqueDropDownBean())));
    QVERIFY(amf::field(all->mechaniqueDropDownBean().data(), QStringLiteral("vehicleTypes")).isValid());
}

void TestSampleServer::picturesAreRealImages()
{
    const Answer answer = qor(QStringLiteral("getAllData"), {amf::null()});
    const auto all = amf::recordOf<AllDataBean>(answer.result);
    QVERIFY(all);
    // Index 0 is the CARS category, an order that the catalogue test checks. The walk ends at a
    // model because that is the level whose picture is a link and not bytes in the record.
    const auto brand =
        amf::recordOf<ItemBean>(amf::recordOf<CategoryBean>(all->categories()->at(0))->childNodes()->at(0));
    const auto model = amf::recordOf<ItemBean>(brand->childNodes()->at(0));
    QNetworkAccessManager network;
    const auto picture = http(network, model->iconUrl());
    QCOMPARE(picture.status, 200);
    QCOMPARE(picture.contentType, QByteArray("image/png"));
    const QImage image = QImage::fromData(picture.body, "PNG");
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(320, 200));
    // Drawn, not blank: more than a handful of distinct colours.
    QSet<QRgb> colours;
    // Every seventh pixel of the middle row is sampled: x runs 0, 7, ... 315, which makes 46
    // samples at y = 100. A single flat colour would leave one entry in the set; at least four are
    // required.
    for (int x = 0; x < image.width(); x += 7)
        colours.insert(image.pixel(x, image.height() / 2));
    QVERIFY(colours.size() > 3);

    const QString newsPicture = amf::field(all->allNews()->at(0), QStringLiteral("picture")).toString();
    QVERIFY(!QImage::fromData(http(network, newsPicture).body, "PNG").isNull());
    QCOMPARE(http(network, m_server->origin() + QStringLiteral("/QorServer/images/nothing.png")).status, 404);
}

void TestSampleServer::modelTypeDetailsCarryFramesAndProducts_data()
{
    QTest::addColumn<int>("modelTypeId");
    QTest::addColumn<int>("categoryId");
    QTest::addColumn<int>("interiorFrames");
    // A car has 12 interior frames and a bike has none. For the bike the list must still be there,
    // empty, because the test calls size() through it.
    QTest::newRow("car") << 1001 << 1 << 12;
    QTest::newRow("bike") << 1013 << 2 << 0;
}

void TestSampleServer::modelTypeDetailsCarryFramesAndProducts()
{
    QFETCH(int, modelTypeId);
    QFETCH(int, categoryId);
    QFETCH(int, interiorFrames);
    const Answer answer = qor(QStringLiteral("getModelTypeDetails"), {modelTypeId});
    QVERIFY(!answer.faulted);
    const auto details = amf::recordOf<ModelTypeBean>(answer.result);
    QVERIFY(details);
    QCOMPARE(int(details->id()), modelTypeId);
    QCOMPARE(int(details->categoryId()), categoryId);
    QCOMPARE(details->exteriorImages()->size(), 12);
    QCOMPARE(details->interiorImages()->size(), interiorFrames);
    // All the exterior frames are decoded, while the interior ones are just counted.
    for (const QVariant& frame : details->exteriorImages()->source())
        QVERIFY(!decodePng(amf::bytesOf(frame)).isNull());
    QVERIFY(!decodePng(details->iconModelType()).isNull());
    QVERIFY(details->modelHasColors()->size() > 0);
    QVERIFY(!decodePng(amf::bytesOf(amf::field(details->modelHasColors()->at(0), QStringLiteral("image")))).isNull());
    QVERIFY(details->videos()->size() > 0);
    QVERIFY(details->modelTypeHasGalleryTypes()->size() > 0);
    QVERIFY(details->childNodes()->size() > 0);
    const auto product = amf::recordOf<ProductBean>(details->childNodes()->at(0));
    QVERIFY(product);
    QVERIFY(product->startingPriceAmount() > 0);
    QVERIFY(product->accessories()->size() > 0);
    QVERIFY(product->charges()->size() > 0);
    QVERIFY(amf::field(product->specificationMap().data(), QStringLiteral("1")).isValid());
    // Asked with a model type's id, getLatestVersion must give the version that the details carry.
    // Asked with 0 it gives the version of the catalogue, as the first row of
    // everyOperationAnswers shows.
    QCOMPARE(qor(QStringLiteral("getLatestVersion"), {modelTypeId}).result.toInt(), details->version());

    // An id the catalogue does not have is expected to give a null result, not details with empty
    // lists.
    const Answer unknown = qor(QStringLiteral("getModelTypeDetails"), {999999});
    QVERIFY(amf::isNull(unknown.result));
}

void TestSampleServer::everyOperationAnswers_data()
{
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QVariantList>("arguments");
    // A small notation for the expected answer: "fault" alone, or a kind, an operator and a value.
    // "list>0" means a list with more than 0 entries, "list=1" one with exactly 1, "status=-1" a
    // record whose status field is -1; "text" and "int" compare the result itself.
    QTest::addColumn<QString>("expect");
    const QString q = QStringLiteral("qorService");
    const QString u = QStringLiteral("userManagementService");
    const QVariant n = amf::null();
    // The address comes from the server's default options, so these rows keep matching the demo
    // account if it is changed there.
    const QString demo = qor::server::SampleServerOptions{}.demoEmail;
    QTest::newRow("catalogue version") << q << "getLatestVersion" << QVariantList{0} << "int=1";
    QTest::newRow("news") << q << "getAllNews" << QVariantList{} << "list>0";
    QTest::newRow("products of category 2") << q << "getAllProductOfASpecificCategory" << QVariantList{2} << "list>0";
    // The address is the fifth of six arguments and the others are null, so the lookup goes by it
    // alone and must find exactly one customer.
    QTest::newRow("customer lookup") << q << "getCustomerOnlineApp" << QVariantList{n, n, n, n, demo, n} << "list=1";
    QTest::newRow("unknown customer") << q << "getCustomerOnlineApp" << QVariantList{n, n, n, n, "x@y.z", n}
                                      << "list=0";
    QTest::newRow("offers") << q << "findOffersByCustomerIdMobileOnline" << QVariantList{1} << "list>0";
    QTest::newRow("questionnaire") << q << "SaveQuestionnaire" << QVariantList{1, QVariantList{}} << "text=save";
    QTest::newRow("e-mail") << q << "sendEmail" << QVariantList{"a@b.c", "d@e.f", "", "Hi", "<p>x</p>"} << "text=send";
    QTest::newRow("test drive") << q << "requestATestDriveByCustomerId" << QVariantList{1, "K3 1.6 Comfort", "K3", 1}
                                << "text=1";
    QTest::newRow("used cars") << q << "getUsedVehicles" << QVariantList{"CARS", n} << "list>0";
    QTest::newRow("used bikes") << q << "getUsedVehicles" << QVariantList{"BIKES", n} << "list>0";
    QTest::newRow("used offer") << q << "SaveUsedList" << QVariantList{n, n} << "text=1";
    QTest::newRow("maintenance") << q << "saveMaintenanceDetailsMobileApp" << QVariantList{n} << "text=save";
    QTest::newRow("inspection fee") << q << "getMecaniqueInfo"
                                    << QVariantList{"Velar", "123456", "B", "PRV", "2018", "P20"} << "status=1";
    // A plate that is refused is an ordinary answer with status -1, not a fault; the same holds
    // for the refused password calls below, which answer with a text.
    QTest::newRow("inspection fee, bad plate")
        << q << "getMecaniqueInfo" << QVariantList{"Velar", "12a", "B", "PRV", "2018", "P20"} << "status=-1";
    QTest::newRow("reminder") << q << "registerMecaniqueReminder"
                              << QVariantList{"Velar", "123456", "B", "PRV", "2018", "P20", "Rami", demo} << "status=1";
    QTest::newRow("rent a car") << q << "requestARentACarMobileApp" << QVariantList{n, n} << "text=1";
    QTest::newRow("reset, unknown address")
        << u << "resetMobileAppPassword" << QVariantList{"nobody@qor.example"} << "text=Invalid username";
    QTest::newRow("change, wrong password") << u << "changePassword" << QVariantList{demo, "wrong", "new"}
                                            << "text=The current provided password is incorrect";
    QTest::newRow("unknown operation") << q << "noSuchOperation" << QVariantList{} << "fault";
    QTest::newRow("unknown destination") << "elsewhere"
                                         << "getAllNews" << QVariantList{} << "fault";
}

void TestSampleServer::everyOperationAnswers()
{
    QFETCH(QString, destination);
    QFETCH(QString, operation);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, expect);
    const Answer answer = call(destination, operation, arguments);
    // A refused call has no result to look into, so this branch returns early. The kind Server
    // shows that the server itself answered with an error, as opposed to a lost connection or an
    // unreadable reply.
    if (expect == QLatin1String("fault")) {
        QVERIFY(answer.faulted);
        QCOMPARE(answer.fault.kind, Fault::Kind::Server);
        QVERIFY(!answer.fault.faultString.isEmpty());
        return;
    }
    QVERIFY2(!answer.faulted, qPrintable(answer.fault.faultString));
    // The kind is everything before the first "=" or ">". For "text=Invalid username" it is
    // "text", 4 characters, and mid(5) gives "Invalid username". The value is cut by position and
    // not by a second split, so it may itself contain either sign.
    const QString kind = expect.section(QRegularExpression(QStringLiteral("[=>]")), 0, 0);
    const QString value = expect.mid(kind.size() + 1);
    if (kind == QLatin1String("text")) {
        QCOMPARE(answer.result.toString(), value);
    } else if (kind == QLatin1String("int")) {
        QCOMPARE(answer.result.toInt(), value.toInt());
    } else if (kind == QLatin1String("list")) {
        const auto list = amf::listOf(answer.result);
        QVERIFY(list);
        if (expect.contains(QLatin1Char('>')))
            QVERIFY(list->size() > value.toInt());
        else
            QCOMPARE(list->size(), value.toInt());
    } else if (kind == QLatin1String("status")) {
        QCOMPARE(amf::field(answer.result, QStringLiteral("status")).toInt(), value.toInt());
        // The fee and its month are expected just for the accepted plate; the row with status -1
        // passes on its status alone.
        if (value.toInt() == 1 && operation == QLatin1String("getMecaniqueInfo")) {
            const int month = amf::field(answer.result, QStringLiteral("paymentMonth")).toInt();
            QVERIFY(month >= 1 && month <= 12);
            QVERIFY(amf::field(answer.result, QStringLiteral("price")).toInt() > 0);
        }
        if (operation == QLatin1String("registerMecaniqueReminder"))
            QVERIFY(!amf::field(answer.result, QStringLiteral("thankYou")).toString().isEmpty());
    }
}

void TestSampleServer::registrationLoginAndPasswords()
{
    // One record serves three steps: it registers the customer, is sent again as a duplicate, and
    // later carries the edited address.
    QSharedPointer<CustomerDataBean> record(new CustomerDataBean);
    record->setGivenName(QStringLiteral("Lina"));
    record->setFamilyName(QStringLiteral("Khoury"));
    record->setEmail(QStringLiteral("lina@qor.example"));
    record->setCellPhone(QStringLiteral("03000111"));
    const Answer added = qor(QStringLiteral("addCustomer"), {amf::wrap(qSharedPointerCast<QObject>(record))});
    const auto customer = amf::recordOf<CustomerDataBean>(added.result);
    QVERIFY(customer);
    // Id 1 is the customer whom other tests use for offers and test drives, so a new registration
    // must get a higher one.
    QVERIFY(customer->id() > 1);
    QCOMPARE(customer->email(), QStringLiteral("lina@qor.example"));
    // Registering the same record a second time is answered with null and no fault, so a caller
    // has to look at the result to notice the refusal.
    QVERIFY(amf::isNull(qor(QStringLiteral("addCustomer"), {amf::wrap(qSharedPointerCast<QObject>(record))}).result));

    // The password travels only in the mail the server would send.
    const auto mail = m_server->store().outbox().last();
    QCOMPARE(mail.to, QStringLiteral("lina@qor.example"));
    // Takes the text after the last space, which works as long as the password is the very last
    // word of the mail, with no full stop or line break behind it.
    const QString password = mail.body.section(QLatin1Char(' '), -1);
    bool accepted = false;
    // The store is asked directly, without the network, because it reports the verdict through
    // `accepted`.
    const QVariant login = m_server->store().login(QStringLiteral("lina@qor.example"), password, &accepted);
    QVERIFY(accepted);
    QCOMPARE(amf::field(login, QStringLiteral("name")).toString(), QStringLiteral("lina@qor.example"));

    const QString u = QStringLiteral("userManagementService");
    QCOMPARE(call(u, QStringLiteral("changePassword"), {"lina@qor.example", password, "n3w-secret"}).result.toString(),
             QStringLiteral("Your password has been changed."));
    // Both halves matter: the new password must be accepted here, and the old one must be refused
    // below. Either check alone would miss a server that keeps both.
    m_server->store().login(QStringLiteral("lina@qor.example"), QStringLiteral("n3w-secret"), &accepted);
    QVERIFY(accepted);
    m_server->store().login(QStringLiteral("lina@qor.example"), password, &accepted);
    QVERIFY(!accepted);
    QVERIFY(call(u, QStringLiteral("resetMobileAppPassword"), {"lina@qor.example"}).result.toString() !=
            QStringLiteral("Invalid username"));

    // Editing keeps the id and takes the new fields.
    record->setAddress(QStringLiteral("Gemmayze, Beirut"));
    // The id is a separate argument; `record` was never given one. The answer must carry the id
    // from the call together with the fields from the record.
    const Answer edited =
        qor(QStringLiteral("editCustomer"), {customer->id(), amf::wrap(qSharedPointerCast<QObject>(record))});
    const auto saved = amf::recordOf<CustomerDataBean>(edited.result);
    QVERIFY(saved);
    QCOMPARE(saved->id(), customer->id());
    QCOMPARE(saved->address(), QStringLiteral("Gemmayze, Beirut"));
    QVERIFY(amf::isNull(
        qor(QStringLiteral("editCustomer"), {4242, amf::wrap(qSharedPointerCast<QObject>(record))}).result));
}

void TestSampleServer::savedOfferHasAnEscapedPrintablePage()
{
    QSharedPointer<OfferBean> offer(new OfferBean(1, 10011));
    // The text holds the characters that HTML must escape: angle brackets, an apostrophe and a
    // lone ampersand.
    offer->setComment(QStringLiteral("<script>alert('x')</script> & more"));
    offer->setColorId(10011);
    offer->setAccessoriesIds(collections::ObservableList::create({1, 2}));
    offer->setChargesIds(collections::ObservableList::create({1}));
    offer->setPrice(2500000);
    const Answer answer = qor(QStringLiteral("saveOffer"), {amf::wrap(qSharedPointerCast<QObject>(offer))});
    QVERIFY2(!answer.faulted, qPrintable(answer.fault.faultString));
    const auto saved = amf::recordOf<OfferBean>(answer.result);
    QVERIFY(saved);
    QVERIFY(saved->id() > 0);
    QVERIFY(!saved->offerNum().isEmpty());
    QVERIFY(saved->offerDate().isValid());

    QNetworkAccessManager network;
    // The page is fetched with the id the server has just assigned, so this also proves that the
    // offer was stored and not merely echoed back.
    const auto page = http(network, m_server->brokerBase() +
                                        QStringLiteral("HtmlServlet?docType=printSale&idOffer=%1").arg(saved->id()));
    QCOMPARE(page.status, 200);
    QVERIFY(page.contentType.startsWith("text/html"));
    const QString html = QString::fromUtf8(page.body);
    QVERIFY(html.contains(saved->offerNum()));
    // Each character must be escaped exactly once. Replacing the ampersand after the others would
    // turn "&lt;" into "&amp;lt;" and fail here.
    QVERIFY(html.contains(QStringLiteral("&lt;script&gt;alert(&#39;x&#39;)&lt;/script&gt; &amp; more")));
    // The check above finds one escaped copy; this one makes sure that no raw copy stands anywhere
    // else on the page.
    QVERIFY(!html.contains(QStringLiteral("<script>")));
    // The request carried accessory ids and no names, so this text can reach the page just by a
    // lookup on the server.
    QVERIFY(html.contains(QStringLiteral("Roof rails")));
    // The two refusals differ: a known kind of document for an unknown offer gives 404, an unknown
    // kind of document gives 400.
    QCOMPARE(http(network, m_server->brokerBase() + QStringLiteral("HtmlServlet?docType=printSale&idOffer=777")).status,
             404);
    QCOMPARE(http(network, m_server->brokerBase() + QStringLiteral("HtmlServlet?docType=other&idOffer=1")).status, 400);

    // An offer for a product that does not exist faults with a text the configurator shows.
    offer->setProductId(1);
    const Answer refused = qor(QStringLiteral("saveOffer"), {amf::wrap(qSharedPointerCast<QObject>(offer))});
    QVERIFY(refused.faulted);
    QVERIFY(refused.fault.faultString.contains(QStringLiteral("product")));
}

void TestSampleServer::malformedRequestsGetErrorAnswers_data()
{
    QTest::addColumn<QByteArray>("body");
    amf::Packet packet;
    packet.bodies.append({QStringLiteral("null"), QStringLiteral("/1"), QVariantList{QStringLiteral("x")}});
    const QByteArray valid = amf::encodePacket(packet);
    QTest::newRow("empty body") << QByteArray();
    QTest::newRow("garbage") << QByteArray("GET / HTTP/1.0 garbage \x01\x02\x03", 26);
    // The first half of a packet that encodes properly, so the decoder starts on good data and
    // runs out in the middle.
    QTest::newRow("truncated packet") << valid.left(valid.size() / 2);
    // The length is passed explicitly because the data contains zero bytes. Without it the array
    // would end at the first one and the row would repeat the empty body.
    QTest::newRow("packet without bodies") << QByteArray("\x00\x03\x00\x00\x00\x00", 6);
}

void TestSampleServer::malformedRequestsGetErrorAnswers()
{
    QFETCH(QByteArray, body);
    QNetworkAccessManager network;
    const auto answer = http(network, m_server->endpoint(), &body);
    QCOMPARE(answer.status, 400);
    // Exactly 1, because init() gave this row its own server and nothing else was sent to it
    // before.
    QCOMPARE(m_server->malformedRequests(), 1);
    // Still serving.
    QCOMPARE(qor(QStringLiteral("getLatestVersion"), {0}).result.toInt(), 1);
}

void TestSampleServer::packetWithoutMessageGetsAnErrorMessage()
{
    amf::Packet packet;
    // The packet is well formed and just its content is not a message. That is answered with HTTP
    // 200 and an error inside the packet, while bytes that cannot be decoded at all get a 400.
    packet.bodies.append({QStringLiteral("null"), QStringLiteral("/7"), QVariantList{QStringLiteral("not a message")}});
    const QByteArray body = amf::encodePacket(packet);
    QNetworkAccessManager network;
    const auto answer = http(network, m_server->endpoint(), &body);
    QCOMPARE(answer.status, 200);
    QCOMPARE(answer.contentType, QByteArray("application/x-amf"));
    const auto decoded = amf::decodePacket(answer.body);
    QVERIFY2(!decoded.hasError(), qPrintable(decoded.errorString()));
    QCOMPARE(decoded.packet.bodies.size(), 1);
    // The answer goes to the response address from the request, "/7", with "/onStatus" for a
    // failure; a success would end in "/onResult".
    QCOMPARE(decoded.packet.bodies[0].targetUri, QStringLiteral("/7/onStatus"));
    QVERIFY(qobject_cast<runtime::remoting::ErrorMessage*>(amf::objectOf(decoded.packet.bodies[0].value).data()));
}

void TestSampleServer::acknowledgementFormFollowsTheSetting_data()
{
    QTest::addColumn<bool>("compact");
    QTest::newRow("compact") << true;
    QTest::newRow("full") << false;
}

void TestSampleServer::acknowledgementFormFollowsTheSetting()
{
    QFETCH(bool, compact);
    m_server->broker().setCompactAcknowledgements(compact);
    // Built here and not with pingPacket(), because the message id is needed again below to match
    // the answer to the request. `ping` keeps the message alive until then.
    amf::ObjectPtr ping(new runtime::remoting::CommandMessage);
    auto* command = static_cast<runtime::remoting::CommandMessage*>(ping.data());
    command->setOperation(runtime::remoting::ClientPing);
    command->setMessageId(runtime::remoting::newMessageId());
    command->setHeader(QStringLiteral("DSId"), QStringLiteral("nil"));
    amf::Packet packet;
    packet.bodies.append({QStringLiteral("null"), QStringLiteral("/1"), QVariantList{amf::wrap(ping)}});
    const QByteArray body = amf::encodePacket(packet);
    QNetworkAccessManager network;
    const auto answer = http(network, m_server->endpoint(), &body);
    QCOMPARE(answer.status, 200);
    const auto decoded = amf::decodePacket(answer.body);
    QVERIFY2(!decoded.hasError(), qPrintable(decoded.errorString()));
    QCOMPARE(decoded.packet.bodies[0].targetUri, QStringLiteral("/1/onResult"));
    const auto ack = amf::recordOf<runtime::remoting::AcknowledgeMessage>(decoded.packet.bodies[0].value);
    QVERIFY(ack);
    // The compact form is a subclass of the plain acknowledgement. The cast above accepts both,
    // and this one yields null for the plain form, so its outcome must equal the setting.
    QCOMPARE(bool(qobject_cast<runtime::remoting::AcknowledgeMessageExt*>(ack.data())), compact);
    QCOMPARE(ack->correlationId(), command->messageId());
    const QString clientId = ack->header(QStringLiteral("DSId")).toString();
    // QUuid turns text it cannot parse into a null id, so this rejects the "nil" that was sent as
    // well as anything else that is not a UUID.
    QVERIFY(!QUuid(clientId).isNull());
    QCOMPARE(ack->clientId(), clientId);
}

void TestSampleServer::executableAnswersCatalogueDownload()
{
#ifndef QOR_SAMPLE_SERVER
    // The macro holds the path of the program and is defined when there is one to run. Without it
    // the test reports itself as skipped, not as passed.
    QSKIP("the sample server executable is not built");
#else
    QProcess process;
    process.setProgram(QStringLiteral(QOR_SAMPLE_SERVER));
    process.setArguments({QStringLiteral("--port"), QStringLiteral("0")});
    process.start();
    QVERIFY(process.waitForStarted());
    quint16 port = 0;
    // Waits for a whole line or for the process to end. Without the second condition a program
    // that fails at start would cost the full 20 seconds; with it the line is empty and the match
    // below fails at once.
    QTRY_VERIFY_WITH_TIMEOUT((process.canReadLine() || process.state() != QProcess::Running), 20000);
    const QString line = QString::fromUtf8(process.readLine()).trimmed();
    // The program runs with port 0, so its first line is the sole source of the real number:
    // "Listening on port 54321" captures 54321. Changing that wording in the program breaks this
    // test.
    const auto match = QRegularExpression(QStringLiteral("^Listening on port (\\d+)$")).match(line);
    QVERIFY2(match.hasMatch(), qPrintable(line));
    port = quint16(match.captured(1).toUInt());
    QVERIFY(port != 0);

    const Answer answer = callAt(QStringLiteral("http://127.0.0.1:%1/QorServer/messagebroker/amf/").arg(port),
                                 QStringLiteral("qorService"), QStringLiteral("getAllData"), {amf::null()});
    // Checked apart from `faulted`, which stays false when no answer came at all.
    QVERIFY(answer.done);
    QVERIFY2(!answer.faulted, qPrintable(answer.fault.faultDetail));
    const auto all = amf::recordOf<AllDataBean>(answer.result);
    QVERIFY(all);
    QCOMPARE(all->categories()->size(), 4);
    // Asks the program to quit and gives it 5 seconds. If an earlier check fails and this is not
    // reached, the QProcess destructor kills the program.
    process.terminate();
    QVERIFY(process.waitForFinished(5000));
#endif
}

// Logs the demo account in through m_channel, so later calls on that channel belong to its
// session. True needs an answer in time and a non-empty name in it; a fault ends the wait but
// leaves `accepted` false.
bool TestSampleServer::loginDemo()
{
    bool done = false;
    bool accepted = false;
    const qor::server::SampleServerOptions demo;
    m_channel->login(
        m_server->endpoint(), QStringLiteral("userManagementService"), demo.demoEmail, demo.demoPassword, nullptr,
        [&](const QVariant& result) {
            done = true;
            accepted = !amf::field(result, QStringLiteral("name")).toString().isEmpty();
        },
        [&](const Fault&) { done = true; });
    return QTest::qWaitFor([&] { return done; }, 20000) && accepted;
}

void TestSampleServer::callLogIsOffUnlessAskedAndKeepsTheLastCalls()
{
    for (int i = 0; i < 3; ++i)
        QCOMPARE(qor(QStringLiteral("getLatestVersion"), {i}).result.toInt(), 1);
    QCOMPARE(m_server->calls().size(), 0); // a server left running keeps nothing of what it answered

    // Keeps at most two calls. After five calls with the arguments 0 to 4, the entries left are 3
    // and 4, the older one first.
    m_server->setCallLog(true, 2);
    for (int i = 0; i < 5; ++i)
        qor(QStringLiteral("getLatestVersion"), {i});
    QCOMPARE(m_server->calls().size(), 2);
    QCOMPARE(m_server->calls().at(0).arguments, QVariantList{3});
    QCOMPARE(m_server->calls().at(1).arguments, QVariantList{4});

    // Switching the log off also discards what it held: the two earlier entries are gone, and the
    // call with 9 is not recorded.
    m_server->setCallLog(false);
    qor(QStringLiteral("getLatestVersion"), {9});
    QCOMPARE(m_server->calls().size(), 0);
}

void TestSampleServer::pingWithoutCookieOpensNoSession()
{
    auto& broker = m_server->broker();
    for (int i = 0; i < 3; ++i) {
        // The broker is called directly, without HTTP, so that the headers of its answer can be
        // inspected. The second argument is the client's cookie, empty for a client that has none.
        const auto answer = broker.handle(pingPacket(), QString());
        QCOMPARE(answer.status, 200);
        QVERIFY(!setsCookie(answer));
    }
    QCOMPARE(broker.sessionCount(), 0);
    // An unknown cookie opens none either.
    QVERIFY(!setsCookie(broker.handle(pingPacket(), QStringLiteral("FORGED"))));
    QCOMPARE(broker.sessionCount(), 0);
}

void TestSampleServer::sessionsEndWhenIdle()
{
    // The clock is a number the test moves by hand, so no real time has to pass. The lambda copies
    // the shared pointer because the broker keeps the clock until cleanup(), after this function
    // has returned.
    const auto now = std::make_shared<qint64>(1000);
    auto& broker = m_server->broker();
    broker.setClock([now] { return *now; });
    broker.setSessionTimeout(60000);
    // The log is needed to see which user the server attached to each call.
    m_server->setCallLog(true);
    const QString demo = qor::server::SampleServerOptions{}.demoEmail;

    QVERIFY(loginDemo());
    QCOMPARE(broker.sessionCount(), 1);
    // Each request keeps the session open for another timeout.
    for (int i = 0; i < 3; ++i) {
        *now += 59000;
        // The clock goes 1000, 60000, 119000, 178000. Each gap of 59000 is under the timeout of
        // 60000, but the total of 177000 is far over it, so the user is still known at the end
        // just because each call renewed the session.
        qor(QStringLiteral("getLatestVersion"), {0});
        QCOMPARE(m_server->calls().last().user, demo);
    }
    *now += 60000;
    // This gap is exactly 60000, so the limit itself already ends the session. The call then runs
    // with an empty user, and the ended session is no longer counted.
    qor(QStringLiteral("getLatestVersion"), {0});
    QCOMPARE(m_server->calls().last().user, QString());
    QCOMPARE(broker.sessionCount(), 0);

    // Sessions nobody uses again are dropped as well, not only the one that comes back.
    QVERIFY(loginDemo());
    m_channel = std::make_unique<Channel>(); // a new client: the old cookie is never sent again
    QVERIFY(loginDemo());
    // The session of the replaced channel is still open beside the new one, although no client
    // holds its cookie any more.
    QCOMPARE(broker.sessionCount(), 2);
    *now += 120001;
    // One request, from the second client, comes after both sessions have run out. A count of 0
    // shows that it cleared the abandoned session along with its own.
    qor(QStringLiteral("getLatestVersion"), {0});
    QCOMPARE(broker.sessionCount(), 0);
}

// A person who registers reads the password off the server's output and logs in with it.
void TestSampleServer::registrationMailIsPrintedWithThePassword()
{
    QString printed;
    QTextStream log(&printed);
    qor::server::SampleServerOptions options;
    options.mailLog = &log;
    // Replaces the server from init(), since the mail log is given at construction. The channel
    // can stay, because each call reads the endpoint, and with it the new port, from m_server.
    m_server = std::make_unique<SampleServer>(options);
    QVERIFY(m_server->listen(0) != 0);

    QSharedPointer<CustomerDataBean> record(new CustomerDataBean);
    record->setEmail(QStringLiteral("nour@qor.example"));
    QVERIFY(amf::recordOf<CustomerDataBean>(
        qor(QStringLiteral("addCustomer"), {amf::wrap(qSharedPointerCast<QObject>(record))}).result));
    // With MultilineOption "^" also matches at the start of a line inside the output. The pattern
    // requires the recipient, the subject, a blank line and then one line that ends in the
    // password; the first group is the subject and the second the password.
    const auto match = QRegularExpression(QStringLiteral("^To: nour@qor.example\\nSubject: ([^\\n]+)\\n\\n"
                                                         "[^\\n]*password is (\\S+)\\n"),
                                          QRegularExpression::MultilineOption)
                           .match(printed);
    QVERIFY2(match.hasMatch(), qPrintable(printed));
    QCOMPARE(match.captured(1), QStringLiteral("Your QOR account"));
    const QString password = match.captured(2);
    QCOMPARE(m_server->store().outbox().size(), 1); // the outbox keeps it too
    QCOMPARE(m_server->store().outbox().last().body.section(QLatin1Char(' '), -1), password);

    bool loggedIn = false;
    bool accepted = false;
    // Logs in over HTTP with the printed password, the way a person would, and not through the
    // store as the registration test does.
    m_channel->login(
        m_server->endpoint(), QStringLiteral("userManagementService"), QStringLiteral("nour@qor.example"), password,
        nullptr,
        [&](const QVariant& result) {
            loggedIn = true;
            accepted = amf::field(result, QStringLiteral("name")).toString() == QLatin1String("nour@qor.example");
        },
        [&](const Fault&) { loggedIn = true; });
    QTRY_VERIFY(loggedIn);
    QVERIFY(accepted);

    // A reset password is printed as well, and the mail ends where the next one begins.
    qor(QStringLiteral("noSuchOperation"));
    call(QStringLiteral("userManagementService"), QStringLiteral("resetMobileAppPassword"), {"nour@qor.example"});
    QVERIFY(printed.contains(QStringLiteral("Subject: Your new QOR password\n\nYour new password is ")));
    QCOMPARE(printed.count(QStringLiteral("----- end of mail -----\n")), 2);
    QVERIFY(printed.endsWith(QStringLiteral("----- end of mail -----\n")));
}

void TestSampleServer::failureRulesParse_data()
{
    using Kind = qor::server::FailureRule::Kind;
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("key"); // empty: refused
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("error");
    // A rule without a third part has the count 0, which means it applies to every call and not to
    // none. An explicit 0 is refused further down, so the two cannot be confused.
    QTest::newRow("http500, always") << "getAllData:http500"
                                     << "getAllData" << int(Kind::Http500) << 0 << "";
    QTest::newRow("fault, twice") << "getAllNews:fault:2"
                                  << "getAllNews" << int(Kind::Fault) << 2 << "";
    QTest::newRow("garbage") << "getAllData:garbage:1"
                             << "getAllData" << int(Kind::Garbage) << 1 << "";
    QTest::newRow("drop") << "getUsedVehicles:drop"
                          << "getUsedVehicles" << int(Kind::Drop) << 0 << "";
    QTest::newRow("hang") << "getLatestVersion:hang:3"
                          << "getLatestVersion" << int(Kind::Hang) << 3 << "";
    // "login" and "ping" are not operations of a service but commands of the channel, so the
    // parser replaces them with their own keys.
    QTest::newRow("login command") << "login:fault" << qor::server::command::login << int(Kind::Fault) << 0 << "";
    QTest::newRow("ping command") << "ping:drop:1" << qor::server::command::ping << int(Kind::Drop) << 1 << "";
    // In the rows that are refused, the key is empty and `error` is just a fragment that the
    // message must contain.
    QTest::newRow("no kind") << "getAllData"
                             << "" << 0 << 0 << "wrong number of parts";
    QTest::newRow("too many parts") << "a:fault:1:2"
                                    << "" << 0 << 0 << "wrong number of parts";
    QTest::newRow("no operation") << ":fault"
                                  << "" << 0 << 0 << "no operation";
    QTest::newRow("odd operation") << "get all:fault"
                                   << "" << 0 << 0 << "not a name";
    QTest::newRow("unknown kind") << "getAllData:timeout"
                                  << "" << 0 << 0 << "unknown kind \"timeout\"";
    QTest::newRow("kind in capitals") << "getAllData:HTTP500"
                                      << "" << 0 << 0 << "unknown kind";
    QTest::newRow("zero count") << "getAllData:fault:0"
                                << "" << 0 << 0 << "count";
    QTest::newRow("negative count") << "getAllData:fault:-1"
                                    << "" << 0 << 0 << "count";
    // Qt's own number conversion accepts "+1", so this row requires the parser to be stricter than
    // a plain toInt().
    QTest::newRow("signed count") << "getAllData:fault:+1"
                                  << "" << 0 << 0 << "count";
    QTest::newRow("empty count") << "getAllData:fault:"
                                 << "" << 0 << 0 << "count";
    // 99999999999 is more than a 32-bit int can hold (2147483647), so it must be refused and not
    // wrapped or cut.
    QTest::newRow("huge count") << "getAllData:fault:99999999999"
                                << "" << 0 << 0 << "count";
}

void TestSampleServer::failureRulesParse()
{
    QFETCH(QString, text);
    QFETCH(QString, key);
    QFETCH(int, kind);
    QFETCH(int, count);
    QFETCH(QString, error);
    const auto parsed = qor::server::parseFailureRule(text);
    // An empty key marks a rule that must be refused; its other columns apart from `error` are
    // fillers and are not compared.
    if (key.isEmpty()) {
        QVERIFY(parsed.hasError());
        QVERIFY2(parsed.errorString().contains(error), qPrintable(parsed.errorString()));
        QVERIFY(parsed.errorString().contains(text)); // says which rule
        QVERIFY(parsed.errorString().contains(QStringLiteral("http500, fault, garbage, drop, hang"))); // and what is
        return;
    }
    QVERIFY2(!parsed.hasError(), qPrintable(parsed.errorString()));
    QCOMPARE(parsed.rule.key, key);
    QCOMPARE(int(parsed.rule.kind), kind);
    QCOMPARE(parsed.rule.count, count);
}

void TestSampleServer::scriptedFailuresReachTheClient_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("faultKind");
    QTest::addColumn<int>("failures"); // calls that fail before one answers
    QTest::newRow("http500") << "getLatestVersion:http500:1" << int(Fault::Kind::HttpStatus) << 1;
    QTest::newRow("fault") << "getLatestVersion:fault:2" << int(Fault::Kind::Server) << 2;
    QTest::newRow("garbage") << "getLatestVersion:garbage:1" << int(Fault::Kind::BadReply) << 1;
    // This rule has no count and would fail for ever. The 3 is just how often the test tries it
    // before it returns.
    QTest::newRow("drop, always") << "getLatestVersion:drop" << int(Fault::Kind::ConnectionLost) << 3;
    QTest::newRow("hang") << "getLatestVersion:hang:1" << int(Fault::Kind::Timeout) << 1;
}

// End to end: the rule as the command line takes it, scripted on the server, seen by the app's channel.
void TestSampleServer::scriptedFailuresReachTheClient()
{
    QFETCH(QString, rule);
    QFETCH(int, faultKind);
    QFETCH(int, failures);
    const auto parsed = qor::server::parseFailureRule(rule);
    QVERIFY2(!parsed.hasError(), qPrintable(parsed.errorString()));
    qor::server::applyFailure(*m_server, parsed.rule);
    const auto callOnce = [this] {
        // The channel's timeout of 1 second matters for the "hang" row: it turns a server that
        // never answers into a Timeout fault, well before the 20 seconds of callAt().
        return callAt(m_server->endpoint(), QStringLiteral("qorService"), QStringLiteral("getLatestVersion"), {0}, 1);
    };
    for (int i = 0; i < failures; ++i) {
        const Answer failed = callOnce();
        QVERIFY(failed.done);
        QVERIFY(failed.faulted);
        QCOMPARE(int(failed.fault.kind), faultKind);
        if (faultKind == int(Fault::Kind::HttpStatus))
            QCOMPARE(failed.fault.httpStatus, 500);
    }
    if (parsed.rule.count == 0)
        return; // fails for good
    // The rule's count is now used up. For "fault:2" the first two calls failed, and this third
    // one must get the normal answer.
    const Answer answered = callOnce();
    QVERIFY2(!answered.faulted, qPrintable(answered.fault.faultString));
    QCOMPARE(answered.result.toInt(), 1);
}

void TestSampleServer::connectionsFollowTheHttpVersionAndConnectionHeader_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("statusLine");
    QTest::addColumn<QByteArray>("connection"); // the answer's Connection header, empty when none
    QTest::addColumn<bool>("closes");
    // Ends in a space so that a row can append the version. The picture does not exist, so these
    // rows check that a 404 follows the same connection rules as a 200.
    const QByteArray picture = "GET /QorServer/images/none.png ";
    // HTTP/1.0 closes after the answer unless the client asks for keep-alive. HTTP/1.1 is the
    // reverse: it stays open, without a Connection header in the answer, unless the client asks
    // for close.
    QTest::newRow("1.0 call") << brokerPost("HTTP/1.0", {}) << QByteArray("HTTP/1.0 200 OK") << QByteArray("close")
                              << true;
    QTest::newRow("1.0 call, keep-alive") << brokerPost("HTTP/1.0", "Connection: Keep-Alive\r\n")
                                          << QByteArray("HTTP/1.0 200 OK") << QByteArray("keep-alive") << false;
    QTest::newRow("1.0 picture") << picture + "HTTP/1.0\r\n\r\n"
                                 << QByteArray("HTTP/1.0 404 Not Found") << QByteArray("close") << true;
    QTest::newRow("1.1 call") << brokerPost("HTTP/1.1", {}) << QByteArray("HTTP/1.1 200 OK") << QByteArray() << false;
    QTest::newRow("1.1 call, close") << brokerPost("HTTP/1.1", "Connection: close\r\n") << QByteArray("HTTP/1.1 200 OK")
                                     << QByteArray("close") << true;
    QTest::newRow("1.1 picture, close") << picture + "HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n"
                                        << QByteArray("HTTP/1.1 404 Not Found") << QByteArray("close") << true;
    QTest::newRow("1.1 page, close") << QByteArray("GET /QorServer/messagebroker/HtmlServlet?docType=x HTTP/1.1\r\n"
                                                   "Connection: close\r\n\r\n")
                                     << QByteArray("HTTP/1.1 400 Bad Request") << QByteArray("close") << true;
}

// Raw HTTP on loopback: the status line's version, the Connection header, and whether the server closes. A
// connection that stays open must answer a second request on it (which then closes it).
void TestSampleServer::connectionsFollowTheHttpVersionAndConnectionHeader()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, statusLine);
    QFETCH(QByteArray, connection);
    QFETCH(bool, closes);
    QTcpSocket socket;
    QByteArray buffer;
    expectAnswer(socket, buffer, request, statusLine, connection, m_server->port());
    // The checks inside expectAnswer() end just that helper when they fail, so the test has to
    // stop itself here.
    if (QTest::currentTestFailed())
        return;
    if (closes) {
        QTRY_COMPARE(socket.state(), QAbstractSocket::UnconnectedState);
        QCOMPARE(buffer, QByteArray()); // nothing after the answer
        return;
    }
    // The first 8 characters of the status line are the version: "HTTP/1.0 200 OK" gives
    // "HTTP/1.0". The second request then uses the same version as the first.
    const QByteArray version = statusLine.left(8);
    // No port is passed, so the request goes out on the socket that is already open. A connection
    // the server had closed would bring no answer and fail here.
    expectAnswer(socket, buffer, brokerPost(version, "Connection: close\r\n"), version + " 200 OK", "close");
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(socket.state(), QAbstractSocket::UnconnectedState);
}

void TestSampleServer::malformedHttpIsRefusedAndClosed_data()
{
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<QByteArray>("statusLine");
    // There is no usable version to echo, so the refusal is written as HTTP/1.1; the row with
    // HTTP/2.0 expects the same.
    QTest::newRow("no version") << QByteArray("GET /\r\n\r\n") << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("HTTP/2.0") << QByteArray("GET / HTTP/2.0\r\n\r\n")
                              << QByteArray("HTTP/1.1 505 HTTP Version Not Supported");
    QTest::newRow("bad length") << QByteArray(
                                       "POST /QorServer/messagebroker/amf/ HTTP/1.1\r\nContent-Length: -4\r\n\r\n")
                                << QByteArray("HTTP/1.1 400 Bad Request");
    QTest::newRow("chunked") << QByteArray("POST /QorServer/messagebroker/amf/ HTTP/1.1\r\n"
                                           "Transfer-Encoding: chunked\r\n\r\n0\r\n\r\n")
                             << QByteArray("HTTP/1.1 501 Not Implemented");
    // 20000 bytes of one header and no blank line after it. The server has to refuse on size,
    // since waiting for the head to end would wait for ever.
    QTest::newRow("endless head") << QByteArray("GET / HTTP/1.1\r\nX: ") + QByteArray(20000, 'a')
                                  << QByteArray("HTTP/1.1 431 Request Header Fields Too Large");
    // This request is proper HTTP with a method the endpoint does not take, so it asks for the
    // close itself. The rows above send no Connection header and must be closed all the same.
    QTest::newRow("wrong method") << QByteArray(
                                         "GET /QorServer/messagebroker/amf/ HTTP/1.1\r\nConnection: close\r\n\r\n")
                                  << QByteArray("HTTP/1.1 405 Method Not Allowed");
}

void TestSampleServer::malformedHttpIsRefusedAndClosed()
{
    QFETCH(QByteArray, request);
    QFETCH(QByteArray, statusLine);
    QTcpSocket socket;
    QByteArray buffer;
    expectAnswer(socket, buffer, request, statusLine, "close", m_server->port());
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE(socket.state(), QAbstractSocket::UnconnectedState);
    QCOMPARE(qor(QStringLiteral("getLatestVersion"), {0}).result.toInt(), 1); // still serving
}

// The class with Q_OBJECT is defined in this source file and not in a header, so the code that moc
// generates for it is included below, after the definition.
QTEST_MAIN(TestSampleServer)
#include "tst_sampleserver.moc"
