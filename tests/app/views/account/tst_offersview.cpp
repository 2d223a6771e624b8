// The customer's offers against the sample server: the list asked for once, its rows, the empty case, the
// printable page opened in the browser (a recording opener), the new-offer button and a failed request.

#include "app/beans/OfferBean.h"
#include "app/model/DataModel.h"
#include "app/renderers/OfferItemRenderer.h"
#include "app/views/OffersView.h"
#include "app/views/OffersViewInnerClass0.h"
#include "framework/model/ServicesModel.h"
#include "framework/skins/ApplicationSkin.h"
#include "runtime/amf/Value.h"
#include "runtime/collections/ObservableList.h"
#include "runtime/services/UrlOpener.h"
#include "runtime/ui/StyleRegistry.h"
#include "tests/support/DeviceFactsScope.h"
#include "tests/support/ItemTree.h"
#include "tests/support/ServerScreenFixture.h"

#include <QTest>
#include <QTimeZone>

#include <memory>

using qor::beans::OfferBean;
using qor::model::DataModel;
using qor::renderers::OfferItemRenderer;
using qor::testsupport::DeviceFactsScope;
using qor::views::OffersView;
using qor::views::OffersViewInnerClass0;
using runtime::collections::ObservableList;
using runtime::services::RecordingUrlOpener;
using runtime::services::UrlOpener;
using runtime::ui::ViewClass;

namespace {

const QString kFirstScreen = QStringLiteral("FirstScreen");
// Keys the scripted answers and faults as well as the call lookups and counts, so all of them
// refer to the same remote method.
const QString kFindOffers = QStringLiteral("findOffersByCustomerIdMobileOnline");

// Builds one offer in the wrapped form that a list for a scripted answer takes. Only the id and
// number vary; the product name follows from the number, so "A-57" gives "Product A-57", and the
// date is fixed in UTC.
QVariant offer(int id, const QString& number)
{
    QSharedPointer<OfferBean> record(new OfferBean(1, 11));
    record->setId(id);
    record->setOfferNum(number);
    record->setProductName(QStringLiteral("Product ") + number);
    record->setOfferDate(QDateTime(QDate(2024, 3, 9), QTime(12, 0), Qt::UTC));
    return runtime::amf::wrap(runtime::amf::ObjectPtr(record));
}

} // namespace

// The fixture base supplies the harness m_h and the server m_server. QtTest runs init() and
// cleanup() around each test function and each data row, so scripted answers and call counts are
// set up afresh every time.
class OffersViewTest : public QObject, protected qor::testsupport::ServerScreenFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listsTheCustomersOffers();
    void noOffers_data();
    void noOffers();
    void rowOpensItsPrintablePage();
    void newOfferOpensTheCategoriesAndComesBackToTheSameList();
    void failedRequestLeavesTheContentHidden();
    void rowArrow_data();
    void rowArrow();

private:
    OffersView* openOffers();
    QList<OffersViewInnerClass0*> rows() const;

    std::unique_ptr<RecordingUrlOpener> m_opener;
    // Holds a raw pointer to m_opener, so it is declared after it: members are destroyed in
    // reverse order, and the override goes first.
    std::unique_ptr<UrlOpener::Override> m_openerOverride;
    // Becomes null when the view is destroyed, which lets rows() return an empty list instead of
    // following a dangling pointer.
    QPointer<OffersView> m_offers;
};

void OffersViewTest::initTestCase()
{
    runtime::ui::StyleRegistry::instance().setValue(QStringLiteral("global"), QStringLiteral("fontSize"), 24);
}

void OffersViewTest::init()
{
    // The recorder has to exist before the override takes its address, and both are in place
    // before any screen is set up.
    m_opener = std::make_unique<RecordingUrlOpener>();
    m_openerOverride = std::make_unique<UrlOpener::Override>(m_opener.get());
    QVERIFY(setUpScreens({.demoCustomer = true}));
}

void OffersViewTest::cleanup()
{
    // Undoes init() in reverse: the screens go while the override still stands, then the override,
    // and last the opener it points to.
    tearDownScreens();
    m_openerOverride.reset();
    m_opener.reset();
}

// Returns null if the pushed view is not an OffersView, so callers verify the result. It does not
// wait for the server's answer; tests that need the content poll contentShown() afterwards.
OffersView* OffersViewTest::openOffers()
{
    m_offers = qobject_cast<OffersView*>(m_h->push(ViewClass::named(QStringLiteral("OffersView"))));
    return m_offers;
}

// Looks up offerRow0, offerRow1 and so on until a name is missing, so rows must be numbered from 0
// without gaps to be counted. The tree is searched anew on each call, which lets QTRY_COMPARE
// notice rows created later.
QList<OffersViewInnerClass0*> OffersViewTest::rows() const
{
    QList<OffersViewInnerClass0*> found;
    for (int i = 0; m_offers; ++i) {
        auto* row = qobject_cast<OffersViewInnerClass0*>(
            qor::testsupport::itemNamed(m_offers, QStringLiteral("offerRow%1").arg(i)));
        if (!row)
            break;
        found.append(row);
    }
    return found;
}

void OffersViewTest::listsTheCustomersOffers()
{
    QVERIFY(openOffers());
    QCOMPARE(m_offers->title(), QStringLiteral("MY OFFERS"));
    QTRY_VERIFY(m_offers->contentShown());
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    m_h->settle();

    const auto call = m_server->lastCall(kFindOffers);
    QCOMPARE(call.destination, QStringLiteral("qorService"));
    QCOMPARE(call.arguments.size(), 1);
    QCOMPARE(call.arguments.at(0).toDouble(), DataModel::instance().customer()->id());

    const auto seeded = m_server->store().offersOf(int(DataModel::instance().customer()->id()));
    // Expected texts come from the server's own store. Fixing the size here, and the row count
    // next, keeps the loop from passing on nothing and keeps rows().at(i) in range.
    QCOMPARE(seeded.size(), 2);
    QTRY_COMPARE(rows().size(), 2);
    for (int i = 0; i < seeded.size(); ++i) {
        OffersViewInnerClass0* row = rows().at(i);
        QVERIFY(row);
        QCOMPARE(row->outerDocument(), m_offers.data());
        QCOMPARE(row->child(QStringLiteral("itemName"))->property("text").toString(), seeded.at(i)->offerNum());
        QCOMPARE(row->child(QStringLiteral("itemModelNameAndTypeName"))->property("text").toString(),
                 seeded.at(i)->productName());
        QCOMPARE(row->child(QStringLiteral("itemOfferDate"))->property("text").toString(),
                 seeded.at(i)->offerDate().toString(OfferItemRenderer::DatePattern));
        QCOMPARE(row->height(), 120.0); // the style sheet's row height
    }
    QVERIFY(m_offers->child(QStringLiteral("listOffer"))->isVisible());
    QVERIFY(!m_offers->child(QStringLiteral("offerLabel"))->isVisible());
    QVERIFY(m_offers->child(QStringLiteral("newOfferButton"))->isVisible());
    QCOMPARE(m_server->callCount(kFindOffers), 1);
}

// An empty list, a null and a value that is no list at all must end in the same empty state.
void OffersViewTest::noOffers_data()
{
    QTest::addColumn<QVariant>("answer");
    QTest::newRow("empty list") << runtime::amf::wrap(ObservableList::create());
    QTest::newRow("null") << runtime::amf::null();
    QTest::newRow("a text") << QVariant(QStringLiteral("none"));
}

void OffersViewTest::noOffers()
{
    QFETCH(QVariant, answer);
    // Scripted before the view opens, because opening it is what sends the request.
    m_server->scriptResult(kFindOffers, answer);
    QVERIFY(openOffers());
    QTRY_VERIFY(m_offers->contentShown());
    m_h->settle();
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    QVERIFY(!m_offers->hasOffers());
    QQuickItem* list = m_offers->child(QStringLiteral("listOffer"));
    QVERIFY(!list->isVisible());
    // An invisible item can keep its height, so the collapse to zero is checked separately.
    QCOMPARE(list->height(), 0.0);
    QVERIFY(m_offers->child(QStringLiteral("offerLabel"))->isVisible());
    QVERIFY(m_offers->child(QStringLiteral("newOfferButton"))->isVisible());
}

void OffersViewTest::rowOpensItsPrintablePage()
{
    // The ids are unsorted and differ from the row positions, so a link built from the index would
    // fail: row 1 must give 3, not 1.
    auto offers = ObservableList::create({offer(57, "A-57"), offer(3, "B-3"), offer(1200, "C-1200")});
    m_server->scriptResult(kFindOffers, runtime::amf::wrap(offers));
    QVERIFY(openOffers());
    QTRY_VERIFY(m_offers->contentShown());
    QTRY_COMPARE(rows().size(), 3);
    m_h->settle();

    const QString base = m_server->brokerBase() + QStringLiteral("HtmlServlet?docType=printSale&idOffer=");
    // Visits rows out of order and ends on the first again, so a repeated click must open its page
    // once more. Clearing the recorder each time makes the expected count 1 per click; index 2,
    // for example, must end in idOffer=1200.
    for (int index : {0, 2, 1, 0}) {
        m_opener->clear();
        QVERIFY(m_h->click(rows().at(index)));
        QCOMPARE(m_opener->opened().size(), 1);
        const QString id = QStringList{"57", "3", "1200"}.at(index);
        QCOMPARE(m_opener->opened().first().url.toString(), base + id);
    }
    QCOMPARE(m_h->navigator()->stackNames(), (QStringList{kFirstScreen, "OffersView"})); // nothing pushed
    QVERIFY(m_opener->refusedLinks().isEmpty());

    // The server serves the seeded offers' pages.
    bool found = false;
    m_server->store().offerPage(m_server->store().offersOf(1).first()->id(), &found);
    QVERIFY(found);
}

void OffersViewTest::newOfferOpensTheCategoriesAndComesBackToTheSameList()
{
    QVERIFY(openOffers());
    QTRY_VERIFY(m_offers->contentShown());
    QTRY_COMPARE(rows().size(), 2);
    QVERIFY(m_h->click(QStringLiteral("newOfferButton")));
    QTRY_COMPARE(m_h->navigator()->stackNames(), (QStringList{kFirstScreen, "OffersView", "CategorieList"}));
    QVERIFY(!m_h->activeView()->viewData().isValid());
    m_h->pressBackKey();
    // Compares pointers, so going back must reveal the same view instance, not a rebuilt one.
    QTRY_COMPARE(m_h->activeView(), m_offers.data());
    // A request that should not happen cannot be polled for, so a fixed wait gives a late one time
    // to show up in the count.
    QTest::qWait(100);
    QCOMPARE(m_server->callCount(kFindOffers), 1);
    QCOMPARE(rows().size(), 2);
}

void OffersViewTest::failedRequestLeavesTheContentHidden()
{
    m_server->scriptFault(kFindOffers, QStringLiteral("Server.Processing"), QStringLiteral("Down"));
    QVERIFY(openOffers());
    auto popups = m_h->popups();
    QVERIFY(popups.waitForPopup());
    QCOMPARE(popups.message(), velmora::model::ServicesModel::ConnectedMessage);
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    // The content must stay hidden after the popup is dismissed too, hence the wait before the
    // last checks.
    QVERIFY(popups.pressCancel());
    QTest::qWait(100);
    QVERIFY(!m_offers->contentShown());
    QVERIFY(!m_offers->child(QStringLiteral("mainGroup"))->isVisible());
}

// The last number passed for each device separates the cases: 160 and 163 expect "arrow160", while
// 264 and 480 expect "arrow".
void OffersViewTest::rowArrow_data()
{
    QTest::addColumn<runtime::device::DeviceFacts>("facts");
    QTest::addColumn<QString>("arrow");
    QTest::newRow("small Android") << DeviceFactsScope::android(480, 800, 160) << "arrow160";
    QTest::newRow("small iPhone") << DeviceFactsScope::iphone(QStringLiteral("6.1"), 320, 480, 163) << "arrow160";
    QTest::newRow("dense Android") << DeviceFactsScope::android(1080, 1920, 480) << "arrow";
    QTest::newRow("iPad") << DeviceFactsScope::ipad(QStringLiteral("7.0"), 2048, 1536, 264) << "arrow";
}

void OffersViewTest::rowArrow()
{
    QFETCH(runtime::device::DeviceFacts, facts);
    QFETCH(QString, arrow);
    // Created before the view opens so that the rows are built under these facts. As a local it
    // lasts until the function returns, including an early return from a failed check.
    DeviceFactsScope scope(facts);
    QVERIFY(openOffers());
    QTRY_COMPARE(rows().size(), 2);
    QCOMPARE(rows().first()->arrowPictureName(), arrow);
    // The name alone would match even if no such picture could be loaded, so the image must also
    // reach its ready status.
    QTRY_COMPARE(rows().first()->child(QStringLiteral("arrow"))->property("status").toInt(), 1); // Image.Ready
}

QTEST_MAIN(OffersViewTest)
#include "tst_offersview.moc"
