// The customer's own vehicles against the sample catalogue: the list read from "customerListVehicles" each time
// it shows, add, edit, delete and choose, the type's brand choices, the year list, a file that does not decode,
// a write that fails on the device, and the list after a restart.

#include "BookingSteps.h"

#include "app/beans/AllMaintenanceBean.h"
#include "app/beans/CustomerVehiclesBean.h"
#include "app/model/DataModel.h"
#include "app/views/AddNewVehicle.h"
#include "app/views/Maintenance.h"
#include "app/views/SelectVehicleView.h"
#include "app/views/SelectVehicleViewInnerClass0.h"
#include "framework/components/VLTextInput.h"
#include "framework/utils/Utils.h"
#include "runtime/ui/StyleRegistry.h"
#include "tests/support/FailingDevice.h"
#include "tests/support/ItemTree.h"
#include "tests/support/ServerScreenFixture.h"

#include <QDate>
#include <QFile>
#include <QTest>

using maintenancetest::describeAll;
using maintenancetest::storedVehicles;
using qor::beans::CustomerVehiclesBean;
using qor::model::DataModel;
using qor::views::AddNewVehicle;
using qor::views::Maintenance;
using qor::views::SelectVehicleView;
using qor::views::SelectVehicleViewInnerClass0;
using runtime::amf::GenericObject;
using runtime::amf::ObjectPtr;
using runtime::collections::ObservableList;
using runtime::ui::ViewClass;
using velmora::components::DropDownButton;

namespace {

// Wraps a name the way a catalogue entry carries it, or returns null for "nothing chosen". Zero
// counts as nothing because a missing year arrives as the number 0 from an empty text.
ObjectPtr named(const QVariant& name)
{
    if (name.toString().isEmpty() || name.toString() == QLatin1String("0"))
        return {};
    auto item = QSharedPointer<GenericObject>::create(QString());
    item->set(QStringLiteral("name"), name);
    return item;
}

// A vehicle from "brand/model/year/plate/code/type", as a form would have made it.
QVariant vehicle(const QString& description)
{
    // Split keeps empty parts, so positions hold when something is left out: "/Model X////" has
    // the model in part 1 and five empty parts. value() gives an empty text for a part that is not
    // there.
    const QStringList f = description.split(QLatin1Char('/'));
    auto type = QSharedPointer<GenericObject>::create(QString());
    // The type stands last in the description but first in the bean's constructor. Its children
    // list holds just the vehicle's own brand, unlike a catalogue type with several.
    type->set(QStringLiteral("name"), f.value(5));
    type->set(QStringLiteral("children"),
              runtime::amf::wrap(ObservableList::create({runtime::amf::wrap(named(f.value(0)))})));
    // The year goes in as a number, as in the form's year list; "2019" becomes 2019.0, while an
    // empty year becomes 0 and so null. Model and plate remain plain texts.
    return runtime::amf::wrap(ObjectPtr(new CustomerVehiclesBean(
        type, named(f.value(0)), f.value(1), named(f.value(2).toDouble()), f.value(3), named(f.value(4)))));
}

// Writes the file directly and replaces its whole content. The data model is not told, so its list
// stays as it was until the file is read again; a call with no descriptions writes an empty list,
// which is not the same as having no file.
void storeVehicles(const QStringList& descriptions)
{
    auto list = ObservableList::create();
    for (const QString& description : descriptions)
        list->append(vehicle(description));
    velmora::datastorage::DataManager::instance().writeData(velmora::datastorage::DataStorage::fileCache(),
                                                            DataModel::CustomerVehiclesFile, runtime::amf::wrap(list));
}

// These descriptions serve both to build vehicles and to compare the results of describeAll and
// storedVehicles, so their order of parts must match those helpers. The second has a blank inside
// its model name.
const QString kFirst = QStringLiteral("Velar/Sprint/2019/1111/B/CARS");
const QString kSecond = QStringLiteral("Strada/Street 250/2021/2222/M/BIKES");
// Has to agree with what fillNewVehicle enters field by field; change both together.
const QString kAdded = QStringLiteral("Hauler/Z9/2020/12345/G/CARS");

} // namespace

// Tests the vehicle list in three places that must agree: the rows on the screen, the list the
// view or model holds, and the file on the device. The list is opened from the first booking step,
// so the tests can also see whether the booking was touched.
class VehiclesTest : public QObject, protected qor::testsupport::ServerScreenFixture {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void listActions_data();
    void listActions();
    void rowsShowBrandModelAndYear();
    void typeDecidesTheBrandChoices();
    void yearListRunsFromNextYearTo1950();
    void fileIsReadAgainWhenTheListShows();
    void fileThatDoesNotDecodeIsAnEmptyList_data();
    void fileThatDoesNotDecodeIsAnEmptyList();
    void failedWriteKeepsTheStoredList();
    void listAfterRestart();

private:
    // Sets both guarded pointers below; the other helpers rely on it having been called.
    SelectVehicleView* openList();
    SelectVehicleViewInnerClass0* row(int index) const;
    int rowCount() const;
    DropDownButton* dropDown(const QString& name) const;
    bool fillNewVehicle();

    QPointer<Maintenance> m_maintenance;
    QPointer<SelectVehicleView> m_list;
};

void VehiclesTest::initTestCase()
{
    runtime::ui::StyleRegistry::instance().setValue(QStringLiteral("global"), QStringLiteral("fontSize"), 22);
}

void VehiclesTest::init()
{
    // The type and brand menus are filled from the catalogue, so it is loaded once the server and
    // screens exist. A failure here returns before the server is used.
    QVERIFY(setUpScreens({.demoCustomer = true}));
    maintenancetest::loadCatalogue(*m_server);
}

void VehiclesTest::cleanup()
{
    tearDownScreens();
}

// Maintenance, then its vehicle button, as the customer reaches the list.
SelectVehicleView* VehiclesTest::openList()
{
    m_maintenance = qobject_cast<Maintenance*>(m_h->push(ViewClass::named(QStringLiteral("Maintenance"))));
    // A null result means that the booking step did not open or the tap failed. m_list then keeps
    // its previous value, so the tests check the result before going on.
    if (!m_maintenance || !tapIn(m_maintenance, QStringLiteral("selectVehicle")))
        return nullptr;
    m_list = m_h->activeAs<SelectVehicleView>();
    // Rows are found by name in the item tree, so they must have been created before a test asks
    // for them.
    m_h->settle();
    return m_list;
}

// Null past the last row, which rowCount uses as its end mark. It searches the remembered list
// view, not whatever is in front.
SelectVehicleViewInnerClass0* VehiclesTest::row(int index) const
{
    return qobject_cast<SelectVehicleViewInnerClass0*>(
        qor::testsupport::itemNamed(m_list, QStringLiteral("vehicleRow%1").arg(index)));
}

// Counts upwards from vehicleRow0 until a name is missing, so it depends on rows being numbered
// without gaps. Settling first lets rows appear or vanish after a change of the list.
int VehiclesTest::rowCount() const
{
    m_h->settle();
    int count = 0;
    while (row(count))
        ++count;
    return count;
}

DropDownButton* VehiclesTest::dropDown(const QString& name) const
{
    // Looks up the form in front at each call, so the result belongs to the current form. Without
    // a form it is null, which also ends the checks in the calling test.
    auto* form = m_h->activeAs<AddNewVehicle>();
    return form ? form->dropDown(name) : nullptr;
}

// The add button, then every field of the form as kAdded describes it.
bool VehiclesTest::fillNewVehicle()
{
    // Fills the form but does not save, so a test can choose what happens at the save. The chain
    // stops at the first field that can't be set; the type comes first because it enables the
    // brand list.
    if (!tapIn(m_list, QStringLiteral("button")))
        return false;
    auto* form = m_h->activeAs<AddNewVehicle>();
    return form && maintenancetest::pick(*m_h, dropDown(QStringLiteral("vehicleType")), QStringLiteral("CARS")) &&
           maintenancetest::pick(*m_h, dropDown(QStringLiteral("vehicleBrand")), QStringLiteral("Hauler")) &&
           typeIn(form, QStringLiteral("vehicleModel"), QStringLiteral("Z9")) &&
           maintenancetest::pick(*m_h, dropDown(QStringLiteral("modelYear")), QStringLiteral("2020")) &&
           typeIn(form, QStringLiteral("plateNumberTextInput"), QStringLiteral("12345")) &&
           maintenancetest::pick(*m_h, dropDown(QStringLiteral("code")), QStringLiteral("G"));
}

// An index of -1 means that the action has no row. "cancel" is the delete action answered with
// Cancel, and "bookingName" is filled just for a choice.
void VehiclesTest::listActions_data()
{
    QTest::addColumn<QStringList>("stored");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("index");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("bookingName");

    QTest::newRow("add to no file") << QStringList{} << "add" << -1 << QStringList{kAdded} << QString();
    QTest::newRow("add at the end") << QStringList{kFirst, kSecond} << "add" << -1
                                    << QStringList{kFirst, kSecond, kAdded} << QString();
    // The edited vehicle is removed from its place and appended: first, second becomes second,
    // edited. The brand survives although nobody picks it again in the form.
    QTest::newRow("edit moves it to the end, brand kept")
        << QStringList{kFirst, kSecond} << "edit" << 0
        << QStringList{kSecond, QStringLiteral("Velar/Edited/2019/1111/B/CARS")} << QString();
    QTest::newRow("delete, OK") << QStringList{kFirst, kSecond} << "delete" << 0 << QStringList{kSecond} << QString();
    QTest::newRow("delete the only one") << QStringList{kFirst} << "delete" << 0 << QStringList{} << QString();
    QTest::newRow("delete, Cancel") << QStringList{kFirst, kSecond} << "cancel" << 1 << QStringList{kFirst, kSecond}
                                    << QString();
    QTest::newRow("choose names brand and model")
        << QStringList{kFirst, kSecond} << "choose" << 1 << QStringList{kFirst, kSecond} << "Strada Street 250";
}

void VehiclesTest::listActions()
{
    QFETCH(QStringList, stored);
    QFETCH(QString, action);
    QFETCH(int, index);
    QFETCH(QStringList, expected);
    QFETCH(QString, bookingName);

    // With nothing to store, no file is written at all, so the first row covers a missing file
    // rather than an empty list.
    if (!stored.isEmpty())
        storeVehicles(stored);
    QVERIFY(openList());
    QCOMPARE(m_list->title(), QStringLiteral("SELECT VEHICLE"));
    QCOMPARE(rowCount(), int(stored.size()));
    QCOMPARE(m_list->property("empty").toBool(), stored.isEmpty());

    if (action == QLatin1String("add")) {
        QVERIFY(fillNewVehicle());
        QVERIFY(tapIn(m_h->activeView(), QStringLiteral("save")));
    } else if (action == QLatin1String("edit")) {
        QVERIFY(m_h->click(row(index)->child(QStringLiteral("editButton"))));
        auto* form = m_h->activeAs<AddNewVehicle>();
        QVERIFY(form);
        // The form keeps the same title for editing; the filled fields are what tells the two uses
        // apart.
        QCOMPARE(form->title(), QStringLiteral("ADD VEHICLE"));
        m_h->settle();
        QCOMPARE(form->childAs<velmora::components::VLTextInput>(QStringLiteral("vehicleModel"))->text(),
                 QStringLiteral("Sprint"));
        // The list shows its prompt although the vehicle has a brand, and it is enabled because
        // the type is known. The expected result, still "Velar", shows that saving without a new
        // pick keeps the old brand.
        QCOMPARE(dropDown(QStringLiteral("vehicleBrand"))->label(), AddNewVehicle::BrandPrompt);
        QVERIFY(dropDown(QStringLiteral("vehicleBrand"))->isEnabled());
        QVERIFY(typeIn(form, QStringLiteral("vehicleModel"), QStringLiteral("Edited")));
        QVERIFY(tapIn(m_h->activeView(), QStringLiteral("save")));
    } else if (action == QLatin1String("delete") || action == QLatin1String("cancel")) {
        QVERIFY(m_h->click(row(index)->child(QStringLiteral("deleteButton"))));
        QVERIFY(m_h->popups().waitForPopup());
        QCOMPARE(m_h->popups().message(), QStringLiteral("Are you sure you want to delete?"));
        QVERIFY(m_h->popups().hasCancel());
        // Both actions reach the same question; the button pressed is the one difference, and with
        // Cancel the list and the file must be unchanged.
        QVERIFY(action == QLatin1String("delete") ? m_h->popups().pressOk() : m_h->popups().pressCancel());
        QVERIFY(m_h->popups().waitForNoPopup());
    } else if (action == QLatin1String("choose")) {
        QVERIFY(maintenancetest::tapAt(*m_h, row(index), {40, row(index)->height() / 2})); // beside the buttons
        QTRY_COMPARE(m_h->activeView(), m_maintenance.data());
        QCOMPARE(m_maintenance->booking()->customerVehicleName(), bookingName);
        m_h->settle();
        QCOMPARE(m_maintenance->child(QStringLiteral("selectVehicle"))->property("text").toString(), bookingName);
        // Choosing leaves the order and the content of the file alone. The branch returns here
        // because the booking step is now in front, whereas the checks below expect the list.
        QCOMPARE(storedVehicles(), expected);
        return;
    }
    QTRY_COMPARE(m_h->activeView(), m_list.data());
    // View, rows and file are compared one after the other, so a change that reached the screen
    // but not the device, or the other way round, is caught.
    QCOMPARE(describeAll(m_list->vehicles()), expected);
    QCOMPARE(rowCount(), int(expected.size()));
    QCOMPARE(storedVehicles(), expected);
    QVERIFY(m_maintenance->booking()->customerVehicleName().isNull()); // only a choice names the vehicle
}

void VehiclesTest::rowsShowBrandModelAndYear()
{
    // The second vehicle has a model and nothing else, so brand, year and code are null objects in
    // the bean.
    storeVehicles({kFirst, QStringLiteral("/Model X////")});
    QVERIFY(openList());
    QCOMPARE(rowCount(), 2);
    QCOMPARE(row(0)->rowText(), QStringLiteral("Velar Sprint 2019"));
    QCOMPARE(row(0)->child(QStringLiteral("itemName"))->property("text").toString(),
             QStringLiteral("Velar Sprint 2019"));
    QCOMPARE(row(0)->height(), SelectVehicleViewInnerClass0::kDefaultRowHeight);
    QCOMPARE(row(0)->fontSize(), int(velmora::utils::Utils::baseFontSize()) + 2);
    // The missing brand and year leave no blanks around the model: the expected text is "Model X"
    // and not " Model X ".
    QCOMPARE(row(0)->arrowName(), QStringLiteral("arrow"));
    // A vehicle saved with nothing chosen still shows and can be chosen.
    QCOMPARE(row(1)->rowText(), QStringLiteral("Model X"));
    auto bare = QSharedPointer<CustomerVehiclesBean>::create();
    // Without brand, model and year there is no text to join, so a fixed placeholder is used both
    // in the row and as the booking's vehicle name. Otherwise the row would be blank.
    QCOMPARE(SelectVehicleView::rowText(bare), SelectVehicleView::UnnamedVehicle);
    QCOMPARE(SelectVehicleView::bookingName(bare), SelectVehicleView::UnnamedVehicle);
}

void VehiclesTest::typeDecidesTheBrandChoices()
{
    QVERIFY(openList());
    QVERIFY(tapIn(m_list, QStringLiteral("button")));
    auto* form = m_h->activeAs<AddNewVehicle>();
    QVERIFY(form);
    auto* brand = dropDown(QStringLiteral("vehicleBrand"));
    QVERIFY(!brand->isEnabled()); // no brand before a type
    // The disabled button must not open a menu even when it is tapped.
    QVERIFY(!maintenancetest::openMenu(*m_h, brand));

    QVERIFY(maintenancetest::pick(*m_h, dropDown(QStringLiteral("vehicleType")), QStringLiteral("BIKES")));
    QVERIFY(brand->isEnabled());
    QCOMPARE(brand->label(), AddNewVehicle::BrandPrompt);
    QVERIFY(maintenancetest::openMenu(*m_h, brand));
    QCOMPARE(maintenancetest::menuLabels(brand), QStringList({"Strada", "Voltmoto"})); // the type's own brands
    m_h->pressBackKey();
    // The back key closes the menu and not the form. The next pick waits until the menu is gone
    // and settled, or its tap could meet the menu that is still closing.
    QTRY_VERIFY(!m_h->skin()->isMenuOpen() && maintenancetest::menuSettled(*m_h));
    QVERIFY(maintenancetest::pick(*m_h, brand, QStringLiteral("Strada")));

    // CARS offers the inspection brands; the brand picked before stays chosen.
    QVERIFY(maintenancetest::pick(*m_h, dropDown(QStringLiteral("vehicleType")), QStringLiteral("CARS")));
    // A new type resets the label to the prompt, but the saved description below still has Strada.
    // What the button shows and what the form holds can therefore differ.
    QCOMPARE(brand->label(), AddNewVehicle::BrandPrompt);
    QVERIFY(maintenancetest::openMenu(*m_h, brand));
    QCOMPARE(maintenancetest::menuLabels(brand).size(), 9);
    QVERIFY(maintenancetest::menuLabels(brand).contains(QStringLiteral("Hauler")));
    m_h->pressBackKey();
    QTRY_VERIFY(!m_h->skin()->isMenuOpen() && maintenancetest::menuSettled(*m_h));
    QVERIFY(tapIn(m_h->activeView(), QStringLiteral("save"))); // nothing else chosen: stored as it is
    QTRY_COMPARE(m_h->activeView(), m_list.data());
    // The four empty parts between brand and type are model, year, plate and code; the form
    // demands none of them.
    QCOMPARE(storedVehicles(), QStringList({"Strada/////CARS"}));
}

// The list runs downwards, with the newest year at index 0.
void VehiclesTest::yearListRunsFromNextYearTo1950()
{
    const int year = QDate::currentDate().year();
    QVERIFY(openList());
    QVERIFY(tapIn(m_list, QStringLiteral("button")));
    auto* form = m_h->activeAs<AddNewVehicle>();
    QVERIFY(form);
    const auto years = form->modelYearList();
    // From year + 1 down to 1950, both included, makes (year + 1) - 1950 + 1 = year - 1948
    // entries. For 2000 that is 2001 to 1950, 52 entries, as checked at the end with a fixed year.
    QCOMPARE(years->size(), year - 1948);
    QCOMPARE(runtime::amf::field(years->at(0), QStringLiteral("name")).toDouble(), double(year + 1));
    QCOMPARE(runtime::amf::field(years->at(years->size() - 1), QStringLiteral("name")).toDouble(), 1950.0);
    QCOMPARE(AddNewVehicle::makeModelYearList(2000)->size(), 52);
}

void VehiclesTest::fileIsReadAgainWhenTheListShows()
{
    QVERIFY(openList());
    QCOMPARE(rowCount(), 0);
    QVERIFY(tapIn(m_list, QStringLiteral("button")));
    QVERIFY(m_h->activeAs<AddNewVehicle>());
    // The form is in front at this moment, so the list can't notice the change until it is
    // uncovered.
    storeVehicles({kFirst, kSecond}); // changed on the device while the list is covered
    m_h->pressBackKey();
    QTRY_COMPARE(m_h->activeView(), m_list.data());
    QCOMPARE(rowCount(), 2);
    // Showing the list refreshes the data model too, not merely the rows, so later changes start
    // from what the file holds.
    QCOMPARE(describeAll(DataModel::instance().customerVehicles()), QStringList({kFirst, kSecond}));
    QCOMPARE(row(1)->rowText(), QStringLiteral("Strada Street 250 2021"));
}

void VehiclesTest::fileThatDoesNotDecodeIsAnEmptyList_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("rows");

    // Built with the real encoder, so the damaged contents derived from it differ from a good file
    // in just one respect.
    QByteArray valid;
    {
        auto list = ObservableList::create({vehicle(kFirst)});
        valid = runtime::amf::encode(runtime::amf::wrap(list));
    }
    // The length is given explicitly: two bytes that are no text plus fifteen characters, without
    // the closing zero.
    QTest::newRow("garbage") << QByteArray("\xff\xfe not amf at all", 17) << 0;
    QTest::newRow("cut short") << valid.left(valid.size() / 2) << 0;
    QTest::newRow("empty file") << QByteArray() << 0;
    // Decodes without trouble but to the wrong kind of value, so decoding alone is not enough to
    // accept the file.
    QTest::newRow("a text, no list") << runtime::amf::encode(QStringLiteral("vehicles")) << 0;
    // Items that are no vehicle are dropped one by one; the vehicle beside the stray text
    // survives, hence one row.
    QTest::newRow("a list with a stray item")
        << runtime::amf::encode(runtime::amf::wrap(ObservableList::create({QStringLiteral("stray"), vehicle(kFirst)})))
        << 1;
    QTest::newRow("valid") << valid << 1;
}

void VehiclesTest::fileThatDoesNotDecodeIsAnEmptyList()
{
    QFETCH(QByteArray, content);
    QFETCH(int, rows);

    // Lets the data manager create the file in its usual place first, because QFile makes a
    // missing file but not a missing folder. The raw content then replaces it.
    storeVehicles({});
    QFile file(maintenancetest::vehiclesFilePath());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    // Closed before the model starts, so the bytes are flushed to the file by the time it is read.
    file.close();
    // Throws away the model of this run so the next access starts a new one that reads the damaged
    // file. Customer and catalogue belong to the model's state and are set again before a screen
    // opens.
    DataModel::resetForTesting(); // read at start ...
    DataModel::instance().setCustomer(m_server->store().demoCustomer());
    maintenancetest::loadCatalogue(*m_server);
    QCOMPARE(describeAll(DataModel::instance().customerVehicles()).size(), rows);
    QVERIFY(openList()); // ... and when the list shows
    QCOMPARE(rowCount(), rows);
    // The next save writes a list that reads back.
    QVERIFY(fillNewVehicle());
    QVERIFY(tapIn(m_h->activeView(), QStringLiteral("save")));
    QTRY_COMPARE(m_h->activeView(), m_list.data());
    // One more than before: what could be read is kept and the new vehicle is added, so the row
    // with the stray item ends with two.
    QCOMPARE(rowCount(), rows + 1);
    QCOMPARE(storedVehicles().size(), rows + 1);
    QCOMPARE(storedVehicles().constLast(), kAdded);
}

// Fails a save from the form first and a delete from the list second. In both cases the file must
// keep its old content, and the lists in memory must not run ahead of it.
void VehiclesTest::failedWriteKeepsTheStoredList()
{
    storeVehicles({kFirst});
    QVERIFY(openList());
    QVERIFY(fillNewVehicle());
    auto* form = m_h->activeAs<AddNewVehicle>();
    {
        // Writes fail as long as this object lives, so the braces decide when the device works
        // again. The popup is handled inside them, and the later save takes place after the end of
        // the scope.
        qor::testsupport::FailingWrites failing(5);
        QVERIFY(tapIn(m_h->activeView(), QStringLiteral("save")));
        QVERIFY(m_h->popups().waitForPopup());
        QCOMPARE(m_h->popups().message(), AddNewVehicle::NotSavedMessage);
        QVERIFY(m_h->popups().pressOk());
    }
    QCOMPARE(m_h->activeView(), form); // the form stays with what was entered
    QCOMPARE(storedVehicles(), QStringList({kFirst}));
    // The model must not keep the vehicle that couldn't be written, or the next successful save
    // would store it twice.
    QCOMPARE(describeAll(DataModel::instance().customerVehicles()), QStringList({kFirst}));
    QVERIFY(tapIn(m_h->activeView(), QStringLiteral("save"))); // the device writes again
    QTRY_COMPARE(m_h->activeView(), m_list.data());
    // The second save succeeds without retyping, and the vehicle is stored once and complete.
    QCOMPARE(storedVehicles(), QStringList({kFirst, kAdded}));

    {
        qor::testsupport::FailingWrites failing(0);
        QVERIFY(m_h->click(row(0)->child(QStringLiteral("deleteButton"))));
        QVERIFY(m_h->popups().waitForPopup());
        QVERIFY(m_h->popups().pressOk());
        // A second popup follows the question: the first asks whether to delete, this one reports
        // that the change couldn't be stored.
        QVERIFY(m_h->popups().waitForPopup());
        QCOMPARE(m_h->popups().message(), SelectVehicleView::NotSavedMessage);
        QVERIFY(m_h->popups().pressOk());
    }
    QCOMPARE(storedVehicles(), QStringList({kFirst, kAdded}));
    QCOMPARE(rowCount(), 2); // the vehicle that the file kept shows again
    // The view's own list is back in the file's order too, so the failed delete neither lost nor
    // moved a vehicle.
    QCOMPARE(describeAll(m_list->vehicles()), QStringList({kFirst, kAdded}));
}

void VehiclesTest::listAfterRestart()
{
    QVERIFY(openList());
    QVERIFY(fillNewVehicle());
    QVERIFY(tapIn(m_h->activeView(), QStringLiteral("save")));
    QTRY_COMPARE(m_h->activeView(), m_list.data());
    QVERIFY(m_h->click(row(0)->child(QStringLiteral("deleteButton"))));
    QVERIFY(m_h->popups().waitForPopup());
    QVERIFY(m_h->popups().pressOk());
    // The file now holds an empty list. It must be written out even when the last vehicle goes, or
    // the old content would return at the next start.
    QCOMPARE(storedVehicles(), QStringList());
    // Plays the restart: the new model knows just what the file tells it.
    DataModel::resetForTesting();
    // The list object exists even when it has no vehicles, which is checked before its size is
    // read.
    QVERIFY(DataModel::instance().customerVehicles());
    QCOMPARE(DataModel::instance().customerVehicles()->sourceSize(), 0); // deleted stays deleted
}

// As this class with Q_OBJECT also lives in a source file, the moc output is included after it.
QTEST_MAIN(VehiclesTest)
#include "tst_vehicles.moc"
