// The records: what travels on the wire and in the cache files, change notification, derived texts, copies and
// the offer's total.

#include "app/beans/AccessoryBean.h"
#include "app/beans/AllDataBean.h"
#include "app/beans/AllMaintenanceBean.h"
#include "app/beans/BeanClasses.h"
#include "app/beans/BeanValues.h"
#include "app/beans/CategoryBean.h"
#include "app/beans/ChargeBean.h"
#include "app/beans/CustomerDataBean.h"
#include "app/beans/CustomerVehiclesBean.h"
#include "app/beans/ItemBean.h"
#include "app/beans/MechaniqueDropDownBean.h"
#include "app/beans/ModelTypeBean.h"
#include "app/beans/OfferBean.h"
#include "app/beans/PhotoBean.h"
#include "app/beans/ProductBean.h"
#include "app/beans/QuestionnaireBean.h"
#include "app/beans/RentACarBean.h"
#include "app/beans/UsedVehicleBean.h"
#include "runtime/amf/ClassRegistry.h"
#include "runtime/amf/Codec.h"
#include "runtime/amf/Value.h"

#include <QLocale>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

using namespace qor::beans;
using runtime::amf::BytesPtr;
using runtime::amf::GenericObject;
using runtime::amf::ListPtr;
using runtime::amf::ObjectPtr;
using runtime::collections::ObservableList;

namespace {

// Stands for a missing number: the records use NaN where a real-valued field was not given.
const double notANumber = std::numeric_limits<double>::quiet_NaN();

// Cuts the namespaces off the class name, so "qor::beans::OfferBean" becomes "OfferBean".
QString className(const QObject* object)
{
    return QString::fromLatin1(object->metaObject()->className()).section(QStringLiteral("::"), -1);
}

// Builds an anonymous object whose fields keep the order given here. That order matters, because
// sameContent() compares fields position by position. With an alias the object carries a class
// name as well.
ObjectPtr plain(std::initializer_list<std::pair<const char*, QVariant>> fields, const QString& alias = {})
{
    auto object = QSharedPointer<GenericObject>::create(alias);
    for (const auto& [name, value] : fields)
        object->set(QString::fromLatin1(name), value);
    return object;
}

ListPtr listOf(QVariantList items)
{
    return ObservableList::create(std::move(items));
}

QVariant item(const ObjectPtr& object)
{
    return runtime::amf::wrap(object);
}

// A distinct sample value of a property's type, different for each index.
QVariant sampleFor(const QMetaProperty& property, int index)
{
    // The type decides the value, so a record can be filled without knowing its class. The
    // integers start at 70000 to exceed 16 bits, and the reals have a fraction that would be lost
    // if they travelled as integers.
    const QMetaType type = property.metaType();
    if (type == QMetaType::fromType<double>())
        return 1000.5 + index;
    if (type == QMetaType::fromType<int>())
        return 70000 + index;
    if (type == QMetaType::fromType<bool>())
        return true;
    // The accented letter makes the text longer in UTF-8 than in characters, so a length counted
    // in the wrong unit would show.
    if (type == QMetaType::fromType<QString>())
        return QStringLiteral("text %1 é").arg(index);
    // The time is in UTC and has milliseconds, so a shift by the local time zone or a cut to whole
    // seconds would be noticed.
    if (type == QMetaType::fromType<QDateTime>())
        return QDateTime(QDate(2024, 5, 17), QTime(9, 30, 15, 250), Qt::UTC);
    if (type == QMetaType::fromType<BytesPtr>())
        return QVariant::fromValue(BytesPtr::create(QByteArray("\x89PNG") + QByteArray::number(index)));
    // The list mixes a number, a text and an object, so the round trip also covers nested values
    // of different types.
    if (type == QMetaType::fromType<ListPtr>())
        return QVariant::fromValue(listOf({index, QStringLiteral("entry"), item(plain({{"name", index}}))}));
    if (type == QMetaType::fromType<ObjectPtr>())
        return item(plain({{"name", QStringLiteral("object %1").arg(index)}, {"id", index}}));
    return {};
}

// Compares decoded values by content (lists, bytes and plain objects come back as new objects).
bool sameContent(const QVariant& a, const QVariant& b)
{
    // Lists are equal when their sources have the same length and equal entries in the same order.
    // Filters play no part, since the source is compared and not the visible items.
    if (const ListPtr la = runtime::amf::listOf(a)) {
        const ListPtr lb = runtime::amf::listOf(b);
        if (!lb || la->sourceSize() != lb->sourceSize())
            return false;
        for (int i = 0; i < la->sourceSize(); ++i) {
            if (!sameContent(la->source().at(i), lb->source().at(i)))
                return false;
        }
        return true;
    }
    // Bytes are compared by content, because decoding creates a new array and the pointers would
    // differ.
    if (const BytesPtr ba = runtime::amf::bytesOf(a)) {
        const BytesPtr bb = runtime::amf::bytesOf(b);
        return bb && *ba == *bb;
    }
    // Only plain objects can be compared: when either side is a record or no object at all, the
    // answer is false. Field names must match in order as well as in spelling.
    if (const ObjectPtr oa = runtime::amf::objectOf(a)) {
        const auto* ga = qobject_cast<const GenericObject*>(oa.data());
        const auto* gb = qobject_cast<const GenericObject*>(runtime::amf::objectOf(b).data());
        if (!ga || !gb || ga->fields().size() != gb->fields().size())
            return false;
        for (qsizetype i = 0; i < ga->fields().size(); ++i) {
            if (ga->fields().at(i).first != gb->fields().at(i).first ||
                !sameContent(ga->fields().at(i).second, gb->fields().at(i).second))
                return false;
        }
        return true;
    }
    // NaN is not equal to itself under ==, so two NaN values are accepted as equal here. Without
    // this, unset numbers would count as changed.
    if (a.metaType() == QMetaType::fromType<double>() && b.metaType() == QMetaType::fromType<double>())
        return a.toDouble() == b.toDouble() || (std::isnan(a.toDouble()) && std::isnan(b.toDouble()));
    return a == b;
}

runtime::amf::ClassRegistry beanRegistry()
{
    // Each call builds a new registry with the app's classes, so no test depends on what another
    // one registered.
    runtime::amf::ClassRegistry registry;
    registerClasses(registry);
    return registry;
}

QStringList names(const GenericObject* object)
{
    QStringList result;
    for (const auto& field : object->fields())
        result << field.first;
    return result;
}

} // namespace

class RecordsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void classTable();
    void wireFields_data();
    void wireFields();
    void roundTrip_data();
    void roundTrip();
    void transientFieldsStayOnTheDevice();

    void notification_data();
    void notification();
    void plainRecordsNotifyNothing();

    void integers_data();
    void integers();

    void usedVehicleTexts_data();
    void usedVehicleTexts();
    void productFullName_data();
    void productFullName();
    void accessoryNames();
    void accessoryCopy();
    void chargeCopy();

    void offerStart();
    void offerProductAndColour();
    void offerTotal_data();
    void offerTotal();
    void offerTotalRefusesOverflow();

    void questionnaireFromQuestion();
    void socialMediasSeeEveryEntry();
    void maintenanceListsAreSeparate();
    void constructorsTakeFieldsInOrder();
};

void RecordsTest::initTestCase()
{
    // The expected prices, such as $12,345.67, use American separators. Fixing the locale keeps
    // the tests independent of the machine's settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void RecordsTest::classTable()
{
    const auto registry = beanRegistry();
    QSet<QString> aliases;
    for (const BeanClass& beanClass : beanClasses()) {
        // Two classes under one alias would make decoding ambiguous, so each alias may appear once
        // in the table.
        QVERIFY2(!aliases.contains(beanClass.alias), qPrintable(beanClass.alias));
        aliases.insert(beanClass.alias);
        // Follows each entry in both directions: the alias creates an object of the listed class,
        // and that class leads back to the same alias, both through the registry and through the
        // table.
        const ObjectPtr made = registry.create(beanClass.alias);
        QVERIFY(made);
        QCOMPARE(made->metaObject(), beanClass.metaObject);
        QCOMPARE(registry.aliasOf(made.data()), beanClass.alias);
        QCOMPARE(aliasOf(beanClass.metaObject), beanClass.alias);
    }
    // A class added to or removed from the table has to be matched here, and a new one needs its
    // row in wireFields_data().
    QCOMPARE(aliases.size(), 16);
    QCOMPARE(aliasOf<CategoryBean>(), QStringLiteral("com.qor.server.beans.CategoryBean"));
    // This record belongs to the app's own package and not to the server's, so its alias has a
    // different prefix.
    QCOMPARE(aliasOf<CustomerVehiclesBean>(), QStringLiteral("com.qor.app.beans.CustomerVehiclesBean"));
    // A class without an entry in the table gives an empty alias and no error.
    QCOMPARE(aliasOf<QObject>(), QString());
}

// The fields each record carries, letter for letter and in order; derived and transient members are absent.
void RecordsTest::wireFields_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QStringList>("fields");
    // The eleven fields of ItemBean. The records derived from it send these first and append their
    // own, so a change here shifts the expected fields of CategoryBean, ProductBean and
    // ModelTypeBean too.
    const QStringList node = {"id",          "name",    "parentName", "description",  "icon",      "iconUrl",
                              "accessories", "charges", "children",   "categoryName", "categoryId"};
    // Adds the server's package to the class name. CustomerVehiclesBean lies in another package
    // and therefore has its row written out at the end.
    auto row = [](const char* name, const QStringList& fields) {
        QTest::newRow(name) << QStringLiteral("com.qor.server.beans.") + QLatin1String(name) << fields;
    };
    row("ItemBean", node);
    row("CategoryBean", node + QStringList{"selectedIcon"});
    row("ProductBean", node + QStringList{"productItems", "startingPriceAmount", "totalStartingPriceAmount", "makeYear",
                                          "specificationMap", "note", "modelName", "modelTypeHasColors"});
    row("ModelTypeBean",
        node + QStringList{"version", "fbImageUrl", "videos", "modelHasColors", "modelHasMakeYears",
                           "modelTypeHasGalleryTypes", "exteriorImages", "interiorImages", "iconModelType"});
    row("AccessoryBean", {"id", "typeId", "typeName", "itemName", "groupId", "price", "icon", "priority"});
    row("ChargeBean", {"id", "chargeTypeId", "chargeName", "price", "priority"});
    // The product and the selected colour are not in this list: an offer sends only their ids, as
    // transientFieldsStayOnTheDevice() shows.
    row("OfferBean", {"id", "price", "customerId", "productId", "colorId", "offerNum", "offerDate", "productName",
                      "comment", "accessoriesIds", "chargesIds", "modelName", "modelTypeName"});
    row("UsedVehicleBean", {"id", "carDesc", "year", "color", "carOwner", "plateNo", "mileage", "unit", "price",
                            "regWMortage", "carLocation", "notes", "reservation", "offrNumber", "photos", "rectColor"});
    row("PhotoBean", {"iconUrl", "icon", "extension"});
    row("CustomerDataBean", {"id", "givenName", "familyName", "phone", "email", "cellPhone", "workPhoneExt",
                             "workPhone", "address", "fullName", "offersCount"});
    row("AllMaintenanceBean",
        {"customerId", "customerName", "customerNumber", "customerVehicleName", "mileage", "approval", "insurance",
         "insuranceObject", "regularMaintenance", "mechanicalMaintenance", "electricalMaintenance", "bodyRepair",
         "preferredDate", "requestAVehicle", "comment", "carPictures", "idPictures", "insurancePictures",
         "drivingLicensePictures"});
    row("AllDataBean",
        {"version", "categories", "showroomsBean", "accessoryGroups", "galleryGroups", "insurances", "regions",
         "socialMediaBrandBean", "appStoreInfo", "mechaniqueDropDownBean", "allMaintenanceBean", "allNews",
         "allSpecsType", "insurancesNumbers", "rentalCars", "question"});
    row("MechaniqueDropDownBean", {"vehicleBrands", "vehicleTypes", "enginePowers", "codes"});
    row("RentACarBean", {"carSelected", "fromDate", "toDate", "comment", "pickUpLocation", "dropOffLocation"});
    row("QuestionnaireBean", {"id", "question", "questionType", "priority", "name", "answer"});
    QTest::newRow("CustomerVehiclesBean")
        << QStringLiteral("com.qor.app.beans.CustomerVehiclesBean")
        << QStringList{"vehicleType", "vehicleBrand", "vehicleModel", "modelYear", "plateNumberTextInput", "code"};
}

void RecordsTest::wireFields()
{
    QFETCH(QString, alias);
    QFETCH(QStringList, fields);
    const ObjectPtr record = beanRegistry().create(alias);
    QVERIFY(record);
    // Decoded without the class table, the record shows the raw names on the wire.
    const auto decoded =
        runtime::amf::decode(runtime::amf::encode(item(record), beanRegistry()), {}, runtime::amf::ClassRegistry());
    QVERIFY2(!decoded.hasError(), qPrintable(decoded.errorString()));
    const auto* generic = qobject_cast<const GenericObject*>(runtime::amf::objectOf(decoded.value).data());
    QVERIFY(generic);
    // Without a registered class the decoder falls back to a plain object, which still keeps the
    // alias it read.
    QCOMPARE(generic->alias(), alias);
    // The lists must agree in order as well as in content, so moving a property declaration in a
    // record is a change of the wire format.
    QCOMPARE(names(generic), fields);
}

void RecordsTest::roundTrip_data()
{
    QTest::addColumn<QString>("alias");
    // The rows come from the class table, so a newly registered record is covered without a change
    // here.
    for (const BeanClass& beanClass : beanClasses())
        QTest::newRow(qPrintable(beanClass.alias)) << beanClass.alias;
}

// Every carried field, filled with a value of its type, comes back equal in a record of the same class.
void RecordsTest::roundTrip()
{
    QFETCH(QString, alias);
    const auto registry = beanRegistry();
    const ObjectPtr record = registry.create(alias);
    const QMetaObject* meta = record->metaObject();
    QStringList carried;
    for (int i = 0; i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        // Derived and transient properties are not stored and read-only ones cannot be filled, so
        // both are passed over. objectName belongs to QObject and is no field of the record.
        if (!property.isStored() || !property.isWritable() || qstrcmp(property.name(), "objectName") == 0)
            continue;
        // write() returns false when the value does not fit the property, so a type that
        // sampleFor() gets wrong is reported by name here and not as a lost field later.
        QVERIFY2(property.write(record.data(), sampleFor(property, i)), property.name());
        carried << QString::fromLatin1(property.name());
    }
    const QByteArray bytes = runtime::amf::encode(item(record), registry);
    const auto decoded = runtime::amf::decode(bytes, {}, registry);
    QVERIFY2(!decoded.hasError(), qPrintable(decoded.errorString()));
    // All bytes must be used up. A remainder would mean that the encoder wrote more than the
    // decoder understood.
    QCOMPARE(decoded.consumed, bytes.size());
    const ObjectPtr back = runtime::amf::objectOf(decoded.value);
    QVERIFY(back);
    // The decoder has to build a new record. If it handed back the one that was sent, the
    // comparison below would prove nothing.
    QVERIFY(back != record);
    QCOMPARE(back->metaObject(), meta);
    for (const QString& name : std::as_const(carried)) {
        const QVariant sent = record->property(qPrintable(name));
        const QVariant received = back->property(qPrintable(name));
        QVERIFY2(sameContent(sent, received), qPrintable(name));
    }
}

void RecordsTest::transientFieldsStayOnTheDevice()
{
    const auto registry = beanRegistry();
    auto offer = QSharedPointer<OfferBean>::create();
    auto product = QSharedPointer<ProductBean>::create();
    product->setId(41);
    product->setStartingPriceAmount(100);
    // Setting the product also copies its id into the offer, and setting the colour does the same
    // with the colour's id. These copies are what the server receives.
    offer->setProduct(product);
    offer->setSelectedColor(plain({{"id", 3}, {"name", QStringLiteral("Red")}}));
    const auto decoded = runtime::amf::decode(runtime::amf::encode(item(offer), registry), {}, registry);
    QVERIFY(!decoded.hasError());
    const auto back = runtime::amf::recordOf<OfferBean>(decoded.value);
    QVERIFY(back);
    // The objects themselves are gone after decoding, while the ids taken from them, 41 and 3,
    // have arrived.
    QCOMPARE(back->product(), ObjectPtr());
    QCOMPARE(back->selectedColor(), ObjectPtr());
    QCOMPARE(back->productId(), 41);
    QCOMPARE(back->colorId(), 3);

    auto accessory = QSharedPointer<AccessoryBean>::create();
    accessory->setSelected(true);
    const auto accessoryBack = runtime::amf::recordOf<AccessoryBean>(
        runtime::amf::decode(runtime::amf::encode(item(accessory), registry), {}, registry).value);
    QVERIFY(accessoryBack);
    // The selection was true before encoding. It comes back as false, the start value of a new
    // accessory, because it was never written.
    QCOMPARE(accessoryBack->selected(), false);
}

void RecordsTest::notification_data()
{
    QTest::addColumn<QString>("alias");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("before");
    QTest::addColumn<QVariant>("after");
    QTest::addColumn<bool>("notifies");

    const QString node = QStringLiteral("com.qor.server.beans.ItemBean");
    // These values are shared between rows on purpose: the "same" rows pass one pointer twice, the
    // "different" rows pass a second object with equal content.
    const ListPtr list = listOf({1, 2});
    const BytesPtr bytes = BytesPtr::create("abc");
    const ObjectPtr object = plain({{"id", 1}});
    const QDateTime when(QDate(2024, 1, 2), QTime(3, 4), Qt::UTC);

    QTest::newRow("text same") << node << "name" << QVariant(QStringLiteral("A")) << QVariant(QStringLiteral("A"))
                               << false;
    QTest::newRow("text other") << node << "name" << QVariant(QStringLiteral("A")) << QVariant(QStringLiteral("B"))
                                << true;
    // A null text and an empty text are equal under QString's ==, yet the records treat the step
    // from one to the other as a change.
    QTest::newRow("null to empty text") << node << "name" << QVariant(QString()) << QVariant(QStringLiteral(""))
                                        << true;
    QTest::newRow("null to null text") << node << "name" << QVariant(QString()) << QVariant(QString()) << false;
    QTest::newRow("real same") << node << "id" << QVariant(4.0) << QVariant(4.0) << false;
    QTest::newRow("real other") << node << "id" << QVariant(4.0) << QVariant(4.5) << true;
    // Writing NaN over NaN must stay silent, although NaN != NaN would suggest a change each time.
    QTest::newRow("NaN to NaN") << node << "id" << QVariant(notANumber) << QVariant(notANumber) << false;
    QTest::newRow("NaN to 0") << node << "id" << QVariant(notANumber) << QVariant(0.0) << true;
    QTest::newRow("same list") << node << "children" << QVariant::fromValue(list) << QVariant::fromValue(list) << false;
    // Lists, bytes and objects are compared by identity. A new list with equal entries counts as a
    // change, so a view bound to it switches to the new object.
    QTest::newRow("equal but different list")
        << node << "children" << QVariant::fromValue(list) << QVariant::fromValue(listOf({1, 2})) << true;
    QTest::newRow("same bytes") << node << "icon" << QVariant::fromValue(bytes) << QVariant::fromValue(bytes) << false;
    QTest::newRow("equal but different bytes")
        << node << "icon" << QVariant::fromValue(bytes) << QVariant::fromValue(BytesPtr::create("abc")) << true;
    QTest::newRow("same object") << QStringLiteral("com.qor.server.beans.AllMaintenanceBean") << "insuranceObject"
                                 << runtime::amf::wrap(object) << runtime::amf::wrap(object) << false;
    QTest::newRow("other object") << QStringLiteral("com.qor.server.beans.AllMaintenanceBean") << "insuranceObject"
                                  << runtime::amf::wrap(object) << runtime::amf::wrap(plain({{"id", 1}})) << true;
    QTest::newRow("flag") << QStringLiteral("com.qor.server.beans.AccessoryBean") << "selected" << QVariant(false)
                          << QVariant(true) << true;
    QTest::newRow("flag same") << QStringLiteral("com.qor.server.beans.AccessoryBean") << "selected" << QVariant(true)
                               << QVariant(true) << false;
    QTest::newRow("integer") << QStringLiteral("com.qor.server.beans.ChargeBean") << "price" << QVariant(5)
                             << QVariant(6) << true;
    QTest::newRow("integer same") << QStringLiteral("com.qor.server.beans.ChargeBean") << "price" << QVariant(5)
                                  << QVariant(5) << false;
    // Dates are compared by value: an equal instant is no change, and one second later is.
    QTest::newRow("date same instant") << QStringLiteral("com.qor.server.beans.OfferBean") << "offerDate"
                                       << QVariant(when) << QVariant(when) << false;
    QTest::newRow("date other") << QStringLiteral("com.qor.server.beans.OfferBean") << "offerDate" << QVariant(when)
                                << QVariant(when.addSecs(1)) << true;
    // makeYear is declared in ProductBean and not in its base, so this row shows that a subclass
    // reports its own fields in the same way.
    QTest::newRow("subclass field") << QStringLiteral("com.qor.server.beans.ProductBean") << "makeYear"
                                    << QVariant(2020) << QVariant(2021) << true;
    QTest::newRow("question answer") << QStringLiteral("com.qor.server.beans.QuestionnaireBean") << "answer"
                                     << QVariant(QStringLiteral("none")) << QVariant(QStringLiteral("Good")) << true;
}

void RecordsTest::notification()
{
    QFETCH(QString, alias);
    QFETCH(QString, property);
    QFETCH(QVariant, before);
    QFETCH(QVariant, after);
    QFETCH(bool, notifies);

    const ObjectPtr record = beanRegistry().create(alias);
    // The first value is written before the spies exist, so the signal it may cause is not
    // counted.
    QVERIFY(record->setProperty(qPrintable(property), before));
    const QMetaProperty meta =
        record->metaObject()->property(record->metaObject()->indexOfProperty(qPrintable(property)));
    QSignalSpy changes(record.data(), SIGNAL(propertyChange(QString, QVariant, QVariant)));
    // QSignalSpy expects the text that the SIGNAL() macro produces, which is the signature with
    // "2" in front. Here the signature is known only at run time, so the prefix is added by hand.
    const QByteArray ownSignal = QByteArray("2") + meta.notifySignal().methodSignature();
    QSignalSpy own(record.data(), ownSignal.constData());
    QVERIFY(changes.isValid());
    QVERIFY(own.isValid());

    // setProperty() reports whether the write was accepted and not whether the value changed, so
    // it must be true in the silent rows too.
    QVERIFY(record->setProperty(qPrintable(property), after));

    // A change sends exactly one general signal and one of the property's own. An unchanged value
    // sends neither.
    QCOMPARE(changes.size(), notifies ? 1 : 0);
    QCOMPARE(own.size(), notifies ? 1 : 0);
    if (notifies) {
        QCOMPARE(changes.at(0).at(0).toString(), property);
        // The signal carries the name, the old value and the new one. The values are compared by
        // content so that the NaN row passes.
        QVERIFY(sameContent(changes.at(0).at(1), before));
        QVERIFY(sameContent(changes.at(0).at(2), after));
    }
}

void RecordsTest::plainRecordsNotifyNothing()
{
    for (const QObject* record : {static_cast<QObject*>(new AllDataBean), static_cast<QObject*>(new RentACarBean),
                                  static_cast<QObject*>(new CustomerVehiclesBean)}) {
        const QMetaObject* meta = record->metaObject();
        QCOMPARE(meta->indexOfSignal("propertyChange(QString,QVariant,QVariant)"), -1);
        // The loop begins at the class's own properties, because objectName, inherited from
        // QObject, does have a notify signal.
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            QVERIFY2(!meta->property(i).hasNotifySignal(), meta->property(i).name());
        delete record;
    }
}

void RecordsTest::integers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("fraction cut") << 12.9 << 12;
    // The fraction is cut towards zero and not rounded down, so -12.9 gives -12 and not -13.
    QTest::newRow("negative fraction cut") << -12.9 << -12;
    QTest::newRow("largest") << 2147483647.0 << 2147483647;
    // One past the largest int wraps to the smallest. That value is written as -2147483647 - 1
    // because 2147483648 does not fit an int literal.
    QTest::newRow("wraps past the largest") << 2147483648.0 << -2147483647 - 1;
    // Only the remainder modulo 2^32 counts: 4294967301 - 4294967296 = 5.
    QTest::newRow("wraps at 2^32") << 4294967301.0 << 5;
    // NaN and infinity have no integer value and become 0, so a missing number can be converted
    // without a check beforehand.
    QTest::newRow("NaN") << notANumber << 0;
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 0;
}

void RecordsTest::integers()
{
    QFETCH(double, value);
    QFETCH(int, expected);
    QCOMPARE(toInteger(value), expected);
    // The overload that takes a QVariant has to follow the same rules as the one for doubles.
    QCOMPARE(toInteger(QVariant(value)), expected);
}

void RecordsTest::usedVehicleTexts_data()
{
    QTest::addColumn<QVariantList>("fields"); // carDesc, year, mileage, unit, price, color
    QTest::addColumn<QStringList>("texts");   // CarDesc, Mileage, Price, Color
    // A null text inside a valid QVariant. toString() hands it on as a null QString, which the
    // vehicle's texts treat differently from an empty one.
    const QVariant null = QVariant(QString());
    QTest::newRow("all set") << QVariantList{"Corolla", "2019", "45,000", "km", "12,500", "White"}
                             << QStringList{"Corolla 2019", "Mileage: 45,000 km", "Price: $12,500", "Color : White"};
    // Without a mileage the unit is dropped as well, leaving "Mileage: -" and not "Mileage: - km".
    QTest::newRow("mileage null, unit set") << QVariantList{"Corolla", "2019", null, "km", "9000", "Red"}
                                            << QStringList{"Corolla 2019", "Mileage: -", "Price: $9000", "Color : Red"};
    // The two fallbacks differ: a missing price keeps its label, while a missing colour replaces
    // the whole text with "-".
    QTest::newRow("price and colour null") << QVariantList{"Corolla", "2019", "10", "mi", null, null}
                                           << QStringList{"Corolla 2019", "Mileage: 10 mi", "Price: -", "-"};
    // The price is never parsed or formatted, so its leading space and foreign separators stay. An
    // empty colour is not null and keeps its label.
    QTest::newRow("price shown as received") << QVariantList{"X", "Y", "0", "km", " 1.234,5 USD", ""}
                                             << QStringList{"X Y", "Mileage: 0 km", "Price: $ 1.234,5 USD", "Color : "};
    // A missing description counts as empty, but the space before the year remains. A missing unit
    // leaves no space after the mileage.
    QTest::newRow("unit missing") << QVariantList{null, "2019", "45", null, "1", "Blue"}
                                  << QStringList{" 2019", "Mileage: 45", "Price: $1", "Color : Blue"};
}

void RecordsTest::usedVehicleTexts()
{
    QFETCH(QVariantList, fields);
    QFETCH(QStringList, texts);
    UsedVehicleBean vehicle;
    QSignalSpy display(&vehicle, &UsedVehicleBean::displayTextsChanged);
    vehicle.setCarDesc(fields.at(0).toString());
    vehicle.setYear(fields.at(1).toString());
    vehicle.setMileage(fields.at(2).toString());
    vehicle.setUnit(fields.at(3).toString());
    vehicle.setPrice(fields.at(4).toString());
    vehicle.setColor(fields.at(5).toString());
    // Property names are case-sensitive: "CarDesc" is the derived text for display, while
    // "carDesc" is the field from the wire.
    QCOMPARE(vehicle.property("CarDesc").toString(), texts.at(0));
    QCOMPARE(vehicle.property("Mileage").toString(), texts.at(1));
    QCOMPARE(vehicle.property("Price").toString(), texts.at(2));
    QCOMPARE(vehicle.property("Color").toString(), texts.at(3));
    QVERIFY(display.size() > 0);

    const ListPtr photos = listOf({});
    vehicle.setPhotos(photos);
    // "photo" is a second name for the photos. It must return the same list object and not a copy.
    QCOMPARE(runtime::amf::listOf(vehicle.property("photo")), photos);
}

void RecordsTest::productFullName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("makeYear");
    QTest::addColumn<int>("total");
    QTest::addColumn<QString>("expected");
    // A total of 0 means that there is no price to show, so the name ends with the year.
    QTest::newRow("no price") << "Corolla XLi" << 2024 << 0 << "Corolla XLi 2024";
    // Amounts are in cents: 1234567 becomes $12,345.67.
    QTest::newRow("with price") << "Corolla XLi" << 2024 << 1234567 << "Corolla XLi 2024 $12,345.67";
    // The decimals are left out when the cents are zero, so 150000 becomes $1,500 and not
    // $1,500.00.
    QTest::newRow("whole dollars") << "Hilux" << 2023 << 150000 << "Hilux 2023 $1,500";
}

void RecordsTest::productFullName()
{
    QFETCH(QString, name);
    QFETCH(int, makeYear);
    QFETCH(int, total);
    QFETCH(QString, expected);
    ProductBean product;
    QSignalSpy changed(&product, &ProductBean::fullNameChanged);
    product.setName(name);
    product.setMakeYear(makeYear);
    product.setTotalStartingPriceAmount(total);
    QCOMPARE(product.fullName(), expected);
    QCOMPARE(product.property("fullName").toString(), expected);
    // The name and the year each have to announce a new full name. The total is not counted on,
    // because the first row sets it to 0, which may change nothing.
    QVERIFY(changed.size() >= 2);
}

void RecordsTest::accessoryNames()
{
    AccessoryBean accessory;
    accessory.setItemName(QStringLiteral("Floor mats"));
    accessory.setTypeName(QStringLiteral("Interior"));
    // The separator has a space only after the hyphen, and that is the exact text expected.
    QCOMPARE(accessory.name(), QStringLiteral("Floor mats- Interior"));
    // Despite its name, productName returns the accessory's type and not its item name.
    QCOMPARE(accessory.property("productName").toString(), QStringLiteral("Interior"));
}

void RecordsTest::accessoryCopy()
{
    AccessoryBean accessory;
    accessory.setId(7);
    accessory.setTypeId(2);
    accessory.setTypeName(QStringLiteral("Exterior"));
    accessory.setItemName(QStringLiteral("Spoiler"));
    accessory.setGroupId(4);
    accessory.setPrice(25000);
    accessory.setIcon(QStringLiteral("http://127.0.0.1/spoiler.png"));
    accessory.setPriority(5);
    accessory.setSelected(true);

    const auto copy = accessory.copy();
    QVERIFY(copy.data() != &accessory);
    QCOMPARE(copy->id(), 7);
    QCOMPARE(copy->typeId(), 2);
    QCOMPARE(copy->typeName(), QStringLiteral("Exterior"));
    QCOMPARE(copy->itemName(), QStringLiteral("Spoiler"));
    QCOMPARE(copy->groupId(), 4);
    QCOMPARE(copy->price(), 25000);
    QCOMPARE(copy->icon(), QStringLiteral("http://127.0.0.1/spoiler.png"));
    // The copy leaves out the priority and the selection. Both start again at their defaults,
    // although the original had 5 and true.
    QCOMPARE(copy->priority(), 0);
    QCOMPARE(copy->selected(), false);

    accessory.setSelected(false);
    // Selecting the copy must not select the original, as the two share no state.
    copy->setSelected(true);
    QCOMPARE(accessory.selected(), false);
}

void RecordsTest::chargeCopy()
{
    ChargeBean charge;
    charge.setId(3);
    charge.setChargeName(QStringLiteral("Registration"));
    charge.setChargeTypeId(1);
    charge.setPrice(9900);
    charge.setPriority(8);
    const auto copy = charge.copy();
    QCOMPARE(copy->id(), 3);
    QCOMPARE(copy->chargeName(), QStringLiteral("Registration"));
    QCOMPARE(copy->chargeTypeId(), 1);
    QCOMPARE(copy->price(), 9900);
    // As with accessories, the priority is not taken over: the original has 8, the copy 0.
    QCOMPARE(copy->priority(), 0);
}

void RecordsTest::offerStart()
{
    OfferBean offer;
    QCOMPARE(offer.customerId(), 0);
    QCOMPARE(offer.productId(), 0);
    QCOMPARE(offer.colorId(), 0);
    // The comment starts as empty and not as null. The next comparison cannot tell the two apart,
    // so this check is needed as well.
    QVERIFY(!offer.comment().isNull());
    QCOMPARE(offer.comment(), QString());
    // The id lists start as null pointers and not as empty lists, so code that reads them has to
    // allow for null.
    QCOMPARE(offer.accessoriesIds(), ListPtr());
    QCOMPARE(offer.chargesIds(), ListPtr());
    // Without a product the total is 0, and the missing id lists are no error. With a product and
    // still no lists, the total is the starting price.
    QCOMPARE(offer.totalPrice(), 0);

    auto product = QSharedPointer<ProductBean>::create();
    product->setStartingPriceAmount(2500000);
    offer.setProduct(product);
    QCOMPARE(offer.totalPrice(), 2500000);

    OfferBean made(12, 34, 56);
    QCOMPARE(made.customerId(), 12);
    QCOMPARE(made.productId(), 34);
}

void RecordsTest::offerProductAndColour()
{
    OfferBean offer;
    QStringList order;
    // Records only the names, in the order of arrival, since the sequence of the signals is what
    // matters here.
    connect(&offer, &NotifyingRecord::propertyChange, &offer,
            [&order](const QString& name, const QVariant&, const QVariant&) { order << name; });

    auto product = QSharedPointer<ProductBean>::create();
    // The product's id is a real number while the offer stores an int, so 77.9 becomes 77 by
    // cutting the fraction.
    product->setId(77.9);
    product->setParentName(QStringLiteral("Corolla Sedan"));
    product->setModelName(QStringLiteral("Corolla"));
    offer.setProduct(product);
    QCOMPARE(offer.product(), ObjectPtr(product));
    QCOMPARE(offer.productId(), 77);
    QCOMPARE(offer.modelTypeName(), QStringLiteral("Corolla Sedan"));
    QCOMPARE(offer.modelName(), QStringLiteral("Corolla"));
    // The product is announced first, followed by the three fields derived from it.
    QCOMPARE(order, (QStringList{"product", "productId", "modelTypeName", "modelName"}));

    order.clear();
    const ObjectPtr colour = plain({{"id", 12.7}, {"name", QStringLiteral("Pearl")}});
    offer.setSelectedColor(colour);
    QCOMPARE(offer.selectedColor(), colour);
    QCOMPARE(offer.colorId(), 12);
    // For the colour the order is reversed: the id is announced before the object. A listener to
    // selectedColor can therefore rely on the new colorId having been announced.
    QCOMPARE(order, (QStringList{"colorId", "selectedColor"}));
}

void RecordsTest::offerTotal_data()
{
    // The product starts at 1,000.00 with accessories 1 (50.00), 2 (20.00, hidden by a tab filter) and charges
    // 10 (5.00, included in every offer) and 11 (3.00).
    QTest::addColumn<QVariant>("accessoriesIds");
    QTest::addColumn<QVariant>("chargesIds");
    QTest::addColumn<int>("total");
    const QVariant none = QVariant();
    auto ids = [](QVariantList items) { return QVariant::fromValue(listOf(std::move(items))); };
    // Charge 10 adds nothing here. The total takes in only what the id lists name, so this is the
    // bare starting price.
    QTest::newRow("no id lists") << none << none << 100000;
    QTest::newRow("one accessory") << ids({1}) << none << 105000;
    QTest::newRow("accessory hidden by a filter still counts") << ids({2}) << none << 102000;
    QTest::newRow("unknown accessory id") << ids({99}) << none << 100000;
    // The total looks for each accessory among the ids and does not add a price per id, so a
    // repeated id has no effect.
    QTest::newRow("id listed twice counts once") << ids({1, 1}) << none << 105000;
    // Ids decoded as reals must match the integer ids of the records: 100000 + 5000 + 2000 + 300 =
    // 107300.
    QTest::newRow("ids as reals from the wire") << ids({1.0, 2.0}) << ids({11.0}) << 107300;
    QTest::newRow("charges") << ids({}) << ids({10, 11}) << 100800;
    // Both lists in full: 100000 + 5000 + 2000 for the accessories and 500 + 300 for the charges
    // give 107800.
    QTest::newRow("everything") << ids({1, 2}) << ids({10, 11}) << 107800;
}

void RecordsTest::offerTotal()
{
    QFETCH(QVariant, accessoriesIds);
    QFETCH(QVariant, chargesIds);
    QFETCH(int, total);

    auto accessory = [](int id, int price) {
        auto a = QSharedPointer<AccessoryBean>::create();
        a->setId(id);
        a->setPrice(price);
        // The group is set to the id so that the filter below, which keeps group 1, shows
        // accessory 1 and hides accessory 2.
        a->setGroupId(id);
        return item(a);
    };
    auto charge = [](int id, int type, int price) {
        auto c = QSharedPointer<ChargeBean>::create();
        c->setId(id);
        c->setChargeTypeId(type);
        c->setPrice(price);
        return item(c);
    };
    auto product = QSharedPointer<ProductBean>::create();
    product->setStartingPriceAmount(100000);
    const ListPtr accessories = listOf({accessory(1, 5000), accessory(2, 2000)});
    accessories->setFilter([](const QVariant& a) { return runtime::amf::field(a, QStringLiteral("groupId")) == 1; });
    // A filter takes effect only on refresh(). Without this call accessory 2 would stay visible
    // and its row would prove nothing.
    accessories->refresh();
    product->setAccessories(accessories);
    product->setCharges(listOf({charge(10, 1, 500), charge(11, 0, 300)}));

    OfferBean offer;
    offer.setProduct(product);
    // For the rows without ids the QVariant is invalid and listOf() gives a null list, so these
    // rows also cover an offer whose lists were never set.
    offer.setAccessoriesIds(runtime::amf::listOf(accessoriesIds));
    offer.setChargesIds(runtime::amf::listOf(chargesIds));
    QCOMPARE(offer.totalPrice(), total);
    QVERIFY(offer.totalPriceFits());
    // applyTotalPrice() stores the computed total as the offer's price and returns true when it
    // fits.
    QVERIFY(offer.applyTotalPrice());
    QCOMPARE(offer.price(), total);
}

void RecordsTest::offerTotalRefusesOverflow()
{
    auto product = QSharedPointer<ProductBean>::create();
    // The largest int is 2147483647, so the product costs 2147483637, and an accessory of 11 takes
    // the sum to 2147483648, one too many.
    product->setStartingPriceAmount(std::numeric_limits<int>::max() - 10);
    auto accessory = QSharedPointer<AccessoryBean>::create();
    accessory->setId(1);
    accessory->setPrice(11);
    product->setAccessories(listOf({item(accessory)}));

    OfferBean offer;
    offer.setPrice(500);
    offer.setProduct(product);
    offer.setAccessoriesIds(listOf({1}));
    // The exact sum is available in 64 bits, which is how the overflow is found before anything is
    // narrowed to an int.
    QCOMPARE(offer.totalPriceAmount(), qint64(std::numeric_limits<int>::max()) + 1);
    QVERIFY(!offer.totalPriceFits());
    QCOMPARE(offer.totalPrice(), 0);
    QVERIFY(!offer.applyTotalPrice());
    // A refused total leaves the earlier price of 500 in place, so an offer never receives a
    // wrapped or zero price by this path.
    QCOMPARE(offer.price(), 500);

    // One cent less and the sum is exactly the largest int, which still fits. The offer was not
    // told of the change, so the total is computed anew from the accessory on each request.
    accessory->setPrice(10);
    QVERIFY(offer.totalPriceFits());
    QCOMPARE(offer.totalPrice(), std::numeric_limits<int>::max());
}

void RecordsTest::questionnaireFromQuestion()
{
    // The numbers come as int and as double, as they may on the wire. "extra" is no field of the
    // record and must do no harm.
    const ObjectPtr question = plain({{"id", 5},
                                      {"question", QStringLiteral("How was the service?")},
                                      {"questionType", 2},
                                      {"priority", 3.0},
                                      {"name", QStringLiteral("service")},
                                      {"answer", QStringLiteral("none")},
                                      {"extra", 1}});
    QuestionnaireBean answered(question);
    QCOMPARE(answered.id(), 5.0);
    QCOMPARE(answered.question(), QStringLiteral("How was the service?"));
    QCOMPARE(answered.questionType(), 2.0);
    QCOMPARE(answered.priority(), 3.0);
    QCOMPARE(answered.name(), QStringLiteral("service"));
    QCOMPARE(answered.answer(), QStringLiteral("none"));

    QuestionnaireBean partial(plain({{"id", 1}}));
    // A field missing from the question becomes a null text or NaN and not "" or 0, so it can
    // still be told from a given value.
    QVERIFY(partial.question().isNull());
    QVERIFY(std::isnan(partial.priority()));
}

void RecordsTest::socialMediasSeeEveryEntry()
{
    // Two entries match the brand exactly, one belongs to another brand and one differs only in
    // its first letter's case.
    const ObjectPtr first = plain({{"brandName", QStringLiteral("Kestrel")}, {"facebookUrl", QStringLiteral("f1")}});
    const ObjectPtr other = plain({{"brandName", QStringLiteral("Orla")}});
    const ObjectPtr lower = plain({{"brandName", QStringLiteral("kestrel")}});
    const ObjectPtr second = plain({{"brandName", QStringLiteral("Kestrel")}, {"facebookUrl", QStringLiteral("f2")}});
    const ListPtr links = listOf({item(first), item(other), item(lower), item(second)});
    // Another screen hides every Kestrel entry.
    links->setFilter([](const QVariant& e) { return runtime::amf::field(e, QStringLiteral("brandName")) == "Orla"; },
                     QStringLiteral("other"));
    links->refresh();

    ItemBean brand;
    brand.setName(QStringLiteral("Kestrel"));
    const ListPtr mine = brand.getSocialMedias(links);
    // The result must be a list of its own, because setting a filter on the shared one would
    // change what the other screen shows.
    QVERIFY(mine != links);
    QCOMPARE(mine->items(), (QVariantList{item(first), item(second)}));
    QCOMPARE(runtime::amf::objectOf(mine->at(0)), first);
    // The new list holds all four source entries and shows two of them through its filter,
    // although the original list was filtered when it was passed in.
    QCOMPARE(mine->sourceSize(), 4);
    // The other screen's filter and its visible entry are unchanged after the call.
    QCOMPARE(links->filterId(), QStringLiteral("other"));
    QCOMPARE(links->items(), (QVariantList{item(other)}));

    QVERIFY(brand.filterFunction(item(first)));
    // The brand name is compared with case, so "kestrel" does not match "Kestrel". An entry
    // without a brand name does not match either.
    QVERIFY(!brand.filterFunction(item(lower)));
    QVERIFY(!brand.filterFunction(item(plain({}))));
}

void RecordsTest::maintenanceListsAreSeparate()
{
    AllMaintenanceBean one;
    AllMaintenanceBean two;
    for (const ListPtr& list :
         {one.carPictures(), one.idPictures(), one.insurancePictures(), one.drivingLicensePictures()}) {
        // The picture lists exist from the start and are empty, unlike the id lists of an offer,
        // so pictures can be appended without creating a list first.
        QVERIFY(list);
        QCOMPARE(list->size(), 0);
    }
    one.carPictures()->append(item(QSharedPointer<PhotoBean>::create()));
    QCOMPARE(one.carPictures()->size(), 1);
    // Each record has lists of its own. A list shared as a common default would show the picture
    // of one request in the other.
    QCOMPARE(two.carPictures()->size(), 0);
    QVERIFY(one.idPictures() != two.idPictures());
}

void RecordsTest::constructorsTakeFieldsInOrder()
{
    // All six parameters are strings, so the compiler would not notice two of them being swapped.
    // The distinct values make a mix-up visible.
    RentACarBean rent(QStringLiteral("Sedan"), QStringLiteral("01/02/2025"), QStringLiteral("05/02/2025"),
                      QStringLiteral("none"), QStringLiteral("Airport"), QStringLiteral("Office"));
    QCOMPARE(rent.carSelected(), QStringLiteral("Sedan"));
    QCOMPARE(rent.fromDate(), QStringLiteral("01/02/2025"));
    QCOMPARE(rent.toDate(), QStringLiteral("05/02/2025"));
    QCOMPARE(rent.comment(), QStringLiteral("none"));
    QCOMPARE(rent.pickUpLocation(), QStringLiteral("Airport"));
    QCOMPARE(rent.dropOffLocation(), QStringLiteral("Office"));

    const auto type = QSharedPointer<CategoryBean>::create();
    const ObjectPtr brand = plain({{"name", QStringLiteral("Kestrel")}});
    const ObjectPtr year = plain({{"name", 2025}});
    const ObjectPtr code = plain({{"name", QStringLiteral("B")}});
    CustomerVehiclesBean vehicle(type, brand, QStringLiteral("K5"), year, QStringLiteral("123456"), code);
    // The objects are held by pointer and not copied: the getters return the very objects that
    // were passed in.
    QCOMPARE(vehicle.vehicleType(), ObjectPtr(type));
    QCOMPARE(vehicle.vehicleBrand(), brand);
    QCOMPARE(vehicle.vehicleModel(), QStringLiteral("K5"));
    QCOMPARE(vehicle.modelYear(), year);
    QCOMPARE(vehicle.plateNumberTextInput(), QStringLiteral("123456"));
    QCOMPARE(vehicle.code(), code);
    QCOMPARE(className(&vehicle), QStringLiteral("CustomerVehiclesBean"));
}

// The records need no window or fonts, so these tests run with a plain core application and
// without a display.
QTEST_GUILESS_MAIN(RecordsTest)
#include "tst_records.moc"
