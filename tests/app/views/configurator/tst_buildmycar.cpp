// The configurator against the sample server: the product list, the charge rule (creation, pick, swap, list
// order), the summary following every change of the offer, what each control opens, the save road through the
// login gate and the comment panel with what the server receives field by field, the fault text, the listeners
// bound to the screen and a save answer that arrives after the screen was left.

#include "app/beans/AccessoryBean.h"
#include "app/beans/ChargeBean.h"
#include "app/beans/CustomerDataBean.h"
#include "app/beans/ModelTypeBean.h"
#include "app/beans/OfferBean.h"
#include "app/beans/ProductBean.h"
#include "app/model/DataModel.h"
#include "app/views/BuildMyCar.h"
#include "app/views/BuildMyCarChargesMenu.h"
#include "app/views/BuildMyCarInnerClass0.h"
#include "app/views/BuildMyCarItem.h"
#include "app/views/BuildMyCarTotalItem.h"
#include "app/views/CommentForm.h"
#include "app/views/ProductList.h"
#include "framework/components/ApplicationBaseMenu.h"
#include "framework/components/VLTextInput.h"
#include "framework/events/Broadcaster.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/utils/CurrencyFormatterUtils.h"
#include "runtime/amf/Codec.h"
#include "runtime/amf/Value.h"
#include "runtime/collections/ObservableList.h"
#include "runtime/ui/ViewNavigator.h"
#include "tests/support/CatalogueTree.h"
#include "tests/support/ServerScreenFixture.h"

#include <QAbstractAnimation>
#include <QPointer>
#include <QPropertyAnimation>
#include <QQuickWindow>
#include <QTest>

#include <algorithm>

using qor::beans::AccessoryBean;
using qor::beans::ChargeBean;
using qor::beans::ModelTypeBean;
using qor::beans::OfferBean;
using qor::beans::ProductBean;
using qor::model::DataModel;
using qor::testsupport::Times;
using qor::views::BuildMyCar;
using qor::views::BuildMyCarInnerClass0;
using qor::views::BuildMyCarItem;
using qor::views::BuildMyCarTotalItem;
using qor::views::CommentForm;
using qor::views::ProductList;
using runtime::amf::ListPtr;
using runtime::amf::ObjectPtr;
using runtime::collections::ObservableList;
using runtime::ui::ViewClass;
using velmora::events::Broadcaster;
using velmora::utils::CurrencyFormatterUtils;

namespace {

// One constant serves the scripted fault, the scripted delay, the call count and the recorded
// arguments, so they address the same server call.
const QString kSaveOffer = QStringLiteral("saveOffer");

// Expected prices go through the app's own formatter, so the tests compare amounts and not a
// particular notation. The parameter is 64 bits wide because one test needs 4000045000, which an
// int cannot hold; a double still holds that number exactly.
QString price(qint64 amount)
{
    return CurrencyFormatterUtils::format(double(amount));
}

// The order of the values is kept, because several tests tell tick order, product order and list
// order apart.
ListPtr ids(const QList<int>& values)
{
    auto list = ObservableList::create();
    for (int v : values)
        list->append(v);
    return list;
}

// The ids of a list as plain numbers; {-1} stands for a null list.
QList<int> idsOf(const ListPtr& list)
{
    // Null and empty have to stay distinguishable: an empty list gives {}, a null one {-1}. The
    // save tests rely on this to tell a picker that was not used from one closed with nothing
    // ticked.
    if (!list)
        return {-1};
    QList<int> out;
    for (const QVariant& v : list->source())
        out.append(v.toInt());
    return out;
}

// "id:type:price" entries.
ListPtr chargesOf(const QStringList& specs)
{
    // "2:2:60000" becomes charge id 2 of type 2 at 60000, named "Charge 2". The name is built from
    // the id so that expected section rows can be written straight from the spec. Nothing is
    // checked here: a spec needs its three parts, and a price beyond int range would turn into 0.
    auto list = ObservableList::create();
    for (const QString& spec : specs) {
        const QStringList parts = spec.split(QLatin1Char(':'));
        QSharedPointer<ChargeBean> charge(new ChargeBean);
        charge->setId(parts.at(0).toInt());
        charge->setChargeTypeId(parts.at(1).toInt());
        charge->setPrice(parts.at(2).toInt());
        charge->setChargeName(QStringLiteral("Charge %1").arg(parts.at(0)));
        list->append(runtime::amf::wrap(ObjectPtr(charge)));
    }
    return list;
}

// Type name and item name differ on purpose of comparison: "Roof rack" gets the item name "Roof
// rack item". The summary test expects the type name, so a row showing the other field fails.
QSharedPointer<AccessoryBean> accessory(int id, const QString& type, int amount)
{
    QSharedPointer<AccessoryBean> a(new AccessoryBean);
    a->setId(id);
    a->setTypeName(type);
    a->setItemName(type + QStringLiteral(" item"));
    a->setPrice(amount);
    return a;
}

// A colour is a plain object with two properties and not a bean. The offer takes its colorId from
// "id", and the colour section shows "name".
QVariant colour(int id, const QString& name)
{
    return qor::testsupport::plain({{QStringLiteral("id"), id}, {QStringLiteral("name"), name}});
}

// Leaving out the last two arguments passes null lists, which is a different input from the empty
// lists that taps() hands over. Name and year come back in the summary as the row "Kestrel K3 Base
// 2024".
QSharedPointer<ProductBean> product(int startingPrice, const ListPtr& charges, const ListPtr& accessories = {},
                                    const ListPtr& colours = {})
{
    QSharedPointer<ProductBean> p(new ProductBean);
    p->setId(77);
    p->setName(QStringLiteral("Kestrel K3 Base"));
    p->setParentName(QStringLiteral("K3"));
    p->setModelName(QStringLiteral("Kestrel"));
    p->setMakeYear(2024);
    p->setStartingPriceAmount(startingPrice);
    p->setCharges(charges);
    p->setAccessories(accessories);
    p->setModelTypeHasColors(colours);
    return p;
}

// A record as the app holds it after the wire: a copy through the codec.
template <class T> QSharedPointer<T> wireCopy(const QSharedPointer<T>& record)
{
    // Encoding and decoding yields a separate record, so a test can replace its children or clear
    // its colours without touching the catalogue in the server's store. A decoding error gives
    // null, which the callers have to check.
    const auto copy = runtime::amf::decode(runtime::amf::encode(runtime::amf::wrap(ObjectPtr(record))));
    return copy.hasError() ? QSharedPointer<T>() : runtime::amf::recordOf<T>(copy.value);
}

} // namespace

// The tests share the harness m_h and the sample server m_server from the fixture. Most follow one
// path: open() or openFromList() sets m_screen, helpers tap controls or edit the offer, and the
// checks read the sections, the popups or the recorded server call.
class TestBuildMyCar : public QObject, protected qor::testsupport::ServerScreenFixture {
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each data row as well as each plain test, so a row
    // starts with newly set up screens and does not build on the row before it.
    void init();
    void cleanup();

    void productList();
    void chargeTable_data();
    void chargeTable();
    void summaryFollowsEveryChange();
    void totalBeyond32Bits();
    void taps_data();
    void taps();
    void saveRoad_data();
    void saveRoad();
    void emptyCommentWarns();
    void secondConfirmCarriesNewTotal();
    void gateListenersOncePerScreen();
    void saveAnsweredAfterLeaving();

private:
    // The helpers report through a pointer or a bool because QVERIFY leaves a function with a
    // plain return and so fits only void ones. The calling test wraps the result in QVERIFY, which
    // stops it before a null screen is used.
    BuildMyCar* open(const QSharedPointer<ProductBean>& p);
    BuildMyCarItem* section(const char* name) const;
    QString totalText() const;
    bool menuShows(QObject* content) const;
    bool pickCharge(int id);
    // Taps `confirm` once the bottom menu has slid away (while it slides, its shade takes the taps).
    bool tapConfirm();
    // Waits until the bottom menu is closed and has slid away.
    bool menuAway() const;
    bool typeComment(const QString& text);
    // The server's model type with its products, as the app has it, and the first product's record.
    QSharedPointer<ModelTypeBean> serverModelType();
    BuildMyCar* openFromList(const QSharedPointer<ModelTypeBean>& details);

    // A guarded pointer, which turns null when the screen is destroyed. saveAnsweredAfterLeaving()
    // waits for exactly that to know the configurator is gone.
    QPointer<BuildMyCar> m_screen;
};

void TestBuildMyCar::init()
{
    QVERIFY(setUpScreens());
    Broadcaster::instance();
}

void TestBuildMyCar::cleanup()
{
    // Qt Test calls this after a failed test too, so screens left open by an early return are
    // still torn down.
    tearDownScreens();
}

BuildMyCar* TestBuildMyCar::open(const QSharedPointer<ProductBean>& p)
{
    // The product is pushed as the screen's view data, without the product list in between. A view
    // of another class, or none, leaves m_screen null, and the caller sees that in the return
    // value.
    m_screen = qobject_cast<BuildMyCar*>(
        m_h->push(ViewClass::named(QStringLiteral("BuildMyCar")), runtime::amf::wrap(ObjectPtr(p))));
    m_h->settle();
    return m_screen;
}

BuildMyCarItem* TestBuildMyCar::section(const char* name) const
{
    // Null comes back for a missing screen as well as for an unknown name. The tests use the
    // result without a check, so a section renamed in the screen has to be renamed here too.
    return m_screen ? m_screen->childAs<BuildMyCarItem>(QString::fromLatin1(name)) : nullptr;
}

QString TestBuildMyCar::totalText() const
{
    // The placeholder text lets a missing total section fail as a readable comparison instead of a
    // null access.
    auto* total = m_screen ? m_screen->childAs<BuildMyCarTotalItem>(QStringLiteral("totalItem")) : nullptr;
    return total ? total->priceText() : QStringLiteral("<none>");
}

// The wait for the animation starts only when the menu is already open with the right content;
// otherwise the answer is false at once. After a step that needs time, such as a confirm, callers
// therefore wrap this in QTRY_VERIFY, which asks again.
bool TestBuildMyCar::menuShows(QObject* content) const
{
    // Open with this content, and slid in.
    return content && m_h->skin()->isMenuOpen() && m_h->skin()->appMenu()->content() == content &&
           QTest::qWaitFor([this] { return m_h->skin()->menuEffect()->state() == QAbstractAnimation::Stopped; });
}

bool TestBuildMyCar::menuAway() const
{
    // Both conditions are needed: the menu can already count as closed while its slide is still
    // running, and a tap made then lands on the shade.
    return QTest::qWaitFor([this] {
        return !m_h->skin()->isMenuOpen() && m_h->skin()->menuEffect()->state() == QAbstractAnimation::Stopped;
    });
}

bool TestBuildMyCar::tapConfirm()
{
    return menuAway() && tapIn(m_screen, QStringLiteral("confirm"));
}

bool TestBuildMyCar::pickCharge(int id)
{
    // Opens the charge menu and taps the row with this id. True means that the click was
    // delivered, not that a charge was chosen: on an included charge the button is disabled, so
    // the result is true while the offer stays as it was and the menu stays open. An id without a
    // row gives false.
    if (!menuAway() || !tapIn(m_screen, QStringLiteral("chargers")) || !m_screen->chooseCharges() ||
        !menuShows(m_screen->chooseCharges()))
        return false;
    m_h->settle();
    for (auto* row : m_screen->chooseCharges()->rows()) {
        if (row->charge() && row->charge()->id() == id)
            return m_h->click(row->child(QStringLiteral("numberButton")));
    }
    return false;
}

bool TestBuildMyCar::typeComment(const QString& text)
{
    // The click gives the text field the focus, since the keys are sent to the window and not to
    // the field. Characters are limited to Latin-1 by the conversion. The last comparison covers
    // the whole content, so the field has to be empty beforehand: typing "x" after "ab" would give
    // false.
    auto* form = m_screen->commentForm();
    auto* input = form ? form->commentText() : nullptr;
    if (!input || !m_h->click(input->textField()))
        return false;
    for (const QChar c : text)
        QTest::keyClick(m_h->window(), c.toLatin1());
    return input->text() == text;
}

QSharedPointer<ModelTypeBean> TestBuildMyCar::serverModelType()
{
    // Takes the first entry of category 1 that has at least one product and returns a wire copy of
    // it. Null means that the catalogue holds no such entry or that the copy failed.
    auto& catalogue = m_server->store().catalogue();
    for (int id : catalogue.modelTypeIds()) {
        const auto details = catalogue.modelTypeDetails(id);
        if (details && int(details->categoryId()) == 1 && details->childNodes() && details->childNodes()->size() > 0)
            return wireCopy(details);
    }
    return {};
}

BuildMyCar* TestBuildMyCar::openFromList(const QSharedPointer<ModelTypeBean>& details)
{
    // Takes the user's way through the product list, so the configurator gets its product from the
    // list's own tap handling. "cell0" is the first product, which is why the tests read their
    // expected values from childNodes()->at(0). If a step fails, null is returned and m_screen is
    // left unchanged.
    auto* list = qobject_cast<ProductList*>(
        m_h->push(ViewClass::named(QStringLiteral("ProductList")), runtime::amf::wrap(ObjectPtr(details))));
    if (!list)
        return nullptr;
    m_h->settle();
    QTest::qWait(600); // the list's slide-in
    if (!m_h->click(QStringLiteral("cell0")))
        return nullptr;
    // The configurator may appear some time after the click, so the active view is polled for up
    // to three seconds before it is taken.
    if (!QTest::qWaitFor([this] { return qobject_cast<BuildMyCar*>(m_h->activeView()) != nullptr; }, 3000))
        return nullptr;
    m_screen = m_h->activeAs<BuildMyCar>();
    m_h->settle();
    return m_screen;
}

// ---- the product list

void TestBuildMyCar::productList()
{
    // One product only: still no shortcut, the tap opens the configurator with the product, which gets the model
    // type's colours first.
    const auto details = serverModelType();
    // The record is changed below: its children are cut down to the first product. That is
    // possible because serverModelType() returned a copy.
    QVERIFY(details);
    auto products = ObservableList::create();
    products->append(details->childNodes()->at(0));
    details->setChildren(products);
    QVERIFY(details->modelHasColors() && details->modelHasColors()->size() > 0);
    const auto first = runtime::amf::recordOf<ProductBean>(products->at(0));
    QVERIFY(first);
    // With the product's own colours cleared, the comparison after the tap can succeed only if the
    // list handed over the model type's colours.
    first->setModelTypeHasColors({});

    auto* list = qobject_cast<ProductList*>(
        m_h->push(ViewClass::named(QStringLiteral("ProductList")), runtime::amf::wrap(ObjectPtr(details))));
    QVERIFY(list);
    QCOMPARE(list->title(), details->name());
    QVERIFY(list->noteShown());
    QCOMPARE(list->childProperty(QStringLiteral("note"), "text").toString(), ProductList::Note);
    QCOMPARE(list->childProperty(QStringLiteral("note"), "horizontalAlignment").toInt(), int(Qt::AlignRight));
    m_h->settle();
    QTest::qWait(600);
    // The list ends above the note.
    QVERIFY(list->list()->height() <= list->height() - list->child(QStringLiteral("note"))->height());

    QVERIFY(m_h->click(QStringLiteral("cell0")));
    QTRY_VERIFY(m_h->activeAs<BuildMyCar>());
    auto* screen = m_h->activeAs<BuildMyCar>();
    // These two comparisons are about identity: the offer has to hold the very record from the
    // list, and the product has to share the model type's colour list. Equal copies would fail.
    QCOMPARE(screen->offerBean()->product(), ObjectPtr(first));
    QCOMPARE(first->modelTypeHasColors(), details->modelHasColors());
    QCOMPARE(screen->offerBean()->productId(), int(first->id()));
    QCOMPARE(screen->offerBean()->modelTypeName(), first->parentName());
    QCOMPARE(screen->offerBean()->modelName(), first->modelName());
}

// ---- the charge rule

void TestBuildMyCar::chargeTable_data()
{
    QTest::addColumn<QStringList>("charges"); // id:type:price
    QTest::addColumn<QList<int>>("taps");     // charge ids tapped in the menu, in order
    QTest::addColumn<QList<int>>("expected"); // chargesIds; {-1}: null
    QTest::addColumn<QStringList>("rows");    // the charges section

    // Type 1 marks an included charge, type 2 an optional one. Charges 1 and 3 thus come with the
    // offer, and 2 and 4 exclude each other. On a start price of 1000000, creation gives 1046000;
    // tapping 2 and then 4 gives 1000000 + 45000 + 1000 + 85000 = 1131000, with charge 2 gone
    // again.
    const QStringList twoIncluded{"1:1:45000", "2:2:60000", "3:1:1000", "4:2:85000"};
    QTest::newRow("creation: both included, in list order")
        << twoIncluded << QList<int>{} << QList<int>{1, 3} << QStringList{"Charge 1", "Charge 3"};
    QTest::newRow("pick: the optional one joins in list order")
        << twoIncluded << QList<int>{2} << QList<int>{1, 2, 3} << QStringList{"Charge 1", "Charge 2", "Charge 3"};
    QTest::newRow("swap: another optional replaces it")
        << twoIncluded << QList<int>{2, 4} << QList<int>{1, 3, 4} << QStringList{"Charge 1", "Charge 3", "Charge 4"};
    QTest::newRow("an included charge cannot be picked")
        << twoIncluded << QList<int>{1} << QList<int>{1, 3} << QStringList{"Charge 1", "Charge 3"};
    // The ids run downwards here, so {9, 5} can come neither from sorting by id, which gives {5,
    // 9}, nor from appending the pick to the included charge.
    QTest::newRow("list order: an optional charge before the included one")
        << QStringList{"9:2:500", "5:1:700"} << QList<int>{9} << QList<int>{9, 5}
        << QStringList{"Charge 9", "Charge 5"};
    // With nothing included, the id list is expected to be null and not empty, hence {-1}.
    QTest::newRow("none included: null until a pick")
        << QStringList{"1:2:100", "2:2:200"} << QList<int>{} << QList<int>{-1} << QStringList{};
    QTest::newRow("none included: the pick alone")
        << QStringList{"1:2:100", "2:2:200"} << QList<int>{2} << QList<int>{2} << QStringList{"Charge 2"};
}

void TestBuildMyCar::chargeTable()
{
    QFETCH(QStringList, charges);
    QFETCH(QList<int>, taps);
    QFETCH(QList<int>, expected);
    QFETCH(QStringList, rows);

    const int start = 1000000;
    const auto chargeList = chargesOf(charges);
    QVERIFY(open(product(start, chargeList)));
    for (int id : taps) {
        QVERIFY(pickCharge(id));
        m_h->settle();
        // The prefix includes both colons, so id 1 looks for "1:1:" and does not match a spec such
        // as "11:1:500".
        const bool included = std::any_of(charges.cbegin(), charges.cend(), [id](const QString& spec) {
            return spec.startsWith(QStringLiteral("%1:1:").arg(id));
        });
        // A pick closes the menu; a disabled (included) button takes no tap.
        QCOMPARE(m_h->skin()->isMenuOpen(), included);
        // The tap on an included charge left the menu open. It is closed by hand, since a
        // following pickCharge() would wait for it to slide away and fail.
        if (included)
            m_h->pressBackKey();
    }
    QCOMPARE(idsOf(m_screen->offerBean()->chargesIds()), expected);
    QCOMPARE(section("buildMyCarChargersItem")->rowNames(), rows);
    // The expected total is added up from the specs, independently of the offer's own sum. For
    // {-1} no id matches and the start price remains.
    qint64 total = start;
    for (const QString& spec : charges) {
        const QStringList parts = spec.split(QLatin1Char(':'));
        if (expected.contains(parts.at(0).toInt()))
            total += parts.at(2).toInt();
    }
    QCOMPARE(qint64(m_screen->offerBean()->totalPriceAmount()), total);
    QCOMPARE(totalText(), price(total));
    // The menu shows copies of the product's charges, in order, type 1 disabled.
    if (m_screen->charges()) {
        QCOMPARE(m_screen->charges()->size(), chargeList->size());
        for (int i = 0; i < chargeList->size(); ++i)
            QVERIFY(m_screen->charges()->at(i) != chargeList->at(i));
    }
}

// ---- the summary

void TestBuildMyCar::summaryFollowsEveryChange()
{
    // Three accessories with a free one in the middle: a price of 0 still has to give a row, and
    // leaves the total alone.
    auto accessories = ObservableList::create();
    accessories->append(runtime::amf::wrap(ObjectPtr(accessory(11, QStringLiteral("Roof rack"), 30000))));
    accessories->append(runtime::amf::wrap(ObjectPtr(accessory(12, QStringLiteral("Floor mats"), 0))));
    accessories->append(runtime::amf::wrap(ObjectPtr(accessory(13, QStringLiteral("Tow bar"), 52550))));
    auto colours = ObservableList::create();
    colours->append(colour(5, QStringLiteral("Ruby Red")));
    QVERIFY(open(product(2000000, chargesOf({"1:1:45000", "2:2:60000"}), accessories, colours)));
    auto* offer = m_screen->offerBean();

    QCOMPARE(section("buildMyCarModelYearItem")->rowNames(), QStringList{"Kestrel K3 Base 2024"});
    QCOMPARE(section("buildMyCarModelYearItem")->rows().at(0).toMap().value("price").toString(), price(2000000));
    QCOMPARE(section("buildMyCarSelectColorsItem")->rowNames(), QStringList{});
    QVERIFY(!section("buildMyCarSelectColorsItem")->itemGroupShown());
    QCOMPARE(section("buildMyCarAccessoryItem")->rowNames(), QStringList{});
    QCOMPARE(section("buildMyCarChargersItem")->rowNames(), QStringList{"Charge 1"});
    // 2000000 plus the included charge of 45000. The optional charge, the unticked accessories and
    // the unselected colour add nothing.
    QCOMPARE(totalText(), price(2045000));

    // Each change shows in all sections at once, with no layout pass in between.
    offer->setSelectedColor(runtime::amf::objectOf(colours->at(0)));
    // The id is derived from the selected colour object. A colour adds a row but no price, so the
    // total below is unchanged.
    QCOMPARE(offer->colorId(), 5);
    QCOMPARE(section("buildMyCarSelectColorsItem")->rowNames(), QStringList{"Ruby Red"});
    QCOMPARE(totalText(), price(2045000));

    // Ticked in another order, one unknown id: the product's order, the unknown id shows nothing.
    offer->setAccessoriesIds(ids({13, 999, 12}));
    // Ticked as 13, 999, 12 but shown as 12, 13, because the section walks in the product's order.
    // The total grows by 0 + 52550 to 2097550.
    QCOMPARE(section("buildMyCarAccessoryItem")->rowNames(), (QStringList{"Floor mats", "Tow bar"}));
    QCOMPARE(section("buildMyCarAccessoryItem")->rows().at(0).toMap().value("price").toString(), price(0));
    QCOMPARE(totalText(), price(2045000 + 52550));

    // An edit of the id list in place is a change of the offer too.
    offer->accessoriesIds()->append(11);
    // No setter of the offer was called, so this passes only if the offer notices changes inside
    // its id list. Accessory 11 comes first again by product order, and the total rises to
    // 2127550.
    QCOMPARE(section("buildMyCarAccessoryItem")->rowNames(), (QStringList{"Roof rack", "Floor mats", "Tow bar"}));
    QCOMPARE(totalText(), price(2045000 + 52550 + 30000));

    // An empty list has to clear the rows and take the accessory prices back out, down to 2045000.
    offer->setAccessoriesIds(ObservableList::create());
    QCOMPARE(section("buildMyCarAccessoryItem")->rowNames(), QStringList{});
    QCOMPARE(totalText(), price(2045000));

    // Layout passes rebuild nothing.
    const int before = section("buildMyCarChargersItem")->refreshCount();
    // Two different sizes force real layout passes. The refresh count must not move, because
    // sections are rebuilt by changes of the offer and not by resizing.
    m_h->window()->resize(600, 900);
    m_h->settle();
    m_h->window()->resize(480, 800);
    m_h->settle();
    QCOMPARE(section("buildMyCarChargersItem")->refreshCount(), before);
}

void TestBuildMyCar::totalBeyond32Bits()
{
    // The sum is made in 64 bits: shown as it is, and refused for saving rather than wrapped.
    auto accessories = ObservableList::create();
    // Each price fits an int on its own, whose limit is 2147483647; only the sum, 2000000000 +
    // 2000000000 + 45000 = 4000045000, goes beyond it.
    accessories->append(runtime::amf::wrap(ObjectPtr(accessory(11, QStringLiteral("Gold trim"), 2000000000))));
    // With a customer set, confirm does not lead to the login screen, so the popup below comes
    // from the configurator itself.
    DataModel::instance().setCustomer(m_server->store().demoCustomer());
    QVERIFY(open(product(2000000000, chargesOf({"1:1:45000"}), accessories)));
    m_screen->offerBean()->setAccessoriesIds(ids({11}));
    QCOMPARE(totalText(), price(4000045000LL));
    QVERIFY(tapConfirm());
    QVERIFY(m_h->popups().waitForPopup());
    QCOMPARE(m_h->popups().message(), BuildMyCar::TotalTooLargeMessage);
    QVERIFY(!m_h->skin()->isMenuOpen());
    // The refused total must not reach the field that is sent to the server; it keeps its initial
    // 0.
    QCOMPARE(m_screen->offerBean()->price(), 0);
}

// ---- taps

void TestBuildMyCar::taps_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("stocked");  // the product has colours, accessories and charges
    QTest::addColumn<QString>("opens"); // a screen name, "menu", or empty for nothing

    // Buttons and their summary sections are expected to open the same thing, and the total
    // section leads to the accessories. The product section reacts to nothing even when the
    // product has everything.
    QTest::newRow("colour button") << "buttonSelectColors" << true << "SelectionColors";
    QTest::newRow("colour section") << "buildMyCarSelectColorsItem" << true << "SelectionColors";
    QTest::newRow("accessories button") << "accessories" << true << "AddAccessory";
    QTest::newRow("accessories section") << "buildMyCarAccessoryItem" << true << "AddAccessory";
    QTest::newRow("total section") << "totalItem" << true << "AddAccessory";
    QTest::newRow("charges button") << "chargers" << true << "menu";
    QTest::newRow("charges section") << "buildMyCarChargersItem" << true << "menu";
    QTest::newRow("product section") << "buildMyCarModelYearItem" << true << "";
    QTest::newRow("colour button, no colours") << "buttonSelectColors" << false << "";
    QTest::newRow("accessories button, none") << "accessories" << false << "";
    QTest::newRow("total section, no accessories") << "totalItem" << false << "";
    QTest::newRow("charges button, none") << "chargers" << false << "";
}

void TestBuildMyCar::taps()
{
    QFETCH(QString, control);
    QFETCH(bool, stocked);
    QFETCH(QString, opens);

    // The unstocked rows pass empty lists, not null ones, so it is emptiness that has to keep a
    // control from opening something.
    auto accessories = ObservableList::create();
    auto colours = ObservableList::create();
    ListPtr charges = ObservableList::create();
    if (stocked) {
        accessories->append(runtime::amf::wrap(ObjectPtr(accessory(11, QStringLiteral("Roof rack"), 30000))));
        colours->append(colour(5, QStringLiteral("Ruby Red")));
        charges = chargesOf({"1:1:45000", "2:2:60000"});
    }
    QVERIFY(open(product(1000000, charges, accessories, colours)));
    QVERIFY(tapIn(m_screen, control));
    m_h->settle();
    // Gives a screen or menu that should not open the time to show up; without the pause the
    // "opens nothing" rows could pass too early.
    QTest::qWait(100);
    if (opens == QLatin1String("menu")) {
        QVERIFY(menuShows(m_screen->chooseCharges()));
        QCOMPARE(m_screen->chooseCharges()->objectName(), QStringLiteral("chooseCharges"));
        QCOMPARE(m_screen->chooseCharges()->rows().size(), 2);
    } else if (!opens.isEmpty()) {
        QTRY_COMPARE(m_h->activeView()->viewClassName(), opens);
        // Compares addresses: the opened screen has to receive the configurator's own offer. With
        // a copy, choices made there would not reach the summary.
        QCOMPARE(runtime::amf::objectOf(m_h->activeView()->viewData()).data(), m_screen->offerBean());
    } else {
        QCOMPARE(m_h->activeView(), m_screen.data());
        QVERIFY(!m_h->skin()->isMenuOpen());
    }
}

// ---- saving

void TestBuildMyCar::saveRoad_data()
{
    QTest::addColumn<bool>("loggedIn");
    QTest::addColumn<QString>("accessoryDone"); // "never", "empty" or "two"
    QTest::addColumn<bool>("pickCharge");
    QTest::addColumn<QString>("comment"); // empty: Cancel in the panel
    QTest::addColumn<QString>("fault");   // empty: the server saves it
    QTest::addColumn<bool>("thanksOk");   // OK on the thank-you popup; false: the back key

    // The rows spread the choices over login, picker result, charge, comment and ending instead of
    // crossing them all. This one takes the longest way, through the login screen and with a
    // charge pick.
    QTest::newRow("gate, charge, comment") << false << "two" << true << "Call me after five"
                                           << "" << true;
    QTest::newRow("customer, no picker, cancel comment") << true << "never" << false << ""
                                                         << "" << true;
    QTest::newRow("customer, empty accessories") << true << "empty" << false << "Blue please"
                                                 << "" << true;
    QTest::newRow("thank-you closed by the back key") << true << "never" << true << ""
                                                      << "" << false;
    // The text carries tags, an ampersand and quotes, so a label that interprets markup would show
    // something else than what the server sent.
    QTest::newRow("fault text shown plainly") << true << "two" << false << "x"
                                              << "<b>Offer refused</b> & not saved: \"limit\"" << true;
}

void TestBuildMyCar::saveRoad()
{
    QFETCH(bool, loggedIn);
    QFETCH(QString, accessoryDone);
    // QFETCH needs the variable to have the column's name. It hides the member function of that
    // name, which is why the call further down is written with this->.
    QFETCH(bool, pickCharge);
    QFETCH(QString, comment);
    QFETCH(QString, fault);
    QFETCH(bool, thanksOk);

    const auto demo = m_server->store().demoCustomer();
    if (loggedIn)
        logInDemo(false);
    const auto details = serverModelType();
    QVERIFY(details);
    QVERIFY(openFromList(details));
    // Counted before the save, so the later check does not depend on how many offers the sample
    // customer already has.
    const int savedBefore = m_server->store().offersOf(int(demo->id())).size();
    auto* offer = m_screen->offerBean();
    const auto first = runtime::amf::recordOf<ProductBean>(details->childNodes()->at(0));
    // At least three accessories are needed, because the "two" case uses those at index 2 and 0.
    QVERIFY(first && first->accessories() && first->accessories()->size() >= 3 && first->charges());

    // What the accessory picker's Done leaves in the offer.
    QList<int> accessoryIds{-1};
    if (accessoryDone == QLatin1String("empty"))
        accessoryIds = {};
    // Ticked against the product's order, index 2 before index 0. The server is expected to get
    // them in this order, although the summary shows them in the product's.
    if (accessoryDone == QLatin1String("two"))
        accessoryIds = {runtime::amf::recordOf<AccessoryBean>(first->accessories()->at(2))->id(),
                        runtime::amf::recordOf<AccessoryBean>(first->accessories()->at(0))->id()};
    // For "never" the offer is not touched and its id list stays null, which idsOf() reports as
    // the {-1} set above.
    if (accessoryDone != QLatin1String("never"))
        offer->setAccessoriesIds(ids(accessoryIds));

    // Collects what creation should have chosen, the type 1 charges in list order, and remembers
    // the first other charge as the one to pick. Without such a charge, optional stays 0 and the
    // pick fails.
    QList<int> chargeIds;
    int optional = 0;
    for (const QVariant& item : first->charges()->source()) {
        const auto charge = runtime::amf::recordOf<ChargeBean>(item);
        if (charge->chargeTypeId() == 1)
            chargeIds.append(charge->id());
        else if (!optional)
            optional = charge->id();
    }
    if (pickCharge) {
        QVERIFY(this->pickCharge(optional));
        // Collected again from the start, so that the picked charge stands at its place in the
        // list and not at the end.
        chargeIds.clear();
        for (const QVariant& item : first->charges()->source()) {
            const auto charge = runtime::amf::recordOf<ChargeBean>(item);
            if (charge->chargeTypeId() == 1 || charge->id() == optional)
                chargeIds.append(charge->id());
        }
    }
    QTRY_VERIFY(!m_h->skin()->isMenuOpen());
    // Read before confirm, as the reference for the price the server receives later.
    const int total = offer->totalPrice();
    QCOMPARE(totalText(), price(total));
    // The fault has to be scripted before the road starts, because the save call is sent further
    // down by the OK on the question.
    if (!fault.isEmpty())
        m_server->scriptFault(kSaveOffer, QStringLiteral("Server.Processing"), fault);

    QVERIFY(tapConfirm());
    if (!loggedIn) {
        // The login screen gets the name of the event as its view data. After the login the same
        // configurator object has to be active again, with the offer made so far; a new screen
        // would fail the pointer comparison.
        QTRY_COMPARE(m_h->activeView()->viewClassName(), QStringLiteral("AccountView"));
        QCOMPARE(m_h->activeView()->viewData().toString(), BuildMyCar::LoginEvent);
        QVERIFY(typeIn(m_h->activeView(), QStringLiteral("email"), m_server->demoEmail()));
        QVERIFY(typeIn(m_h->activeView(), QStringLiteral("password"), m_server->demoPassword()));
        QVERIFY(tapIn(m_h->activeView(), QStringLiteral("loginButton")));
        QTRY_COMPARE_WITH_TIMEOUT(m_h->activeView(), m_screen.data(), 5000);
    }
    // The comment panel opens on the configurator, with no further tap.
    QTRY_VERIFY(m_screen->commentForm() && menuShows(m_screen->commentForm()));
    QCOMPARE(m_screen->commentForm()->menuTitle(), CommentForm::Title);
    QCOMPARE(m_h->popups().count(), 0);
    // Cancel in the panel skips the comment, not the save: both branches lead to the same question
    // popup, and OK there sends the offer.
    if (comment.isEmpty()) {
        QVERIFY(m_h->click(m_screen->commentForm()->child(QStringLiteral("cancelCommentButton"))));
    } else {
        QVERIFY(typeComment(comment));
        QVERIFY(m_h->click(m_screen->commentForm()->child(QStringLiteral("okCommentButton"))));
    }
    QVERIFY(m_h->popups().waitForPopup());
    QCOMPARE(m_h->popups().message(), BuildMyCar::OfferQuestion);
    QCOMPARE(m_h->popups().buttons().size(), 2);
    QVERIFY(m_h->popups().pressOk());
    QTRY_VERIFY(!m_h->skin()->isMenuOpen());
    // The call is sent asynchronously, so the count is polled. It also has to be 1 before
    // lastCall() is read below.
    QTRY_COMPARE(m_server->callCount(kSaveOffer), 1);

    // What the server received, field by field.
    const auto sent = runtime::amf::recordOf<OfferBean>(m_server->lastCall(kSaveOffer).arguments.value(0));
    QVERIFY(sent);
    // A new offer goes out with id 0, and colour 0 stands for none chosen. The three checks at the
    // end of this block make sure that offer number, product name and date are left unset by the
    // app.
    QCOMPARE(sent->id(), 0);
    QCOMPARE(sent->productId(), int(first->id()));
    QCOMPARE(sent->modelTypeName(), first->parentName());
    QCOMPARE(sent->modelName(), first->modelName());
    QCOMPARE(sent->colorId(), 0);
    QCOMPARE(idsOf(sent->accessoriesIds()), accessoryIds);
    QCOMPARE(idsOf(sent->chargesIds()), chargeIds);
    QCOMPARE(sent->price(), total);
    QCOMPARE(sent->customerId(), int(demo->id()));
    QCOMPARE(sent->comment(), comment);
    QVERIFY(sent->offerNum().isEmpty());
    QVERIFY(sent->productName().isEmpty());
    QVERIFY(!sent->offerDate().isValid());

    QTRY_VERIFY(!m_h->skin()->isBusyIndicatorVisible());
    QVERIFY(m_h->popups().waitForPopup());
    if (!fault.isEmpty()) {
        // The server's text alone, as plain text.
        QCOMPARE(m_h->popups().message(), fault);
        QCOMPARE(
            m_h->popups().top()->findChild<QQuickItem*>(QStringLiteral("popUpLabel"))->property("textFormat").toInt(),
            int(Qt::PlainText));
        QCOMPARE(m_h->popups().buttons(), QStringList{QStringLiteral("OK")});
        QVERIFY(m_h->popups().pressOk());
        // After a refusal the user stays on the configurator, so the offer is still there for
        // another attempt.
        QCOMPARE(m_h->activeView(), m_screen.data());
        return;
    }
    QCOMPARE(m_h->popups().message(), BuildMyCar::OfferThanks);
    QCOMPARE(m_h->popups().buttons(), QStringList{QStringLiteral("OK")});
    QCOMPARE(m_server->store().offersOf(int(demo->id())).size(), savedBefore + 1);
    // OK leads back to the first screen, with the stack down to one view. The back key closes just
    // the popup and leaves the configurator in place, although the offer has been saved.
    if (thanksOk) {
        QVERIFY(m_h->popups().pressOk());
        QTRY_COMPARE(m_h->navigator()->length(), 1);
        QCOMPARE(m_h->activeView()->viewClassName(), QStringLiteral("FirstScreen"));
    } else {
        m_h->pressBackKey();
        QVERIFY(m_h->popups().waitForNoPopup());
        QCOMPARE(m_h->activeView(), m_screen.data());
    }
}

void TestBuildMyCar::emptyCommentWarns()
{
    logInDemo(false);
    QVERIFY(openFromList(serverModelType()));
    QVERIFY(tapConfirm());
    QTRY_VERIFY(m_screen->commentForm() && menuShows(m_screen->commentForm()));
    // OK on an empty field gives a warning over the open panel: no question follows, nothing is
    // stored in the offer and nothing is sent.
    QVERIFY(m_h->click(m_screen->commentForm()->child(QStringLiteral("okCommentButton"))));
    QVERIFY(m_h->popups().waitForPopup());
    QCOMPARE(m_h->popups().message(), CommentForm::NoCommentMessage);
    QCOMPARE(m_h->popups().buttons(), QStringList{QStringLiteral("OK")});
    QVERIFY(m_h->popups().pressOk());
    QVERIFY(m_h->popups().waitForNoPopup());
    QVERIFY(menuShows(m_screen->commentForm()));
    QCOMPARE(m_screen->offerBean()->comment(), QString(""));
    QCOMPARE(m_server->callCount(kSaveOffer), 0);
    // A comment stored by OK stays when a later round is cancelled.
    QVERIFY(typeComment(QStringLiteral("Evening")));
    QVERIFY(m_h->click(m_screen->commentForm()->child(QStringLiteral("okCommentButton"))));
    QVERIFY(m_h->popups().waitForPopup());
    QCOMPARE(m_h->popups().message(), BuildMyCar::OfferQuestion);
    // Cancel on the question ends this round without a call, but the comment stays in the offer.
    QVERIFY(m_h->popups().pressCancel());
    QTRY_VERIFY(!m_h->skin()->isMenuOpen());
    QVERIFY(tapConfirm());
    QTRY_VERIFY(m_screen->commentForm() && menuShows(m_screen->commentForm()));
    // The second round writes no comment, so the "Evening" found in the sent record can come only
    // from the first one.
    QVERIFY(m_h->click(m_screen->commentForm()->child(QStringLiteral("cancelCommentButton"))));
    QVERIFY(m_h->popups().waitForPopup());
    QVERIFY(m_h->popups().pressOk());
    QTRY_COMPARE(m_server->callCount(kSaveOffer), 1);
    const auto sent = runtime::amf::recordOf<OfferBean>(m_server->lastCall(kSaveOffer).arguments.value(0));
    QCOMPARE(sent->comment(), QStringLiteral("Evening"));
}

void TestBuildMyCar::secondConfirmCarriesNewTotal()
{
    logInDemo(false);
    const auto details = serverModelType();
    QVERIFY(openFromList(details));
    const auto first = runtime::amf::recordOf<ProductBean>(details->childNodes()->at(0));
    const int before = m_screen->offerBean()->totalPrice();
    QVERIFY(tapConfirm());
    QTRY_VERIFY(m_screen->commentForm() && menuShows(m_screen->commentForm()));
    QVERIFY(m_h->click(m_screen->commentForm()->child(QStringLiteral("cancelCommentButton"))));
    QVERIFY(m_h->popups().waitForPopup());
    QVERIFY(m_h->popups().pressCancel());
    QTRY_VERIFY(!m_h->skin()->isMenuOpen());
    // Confirm has already written the total into the offer, though the question was answered with
    // Cancel. A second confirm therefore has to overwrite a value and not just fill an empty one.
    QCOMPARE(m_screen->offerBean()->price(), before);

    const auto extra = runtime::amf::recordOf<AccessoryBean>(first->accessories()->at(1));
    m_screen->offerBean()->setAccessoriesIds(ids({extra->id()}));
    QVERIFY(tapConfirm());
    QTRY_VERIFY(m_screen->commentForm() && menuShows(m_screen->commentForm()));
    QVERIFY(m_h->click(m_screen->commentForm()->child(QStringLiteral("cancelCommentButton"))));
    QVERIFY(m_h->popups().waitForPopup());
    QVERIFY(m_h->popups().pressOk());
    QTRY_COMPARE(m_server->callCount(kSaveOffer), 1);
    const auto sent = runtime::amf::recordOf<OfferBean>(m_server->lastCall(kSaveOffer).arguments.value(0));
    // A price kept from the first confirm would arrive as the old total, without the added
    // accessory.
    QCOMPARE(sent->price(), before + extra->price());
}

// ---- lifetime

void TestBuildMyCar::gateListenersOncePerScreen()
{
    // No customer is set yet, so confirm meets the login gate.
    QVERIFY(open(product(1000000, chargesOf({"1:1:45000"}))));
    auto& bus = Broadcaster::instance();
    // Leaving the login screen without a login, twice: one gate listener.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(tapConfirm());
        QTRY_COMPARE(m_h->activeView()->viewClassName(), QStringLiteral("AccountView"));
        m_h->pressBackKey();
        QTRY_COMPARE(m_h->activeView(), m_screen.data());
        // The count is taken after the screen is active again: the listener outlives the visit to
        // the login screen, and the second confirm must not add another.
        QCOMPARE(bus.listenerCount(BuildMyCar::LoginEvent), 1);
    }
    // Closing the comment panel without an answer, twice: one comment listener.
    DataModel::instance().setCustomer(m_server->store().demoCustomer());
    // The customer was put into the model directly and not through the login screen, so the gate
    // listener from the first part is still registered. The later checks count on that.
    for (int round = 0; round < 2; ++round) {
        QVERIFY(tapConfirm());
        QTRY_VERIFY(m_screen->commentForm() && menuShows(m_screen->commentForm()));
        m_h->pressBackKey();
        QTRY_VERIFY(!m_h->skin()->isMenuOpen());
        // Closing the panel with the back key keeps the comment listener as well, and the second
        // round must reuse or replace it, not add to it.
        QCOMPARE(bus.listenerCount(CommentForm::CommentAddedEvent), 1);
    }
    // One delivery, one confirmation.
    Broadcaster::broadcastEvent(velmora::events::Event(CommentForm::CommentAddedEvent), false);
    // Two broadcasts in a row must lead to a single question: the first delivery uses the listener
    // up.
    Broadcaster::broadcastEvent(velmora::events::Event(CommentForm::CommentAddedEvent), false);
    QVERIFY(m_h->popups().waitForPopup());
    QCOMPARE(m_h->popups().count(), 1);
    QVERIFY(m_h->popups().pressCancel());
    // The gate is still waiting; leaving the screen takes both listeners away at once.
    QVERIFY(tapConfirm());
    // The confirm registers a comment listener again, so both kinds are present when the screen is
    // left, as the two counts below establish.
    QTRY_VERIFY(menuShows(m_screen->commentForm()));
    QCOMPARE(bus.listenerCount(BuildMyCar::LoginEvent), 1);
    QCOMPARE(bus.listenerCount(CommentForm::CommentAddedEvent), 1);
    m_h->pressBackKey(); // the menu
    m_h->pressBackKey(); // the screen
    QTRY_COMPARE(m_h->navigator()->length(), 1);
    // The broadcaster is shared by the whole app and lives longer than a screen, so a listener
    // left in it would still react to events after the configurator is gone.
    QCOMPARE(bus.listenerCount(BuildMyCar::LoginEvent), 0);
    QCOMPARE(bus.listenerCount(CommentForm::CommentAddedEvent), 0);
    // With no listener left, a late login event must open neither popup nor menu. The short wait
    // gives a wrong reaction time to appear.
    Broadcaster::broadcastEvent(velmora::events::Event(BuildMyCar::LoginEvent), false);
    QTest::qWait(100);
    QCOMPARE(m_h->popups().count(), 0);
    QVERIFY(!m_h->skin()->isMenuOpen());
}

void TestBuildMyCar::saveAnsweredAfterLeaving()
{
    logInDemo(false);
    QVERIFY(openFromList(serverModelType()));
    // The depth is noted while the configurator is open, so that leaving it has to give exactly
    // one less.
    const int length = m_h->navigator()->length();
    // The delay keeps the answer back long enough to leave the screen while the call is still
    // under way.
    m_server->scriptDelay(kSaveOffer, 1500);
    QVERIFY(tapConfirm());
    QTRY_VERIFY(m_screen->commentForm() && menuShows(m_screen->commentForm()));
    QVERIFY(m_h->click(m_screen->commentForm()->child(QStringLiteral("cancelCommentButton"))));
    QVERIFY(m_h->popups().waitForPopup());
    QVERIFY(m_h->popups().pressOk());
    QTRY_VERIFY(m_h->skin()->isBusyIndicatorVisible());
    m_h->pressBackKey(); // hides the busy indicator and leaves the configurator
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
    // Waits until the screen object is destroyed, not just hidden, so the answer finds no receiver
    // of its kind.
    QTRY_VERIFY(!m_screen);
    QCOMPARE(m_h->navigator()->length(), length - 1);
    QTRY_COMPARE_WITH_TIMEOUT(m_server->callCount(kSaveOffer), 1, 3000);
    // Longer than the scripted 1500 ms, so the answer has come in before the last checks. A
    // thank-you popup or a return to the first screen would show up in the popup count or the
    // stack depth.
    QTest::qWait(2000);
    QCOMPARE(m_h->popups().count(), 0);
    QCOMPARE(m_h->navigator()->length(), length - 1);
    QVERIFY(!m_h->skin()->isBusyIndicatorVisible());
}

// Supplies main() and runs the private slots as tests. The class is declared in a source file, so
// its moc output has to be included after it.
QTEST_MAIN(TestBuildMyCar)
#include "tst_buildmycar.moc"
