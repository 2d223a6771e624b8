/*
 * Builds a sample showroom in memory from constant seed tables and answers lookups on it. The
 * constructor runs build(), which walks categories, brands, models, model types and products from
 * the top down and records the model types and products by id on the way. The details of a model
 * type are made on the first request and cached. Pictures go two ways: some are drawn at once and
 * stored as bytes in a record, others are registered under a name with addPicture() and drawn when
 * picture() asks for them. Ids come from table positions and running counters, so the order of the
 * seeds matters.
 */
#include "server/SampleCatalogue.h"

#include "app/beans/AccessoryBean.h"
#include "app/beans/AllDataBean.h"
#include "app/beans/AllMaintenanceBean.h"
#include "app/beans/CategoryBean.h"
#include "app/beans/ChargeBean.h"
#include "app/beans/ItemBean.h"
#include "app/beans/MechaniqueDropDownBean.h"
#include "app/beans/ModelTypeBean.h"
#include "app/beans/PhotoBean.h"
#include "app/beans/ProductBean.h"
#include "app/beans/UsedVehicleBean.h"
#include "server/WireValues.h"

#include <QDateTime>

namespace qor::server {

namespace amf = runtime::amf;
using runtime::collections::ObservableList;

// The seeds the build steps take (named in the header, so the steps can be members).
namespace catalogue {

// buildBrand() walks both model names, so a brand needs exactly two; a missing one would be null
// and give a model without a name.
struct BrandSeed {
    const char* name;
    const char* models[2];
};

// A category with its brands. The variant names are appended to the model names, so Sprint in CARS
// gives the model types Sprint 1.6 Comfort and Sprint 2.0 Sport.
struct CategorySeed {
    int id;
    const char* name;
    SamplePictures::Shape shape;
    const char* variants[2];
    // 2450000 is 24,500.00. It is the price of the first variant's Base product, from which
    // buildProducts() derives the others.
    int basePrice; // hundredths
    QList<BrandSeed> brands;
};

// Colour, mileage and price may be null, and buildUsedVehicle() then leaves the field unset. The
// kind names the list the vehicle goes into, and a row that gives no photo count gets three.
struct UsedSeed {
    const char* kind;
    const char* desc;
    const char* year;
    const char* colour;
    const char* mileage;
    const char* price;
    SamplePictures::Shape shape;
    int photos = 3;
};

} // namespace catalogue

using catalogue::BrandSeed;
using catalogue::CategorySeed;
using catalogue::UsedSeed;

namespace {

const QList<CategorySeed>& categorySeeds()
{
    // Built on the first call and kept until the program ends, so pointers into it stay valid;
    // buildProducts() holds one. A brand's position in its category decides its id: Kestrel,
    // second in category 1, becomes 12.
    static const QList<CategorySeed> seeds = {
        {1,
         "CARS",
         SamplePictures::Car,
         {"1.6 Comfort", "2.0 Sport"},
         2450000,
         {{"Velar", {"Sprint", "Tourer"}}, {"Kestrel", {"K3", "K5"}}, {"Aurion", {"City", "Grand"}}}},
        {2,
         "BIKES",
         SamplePictures::Bike,
         {"Standard", "Touring"},
         890000,
         {{"Strada", {"Street 250", "Adventure 800"}}, {"Voltmoto", {"E-One", "E-Trail"}}}},
        {3,
         "TRUCKS",
         SamplePictures::Truck,
         {"4x2", "6x4"},
         7800000,
         {{"Hauler", {"H18", "H26"}}, {"Titanworks", {"T-Cargo", "T-Tipper"}}}},
        {4, "BUSES", SamplePictures::Bus, {"Diesel", "Hybrid"}, 15600000, {{"Metroline", {"Urban 12", "Coach 14"}}}},
    };
    return seeds;
}

struct ColourSeed {
    const char* name;
    quint32 rgb;
};

// A model type shows four neighbours from this table, starting at its id modulo 6. With fewer than
// four entries a type would repeat a colour, and reordering them changes what colourName() answers
// for a colour id.
const ColourSeed kColours[] = {
    {"Ruby Red", 0xC0392B},       {"Ocean Blue", 0x2980B9},  {"Forest Green", 0x27AE60},
    {"Midnight Black", 0x1C1C1C}, {"Pearl White", 0xECF0F1}, {"Sunset Orange", 0xE67E22},
};

struct GroupSeed {
    int id;
    const char* name;
};

// The accessory seeds use groups 1 to 3. Id 0 is the entry for the whole set, here and in the
// gallery table, where detailGallery() skips it.
const GroupSeed kAccessoryGroups[] = {{0, "All"}, {1, "Exterior"}, {2, "Interior"}, {3, "Electronics"}};
const GroupSeed kGalleryGroups[] = {{0, "All"}, {1, "Exterior"}, {2, "Interior"}, {3, "Details"}};
// The id is both the case in specValue() and the key in the specification map. A new row without
// its own case would fall into the default there and show a seat count.
const GroupSeed kSpecsTypes[] = {
    {1, "Engine"}, {2, "Power"}, {3, "Transmission"}, {4, "Fuel consumption"}, {5, "Seats"}};
// buildInsurances() takes the first insurer and the first region for its extra number, so Cedar
// and Beirut must stay at the head of their tables.
const GroupSeed kInsurers[] = {{1, "Cedar Insurance"}, {2, "Harbour Assurance"}, {3, "Phoenix Mutual"}};
const GroupSeed kRegions[] = {{1, "Beirut"}, {2, "Mount Lebanon"}, {3, "North"}, {4, "South"}, {5, "Bekaa"}};

struct AccessorySeed {
    int groupId;
    const char* itemName;
    const char* typeName; // what the accessory rows show
    int price;
};

// Each product gets its own set of these six rows, with fresh ids. The dash camera costs 0, so the
// data includes a zero price.
const AccessorySeed kAccessories[] = {
    {1, "Roof rails", "Aluminium roof rails", 35000},      {1, "Mud flaps", "Rubber mud flaps", 6000},
    {2, "Floor mats", "All-weather floor mats", 9000},     {2, "Seat covers", "Leather seat covers", 22000},
    {3, "Parking sensors", "Rear parking sensors", 28000}, {3, "Dash camera", "Front dash camera", 0},
};

amf::BytesPtr bytes(const QByteArray& data)
{
    return amf::BytesPtr(new QByteArray(data));
}

// Called without items it gives an empty list, used where a field or an answer is to be an empty
// list rather than null.
amf::ListPtr list(const QVariantList& items = {})
{
    return ObservableList::create(items);
}

// The array arrives as a bare pointer, so its length must be passed along; callers take it from
// std::size of the same table, which keeps the two in step.
QVariantList groups(const GroupSeed* seeds, int count)
{
    QVariantList items;
    for (int i = 0; i < count; ++i)
        items.append(
            plain({{QStringLiteral("id"), seeds[i].id}, {QStringLiteral("name"), QString::fromUtf8(seeds[i].name)}}));
    return items;
}

// The variant given here is the sum of variant and trim from buildProducts(), so it runs from 0 to
// 2. The plain tests treat 1 and 2 alike (a car gets 2.0 L for both), while power, consumption and
// bus seats go on rising.
QString specValue(int categoryId, int spec, int variant)
{
    switch (spec) {
    case 1:
        return categoryId == 2 ? QStringLiteral("%1 cc").arg(variant ? 800 : 250)
                               : QStringLiteral("%1 L").arg(categoryId == 1 ? (variant ? "2.0" : "1.6")
                                                                            : (variant ? "7.7" : "5.1"));
    case 2:
        // A car starts at 120 hp and gains 60 per step: 120, 180, 240. Trucks and buses share the
        // start at 260.
        return QStringLiteral("%1 hp").arg((categoryId == 2 ? 30 : categoryId == 1 ? 120 : 260) + variant * 60);
    case 3:
        return variant ? QStringLiteral("Automatic") : QStringLiteral("Manual");
    case 4:
        return QStringLiteral("%1 L/100 km")
            .arg(categoryId == 2   ? 3.8 + variant
                 : categoryId == 1 ? 6.2 + variant
                                   : 24.0 + 4 * variant);
    default:
        // Seats: 2 for a bike, 5 for a car, 3 for a truck, and 48, 54 or 60 for a bus, depending
        // on the step.
        return QString::number(categoryId == 2 ? 2 : categoryId == 1 ? 5 : categoryId == 3 ? 3 : 48 + 6 * variant);
    }
}

// The keys are the spec ids as text, 1 to 5. build() hands out the same ids with the spec names,
// so a value can be matched to its name.
amf::ObjectPtr specifications(int categoryId, int variant)
{
    amf::ObjectPtr specs(new amf::GenericObject);
    auto* specMap = static_cast<amf::GenericObject*>(specs.data());
    for (const GroupSeed& spec : kSpecsTypes)
        specMap->set(QString::number(spec.id), specValue(categoryId, spec.id, variant));
    return specs;
}

struct DealerSeed {
    const char* name;
    const char* city;
    const char* address;
    const char* brands;
    const char* phone;
};

const DealerSeed kDealers[] = {
    {"QOR Beirut Showroom", "Beirut", "Corniche El Nahr, Building 12", "Velar, Kestrel, Aurion", "+961 1 400100"},
    {"QOR Jounieh", "Jounieh", "Main Highway, Exit 14", "Velar, Strada, Voltmoto", "+961 9 640200"},
    {"QOR Tripoli", "Tripoli", "Mina Road 3", "Kestrel, Hauler, Titanworks", "+961 6 430300"},
    {"QOR Saida Trucks & Buses", "Saida", "Eastern Boulevard 41", "Hauler, Titanworks, Metroline", "+961 7 720400"},
};

// buildDealers() counts to six over this table and treats index 5, Saturday, as the short day; a
// change of length or order must be made there too.
const char* const kOpeningDays[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

struct NewsSeed {
    const char* title;
    const char* text;
    int brandId;
    const char* brandName;
    int daysAgo;
};

// The brand ids are written by hand and must agree with those buildCategory() computes: Velar is
// 11 (category 1, first brand), Strada 21 and Hauler 31.
const NewsSeed kNews[] = {
    {"The new Velar Sprint arrives", "The Velar Sprint is now in our showrooms, with a 2.0 Sport version.", 11, "Velar",
     2},
    {"Kestrel K5 wins family car award", "Readers voted the K5 the family car of the year.", 12, "Kestrel", 9},
    {"Strada Adventure 800 test days", "Ride the Adventure 800 at our Jounieh showroom every Saturday.", 21, "Strada",
     16},
    {"Hauler H26 fleet offer", "Special fleet conditions on the H26 for orders of five trucks or more.", 31, "Hauler",
     25},
    {"Summer maintenance check", "A free 30-point check for every vehicle booked through the app this month.", 11,
     "Velar", 40},
    // The same campaign for another brand (the firm's tab shows it once), with characters that mean something in
    // HTML.
    {"Summer maintenance check", "Kestrel owners: a free check & wash <this month only>.", 12, "Kestrel", 41},
};

struct QuestionSeed {
    const char* text;
    int type;
};

const QuestionSeed kQuestions[] = {
    {"How do you rate the welcome at our showroom?", 1},
    {"How do you rate the explanations of our sales team?", 1},
    {"How do you rate the delivery of your vehicle?", 1},
    {"How do you rate the quality of the maintenance work?", 2},
    {"How do you rate the waiting time at the service centre?", 2},
    {"How do you rate the cleanliness of your vehicle after service?", 2},
};

// Row order gives the ids: the cars get 1 to 4 and 8, the bikes 5 to 7 and 9. The fourth row has
// no colour, mileage or price, the case of a vehicle with missing data.
const UsedSeed kUsedVehicles[] = {
    {"CARS", "Kestrel K3", "2019", "Silver", "45,000", "12,500", SamplePictures::Car},
    {"CARS", "Velar Tourer", "2018", "Ocean Blue", "78,200", "14,900", SamplePictures::Car},
    {"CARS", "Aurion Grand", "2020", "Midnight Black", "31,000", "21,300", SamplePictures::Car},
    {"CARS", "Velar Sprint", "2021", nullptr, nullptr, nullptr, SamplePictures::Car},
    {"BIKES", "Strada Street 250", "2020", "Ruby Red", "9,800", "3,200", SamplePictures::Bike},
    {"BIKES", "Voltmoto E-One", "2022", "Pearl White", "4,100", "4,750", SamplePictures::Bike},
    {"BIKES", "Strada Adventure 800", "2017", "Forest Green", "38,500", "6,900", SamplePictures::Bike},
    // Photos still to be taken: the lists show their placeholders.
    {"CARS", "Aurion City", "2016", "Sand Beige", "96,400", "8,700", SamplePictures::Car, 0},
    {"BIKES", "Strada Scout 125", "2019", "Matte Black", "12,300", "2,100", SamplePictures::Bike, 0},
};

struct ChargeSeed {
    int type;
    const char* name;
    int price;
};

const ChargeSeed kCharges[] = {
    {1, "Registration", 45000}, {2, "Extended warranty", 60000}, {2, "Insurance, one year", 85000}};

// The eight brand names of the category seeds plus Other, typed again here; a brand added to the
// seeds does not reach this drop-down by itself.
const char* const kVehicleBrands[] = {"Velar",  "Kestrel",    "Aurion",    "Strada", "Voltmoto",
                                      "Hauler", "Titanworks", "Metroline", "Other"};
// Paired by position with the codes set in the constructor: Truck goes with TRK and, in the next
// table, 11 to 20 HP with P20.
const char* const kVehicleTypeNames[] = {"Private car", "Motorcycle", "Truck", "Bus"};
const char* const kEnginePowerNames[] = {"Up to 10 HP", "11 to 20 HP", "21 to 30 HP", "Above 30 HP"};
const char* const kMechaniqueCodes[] = {"B", "G", "M", "N", "O", "T"};
// Brand plus model-type name in the spelling buildModelType() produces, but typed by hand: no id
// ties these rows to the tree.
const char* const kRentalCars[] = {"Velar Sprint 1.6 Comfort", "Kestrel K3 1.6 Comfort", "Aurion City 1.6 Comfort",
                                   "Kestrel K5 2.0 Sport"};

// One anonymous object per name: {"name": name}.
template <int N> QVariantList named(const char* const (&names)[N])
{
    // N comes from the array itself, so a table can grow without a count to adjust.
    QVariantList items;
    for (const char* name : names)
        items.append(plain({{QStringLiteral("name"), QString::fromLatin1(name)}}));
    return items;
}

} // namespace

SampleCatalogue::SampleCatalogue(QString imageBase)
    : m_imageBase(std::move(imageBase))
{
    // The codes must be set before build(), because buildMechanique() reads four entries of both
    // lists by index.
    m_vehicleTypes = {QStringLiteral("PRV"), QStringLiteral("MTC"), QStringLiteral("TRK"), QStringLiteral("BUS")};
    m_enginePowers = {QStringLiteral("P10"), QStringLiteral("P20"), QStringLiteral("P30"), QStringLiteral("P99")};
    build();
}

SampleCatalogue::~SampleCatalogue() = default;

// Keeps the number and passes it on to the live data object, so no rebuild is needed. The versions
// of the model types are separate and stay as they are.
void SampleCatalogue::setVersion(int version)
{
    m_version = version;
    m_allData->setVersion(version);
}

// Registers how to draw a picture and returns its address for the record, without drawing it. The
// closure runs later, from picture(), so it must own what it uses: the callers capture by value.
// Registering a name again replaces the drawer, but not a picture already drawn.
QString SampleCatalogue::addPicture(const QString& name, std::function<QByteArray()> draw)
{
    m_drawers.insert(name, std::move(draw));
    return url(name);
}

// Looks among the drawn pictures first, then draws and keeps the result, so the next request finds
// it ready. An unknown name gives an empty array and is not stored.
QByteArray SampleCatalogue::picture(const QString& name)
{
    if (const auto it = m_pictures.constFind(name); it != m_pictures.cend())
        return *it;
    const auto drawer = m_drawers.constFind(name);
    if (drawer == m_drawers.cend())
        return {};
    const QByteArray png = (*drawer)();
    m_pictures.insert(name, png);
    return png;
}

QList<int> SampleCatalogue::modelTypeIds() const
{
    return m_modelTypeOrder;
}

// Undoes the id made by detailColours(): 73 is model type 7 with index 2, and (7 + 2) % 6 = 3
// gives Midnight Black. Both methods must keep the same factor of ten, count of four and table
// offset.
QString SampleCatalogue::colourName(int colourId) const
{
    const int modelTypeId = colourId / 10;
    // A last digit of 0 gives index -1, and 5 to 9 give 4 or more. Both are refused below, as is a
    // model type that does not exist.
    const int index = colourId % 10 - 1;
    if (!m_modelTypes.contains(modelTypeId) || index < 0 || index >= 4)
        return {};
    return QString::fromLatin1(kColours[(modelTypeId + index) % int(std::size(kColours))].name);
}

// An exact match against the codes that buildMechanique() puts in the drop-down, so an offered
// code is an accepted one.
bool SampleCatalogue::isVehicleType(const QString& urlCode) const
{
    return m_vehicleTypes.contains(urlCode);
}

bool SampleCatalogue::isEnginePower(const QString& urlCode) const
{
    return m_enginePowers.contains(urlCode);
}

// An unknown id gives the version of a default seed rather than an error, so check the id first
// where the difference matters.
int SampleCatalogue::modelTypeVersion(int modelTypeId) const
{
    return m_modelTypes.value(modelTypeId).version;
}

void SampleCatalogue::setModelTypeVersion(int modelTypeId, int version)
{
    // Without this check operator[] would add an empty seed for an unknown id, and
    // modelTypeDetails() would then take it for a real model type.
    if (!m_modelTypes.contains(modelTypeId))
        return;
    // The seed carries the version to details that are not built yet; details already built are
    // updated as well, or the cached bean would go on showing the old number.
    m_modelTypes[modelTypeId].version = version;
    if (const auto details = m_details.value(modelTypeId))
        details->setVersion(version);
}

// Null when the id is unknown.
QSharedPointer<beans::ProductBean> SampleCatalogue::product(int productId) const
{
    return m_products.value(productId);
}

// Walks the model types in build order, so the products come out by brand, model and variant, Base
// before Premium. Cars give 3 brands x 2 models x 2 variants x 2 trims = 24 products. An unknown
// category gives an empty list.
runtime::amf::ListPtr SampleCatalogue::productsOfCategory(int categoryId) const
{
    QVariantList items;
    for (int id : m_modelTypeOrder) {
        const ModelTypeSeed& seed = m_modelTypes[id];
        if (seed.categoryId != categoryId)
            continue;
        for (int productId : seed.productIds)
            items.append(wrapRecord(m_products.value(productId)));
    }
    return list(items);
}

// A known kind gives the stored list itself, so a change made by the caller changes the catalogue.
// An unknown kind gives a new empty list, not null.
runtime::amf::ListPtr SampleCatalogue::usedVehicles(const QString& kind) const
{
    const auto found = m_usedVehicles.value(kind);
    return found ? found : list();
}

runtime::amf::ListPtr SampleCatalogue::news() const
{
    return m_allData->allNews();
}

void SampleCatalogue::build()
{
    // The bean must exist before the steps below, since buildInsurances() writes its three lists
    // straight into it. The used vehicles go into m_usedVehicles instead and are reached through
    // usedVehicles().
    m_allData.reset(new beans::AllDataBean);
    m_allData->setVersion(m_version);
    // This call also fills m_products, m_modelTypes and m_modelTypeOrder as it walks the tree; the
    // lookups by id rest on it.
    m_allData->setCategories(buildCategories());
    m_allData->setAccessoryGroups(list(groups(kAccessoryGroups, int(std::size(kAccessoryGroups)))));
    m_allData->setGalleryGroups(list(groups(kGalleryGroups, int(std::size(kGalleryGroups)))));
    m_allData->setAllSpecsType(list(groups(kSpecsTypes, int(std::size(kSpecsTypes)))));
    buildInsurances();
    m_allData->setShowroomsBean(list(buildDealers()));
    m_allData->setSocialMediaBrandBean(list(buildSocialLinks()));
    m_allData->setAppStoreInfo(list(buildAppStoreInfo()));
    m_allData->setMechaniqueDropDownBean(buildMechanique());
    m_allData->setAllMaintenanceBean(amf::ObjectPtr(new beans::AllMaintenanceBean));
    m_allData->setAllNews(list(buildNews()));
    m_allData->setRentalCars(list(named(kRentalCars)));
    m_allData->setQuestion(list(buildQuestions()));
    buildUsedVehicles();
}

// Insurers, regions, and the assistance number of every insurer in every region.
void SampleCatalogue::buildInsurances()
{
    const QVariantList insurers = groups(kInsurers, int(std::size(kInsurers)));
    const QVariantList regions = groups(kRegions, int(std::size(kRegions)));
    m_allData->setInsurances(list(insurers));

    QVariantList numbers;
    // Three insurers times five regions make 15 rows. For insurer 1 and region 2 the parts are 3,
    // then 5, 2 and 1, then 7, which reads 3 521 007. The last part, r * 3 + i, differs for every
    // pair as long as there are three insurers.
    for (int i = 0; i < insurers.size(); ++i) {
        for (int r = 0; r < regions.size(); ++r) {
            numbers.append(
                plain({{QStringLiteral("insuranceCompany"), insurers[i]},
                       {QStringLiteral("region"), regions[r]},
                       {QStringLiteral("number"),
                        QStringLiteral("+961 %1 %2%3%4 00%5").arg(r + 1).arg(4 + i).arg(r).arg(i).arg(r * 3 + i)}}));
        }
    }
    // Cedar has a second number in Beirut (a lookup with several answers); nobody has one in Keserwan.
    numbers.append(plain({{QStringLiteral("insuranceCompany"), insurers[0]},
                          {QStringLiteral("region"), regions[0]},
                          {QStringLiteral("number"), QStringLiteral("+961 1 400 900")}}));
    m_allData->setInsurancesNumbers(list(numbers));
    // The sixth region is added to a copy after the numbers are made, so the loops above do not
    // give it any.
    QVariantList allRegions = regions;
    allRegions.append(plain({{QStringLiteral("id"), 6}, {QStringLiteral("name"), QStringLiteral("Keserwan")}}));
    m_allData->setRegions(list(allRegions));
}

QVariantList SampleCatalogue::buildDealers()
{
    QVariantList showrooms;
    int dealerIndex = 0;
    for (const DealerSeed& dealer : kDealers) {
        const QString name = QString::fromUtf8(dealer.name);
        QVariantList hours;
        // Saturday, index 5, closes at 13:00 and the other five days at 18:00; Sunday has no row.
        for (int d = 0; d < 6; ++d) {
            hours.append(
                plain({{QStringLiteral("day"), QString::fromLatin1(kOpeningDays[d])},
                       {QStringLiteral("openingHours"), QStringLiteral("08:30")},
                       {QStringLiteral("closingHours"), d == 5 ? QStringLiteral("13:00") : QStringLiteral("18:00")}}));
        }
        // The map is registered under a number counted from 1 and drawn when asked for, while the
        // icon below is drawn now and travels in the record as bytes.
        const QString mapName = QStringLiteral("dealer-map-%1.png").arg(dealerIndex + 1);
        const QString city = QString::fromUtf8(dealer.city);
        showrooms.append(plain({
            {QStringLiteral("name"), name},
            {QStringLiteral("icon"),
             amf::wrap(bytes(SamplePictures::tile(SamplePictures::colourFor(dealerIndex + 3),
                                                  QStringLiteral("QOR\n") + city, {160, 120})))},
            {QStringLiteral("city"), city},
            {QStringLiteral("address"), QString::fromUtf8(dealer.address)},
            {QStringLiteral("brandsName"), QString::fromUtf8(dealer.brands)},
            {QStringLiteral("telephone"), QString::fromUtf8(dealer.phone)},
            {QStringLiteral("urlGoogleMap"), QStringLiteral("https://maps.example.com/?q=QOR+%1").arg(city)},
            {QStringLiteral("locationPic"), addPicture(mapName,
                                                       [name] {
                                                           return SamplePictures::map(name, {480, 280});
                                                       })},
            {QStringLiteral("expandedOpeningHours"), amf::wrap(list(hours))},
        }));
        ++dealerIndex;
    }
    return showrooms;
}

// Social links, one per brand (the bus brand has none).
QVariantList SampleCatalogue::buildSocialLinks()
{
    QVariantList social;
    for (const CategorySeed& category : categorySeeds()) {
        for (const BrandSeed& brand : category.brands) {
            const QString name = QString::fromUtf8(brand.name);
            // Category 4 is the buses. Their brand still gets a row, with null strings for both
            // links, so a reader must cope with a brand that has none.
            const bool hasLinks = category.id != 4;
            social.append(
                plain({{QStringLiteral("brandName"), name},
                       {QStringLiteral("facebookUrl"),
                        hasLinks ? QStringLiteral("https://www.facebook.com/%1Official").arg(name) : QString()},
                       {QStringLiteral("twitterUrl"),
                        hasLinks ? QStringLiteral("https://twitter.com/%1").arg(name) : QString()}}));
        }
    }
    return social;
}

QVariantList SampleCatalogue::buildAppStoreInfo()
{
    // The two rows differ in linkStore and fromnName alone; the other three values are shared.
    const auto store = [](const QString& link, const QString& from) {
        return plain({{QStringLiteral("linkStore"), link},
                      {QStringLiteral("fromnName"), from},
                      {QStringLiteral("name"), QStringLiteral("QOR")},
                      {QStringLiteral("caption"), QStringLiteral("The QOR app: cars, bikes, trucks and buses")},
                      {QStringLiteral("description"),
                       QStringLiteral("Browse the showroom, configure your vehicle and book your maintenance.")}});
    };
    return {store(QStringLiteral("https://play.example.com/store/apps/details?id=com.qor.app"),
                  QStringLiteral("QOR for Android")),
            store(QStringLiteral("https://apps.example.com/app/qor/id000000001"), QStringLiteral("QOR for iOS"))};
}

// The drop-downs of the technical-inspection screen.
amf::ObjectPtr SampleCatalogue::buildMechanique() const
{
    QSharedPointer<beans::MechaniqueDropDownBean> mechanique(new beans::MechaniqueDropDownBean);
    mechanique->setVehicleBrands(list(named(kVehicleBrands)));
    QVariantList types;
    QVariantList powers;
    // One index runs over the names and the codes, so the four tables need at least four entries
    // each, in matching order.
    for (int i = 0; i < 4; ++i) {
        types.append(plain({{QStringLiteral("name"), QString::fromLatin1(kVehicleTypeNames[i])},
                            {QStringLiteral("urlCode"), m_vehicleTypes[i]}}));
        powers.append(plain({{QStringLiteral("name"), QString::fromLatin1(kEnginePowerNames[i])},
                             {QStringLiteral("urlCode"), m_enginePowers[i]}}));
    }
    mechanique->setVehicleTypes(list(types));
    mechanique->setEnginePowers(list(powers));
    mechanique->setCodes(list(named(kMechaniqueCodes)));
    // The cast shares ownership with the local pointer, so the bean outlives this function.
    return qSharedPointerCast<QObject>(mechanique);
}

QVariantList SampleCatalogue::buildNews()
{
    QVariantList news;
    // Ids count from 1 in table order. They go into the names of both pictures and the article
    // link, and choose the tile colour.
    int newsId = 1;
    for (const NewsSeed& item : kNews) {
        const QString title = QString::fromUtf8(item.title);
        const QColor colour = SamplePictures::colourFor(newsId + 1);
        // Two drawers per article, with the same title and colour: a wide picture of 480 x 270 and
        // a square one of 200 x 200. They hold copies, as the loop's locals are gone by the time a
        // picture is asked for.
        const QString picture = addPicture(QStringLiteral("news-%1.png").arg(newsId), [title, colour] {
            return SamplePictures::tile(colour, title, {480, 270});
        });
        const QString fbPicture = addPicture(QStringLiteral("news-fb-%1.png").arg(newsId), [title, colour] {
            return SamplePictures::tile(colour, title, {200, 200});
        });
        // The date is counted back from the moment of building, so the first item is two days old
        // at each start and ages while the catalogue lives.
        news.append(plain({
            {QStringLiteral("name"), title},
            {QStringLiteral("description"), QString::fromUtf8(item.text)},
            {QStringLiteral("date"), QDateTime::currentDateTimeUtc().addDays(-item.daysAgo)},
            {QStringLiteral("picture"), picture},
            {QStringLiteral("link"), QStringLiteral("https://www.qor.example/news/%1").arg(newsId)},
            {QStringLiteral("brandId"), item.brandId},
            {QStringLiteral("brandName"), QString::fromUtf8(item.brandName)},
            {QStringLiteral("fbImageUrl"), fbPicture},
        }));
        ++newsId;
    }
    return news;
}

QVariantList SampleCatalogue::buildQuestions()
{
    QVariantList questions;
    // The running number serves as id, priority and name, so question 4 is Q4 with priority 4. The
    // answer is entered as an explicit null, which keeps the key present in the record.
    int questionId = 1;
    for (const QuestionSeed& q : kQuestions) {
        questions.append(plain({{QStringLiteral("id"), questionId},
                                {QStringLiteral("question"), QString::fromUtf8(q.text)},
                                {QStringLiteral("questionType"), q.type},
                                {QStringLiteral("priority"), questionId},
                                {QStringLiteral("name"), QStringLiteral("Q%1").arg(questionId)},
                                {QStringLiteral("answer"), amf::null()}}));
        ++questionId;
    }
    return questions;
}

void SampleCatalogue::buildUsedVehicles()
{
    // Ids run on across the kinds, so a car and a bike do not share one and the names of their
    // pictures stay distinct.
    int usedId = 1;
    for (const UsedSeed& seed : kUsedVehicles) {
        const QString kind = QString::fromLatin1(seed.kind);
        // The list must be put in first: operator[] on a missing kind would yield a null pointer,
        // and the append below would go through it.
        if (!m_usedVehicles.contains(kind))
            m_usedVehicles.insert(kind, list());
        m_usedVehicles[kind]->append(wrapRecord(buildUsedVehicle(seed, usedId)));
        ++usedId;
    }
}

QSharedPointer<beans::UsedVehicleBean> SampleCatalogue::buildUsedVehicle(const UsedSeed& seed, int usedId)
{
    QSharedPointer<beans::UsedVehicleBean> vehicle(new beans::UsedVehicleBean);
    vehicle->setId(usedId);
    vehicle->setCarDesc(QString::fromUtf8(seed.desc));
    vehicle->setYear(QString::fromLatin1(seed.year));
    // Null means not known: the setter is skipped and the bean keeps its initial value. The same
    // holds for mileage and price below.
    if (seed.colour)
        vehicle->setColor(QString::fromUtf8(seed.colour));
    vehicle->setCarOwner(QStringLiteral("QOR Certified"));
    // Vehicle 1 gets B 207331 and vehicle 9 gets B 265979; the fixed step keeps the plates
    // distinct.
    vehicle->setPlateNo(QStringLiteral("B %1").arg(200000 + usedId * 7331));
    if (seed.mileage)
        vehicle->setMileage(QString::fromLatin1(seed.mileage));
    vehicle->setUnit(QStringLiteral("km"));
    if (seed.price)
        vehicle->setPrice(QString::fromLatin1(seed.price));
    vehicle->setRegWMortage(QStringLiteral("No"));
    vehicle->setCarLocation(QStringLiteral("QOR Beirut Showroom"));
    vehicle->setNotes(QStringLiteral("Full service history."));
    vehicle->setReservation(QStringLiteral("Available"));
    vehicle->setOffrNumber(9000 + usedId);
    vehicle->setRectColor(QStringLiteral("#2980b9"));
    QVariantList photos;
    // Vehicle 1 gets used-1-1.png to used-1-3.png, drawn with 0, 45 and 90 as the last argument. A
    // photo count of 0 skips the loop, and the vehicle then has an empty list.
    for (int p = 0; p < seed.photos; ++p) {
        QSharedPointer<beans::PhotoBean> photo(new beans::PhotoBean);
        const QString caption = QStringLiteral("%1 %2").arg(vehicle->carDesc(), vehicle->year());
        const QColor colour = SamplePictures::colourFor(usedId + p);
        // A member of seed cannot be captured by name, so the shape is copied to a local first.
        const auto shape = seed.shape;
        photo->setIconUrl(
            addPicture(QStringLiteral("used-%1-%2.png").arg(usedId).arg(p + 1), [shape, colour, caption, p] {
                return SamplePictures::vehicle(shape, colour, {480, 300}, caption, p * 45);
            }));
        photo->setExtension(QStringLiteral("png"));
        photos.append(wrapRecord(photo));
    }
    vehicle->setPhotos(list(photos));
    return vehicle;
}

runtime::amf::ListPtr SampleCatalogue::buildCategories()
{
    QVariantList categories;
    // The tree is built depth first from here: 4 categories, 8 brands, 16 models, 32 model types
    // and 64 products. Ids are given during the walk, so moving a seed row renumbers the models
    // and model types that follow it.
    for (const CategorySeed& category : categorySeeds())
        categories.append(wrapRecord(buildCategory(category)));
    return list(categories);
}

QSharedPointer<beans::CategoryBean> SampleCatalogue::buildCategory(const CategorySeed& category)
{
    const QString categoryName = QString::fromLatin1(category.name);
    QSharedPointer<beans::CategoryBean> node(new beans::CategoryBean);
    node->setId(category.id);
    node->setName(categoryName);
    node->setCategoryId(category.id);
    node->setCategoryName(categoryName);
    node->setDescription(QStringLiteral("QOR %1").arg(categoryName.toLower()));
    const QColor colour = SamplePictures::colourFor(category.id);
    // Both icons are drawn here and stored as bytes; darker(140) divides the brightness by 1.4 to
    // mark the selected one.
    node->setIcon(bytes(SamplePictures::vehicle(category.shape, colour, {240, 160}, categoryName)));
    node->setSelectedIcon(bytes(SamplePictures::vehicle(category.shape, colour.darker(140), {240, 160}, categoryName)));

    QVariantList brands;
    int brandIndex = 0;
    // The index goes up before use, so the brands of category 1 are 11, 12 and 13. An eleventh
    // brand there would get 21, the id of the first brand in category 2.
    for (const BrandSeed& brandSeed : category.brands)
        brands.append(wrapRecord(buildBrand(category, brandSeed, category.id * 10 + ++brandIndex)));
    node->setChildren(list(brands));
    return node;
}

QSharedPointer<beans::ItemBean> SampleCatalogue::buildBrand(const CategorySeed& category, const BrandSeed& brandSeed,
                                                            int brandId)
{
    const QString categoryName = QString::fromLatin1(category.name);
    const QString brandName = QString::fromUtf8(brandSeed.name);
    QSharedPointer<beans::ItemBean> brand(new beans::ItemBean);
    brand->setId(brandId);
    brand->setName(brandName);
    brand->setParentName(categoryName);
    brand->setCategoryId(category.id);
    brand->setCategoryName(categoryName);
    brand->setDescription(QStringLiteral("%1 %2").arg(brandName, categoryName.toLower()));
    brand->setIcon(bytes(SamplePictures::tile(SamplePictures::colourFor(brandId), brandName, {200, 100})));

    QVariantList models;
    for (const char* modelSeed : brandSeed.models)
        models.append(wrapRecord(buildModel(category, brandName, QString::fromUtf8(modelSeed))));
    brand->setChildren(list(models));
    return brand;
}

QSharedPointer<beans::ItemBean> SampleCatalogue::buildModel(const CategorySeed& category, const QString& brandName,
                                                            const QString& modelName)
{
    const QString categoryName = QString::fromLatin1(category.name);
    // Counted over the whole catalogue and not per brand, so the id alone is enough to make the
    // picture name unique among the models.
    const int modelId = ++m_lastModelId;
    QSharedPointer<beans::ItemBean> model(new beans::ItemBean);
    model->setId(modelId);
    model->setName(modelName);
    model->setParentName(brandName);
    model->setCategoryId(category.id);
    model->setCategoryName(categoryName);
    model->setDescription(QStringLiteral("The %1 %2").arg(brandName, modelName));
    // The closure copies what it uses. Taking the shape out first keeps it from copying the whole
    // category seed.
    const auto shape = category.shape;
    const QColor modelColour = SamplePictures::colourFor(modelId);
    const QString caption = brandName + QLatin1Char(' ') + modelName;
    model->setIconUrl(addPicture(QStringLiteral("model-%1.png").arg(modelId), [=] {
        return SamplePictures::vehicle(shape, modelColour, {320, 200}, caption);
    }));

    QVariantList modelTypes;
    // The number is an index into the category's two variant names, and buildProducts() later uses
    // it to raise the price and the specifications.
    for (int variant = 0; variant < 2; ++variant)
        modelTypes.append(wrapRecord(buildModelType(category, brandName, modelName, variant)));
    model->setChildren(list(modelTypes));
    return model;
}

QSharedPointer<beans::ModelTypeBean> SampleCatalogue::buildModelType(const CategorySeed& category,
                                                                     const QString& brandName, const QString& modelName,
                                                                     int variant)
{
    ModelTypeSeed seed;
    seed.id = ++m_lastModelTypeId;
    seed.name = modelName + QLatin1Char(' ') + QString::fromUtf8(category.variants[variant]);
    seed.modelName = modelName;
    seed.brandName = brandName;
    seed.categoryId = category.id;
    seed.categoryName = QString::fromLatin1(category.name);
    seed.shape = category.shape;
    seed.colourIndex = seed.id;
    // This must come before the insert below: it fills seed.productIds, and the map keeps a copy,
    // so ids added later would be missing in productsOfCategory() and addProducts().
    buildProducts(seed, variant);
    m_modelTypes.insert(seed.id, seed);
    m_modelTypeOrder.append(seed.id);

    QSharedPointer<beans::ModelTypeBean> modelType(new beans::ModelTypeBean);
    modelType->setId(seed.id);
    modelType->setName(seed.name);
    modelType->setParentName(modelName);
    modelType->setCategoryId(category.id);
    modelType->setCategoryName(seed.categoryName);
    modelType->setDescription(
        QStringLiteral("%1 %2: %3").arg(brandName, seed.name, QStringLiteral("comfort, safety and style.")));
    const auto shape = seed.shape;
    const QColor typeColour = SamplePictures::colourFor(seed.id);
    const QString typeCaption = brandName + QLatin1Char(' ') + seed.name;
    modelType->setIconUrl(addPicture(QStringLiteral("modeltype-%1.png").arg(seed.id), [=] {
        return SamplePictures::vehicle(shape, typeColour, {320, 200}, typeCaption);
    }));
    // The node carries the accessories of its details too: the model-type page lists them from the node.
    if (!seed.productIds.isEmpty()) {
        // Taken from the first product, the Base one, as addProducts() does for the details, so
        // node and details show the same accessory ids. The Premium product has the same
        // accessories under other ids.
        if (const auto first = m_products.value(seed.productIds.constFirst()); first && first->accessories())
            modelType->setAccessories(list(first->accessories()->source()));
    }
    return modelType;
}

void SampleCatalogue::buildProducts(ModelTypeSeed& seed, int variant)
{
    // The seed holds the category's id and not its row, so the row is looked up again for the base
    // price. The id was copied from one of these rows, so the search finds it; a seed with another
    // id would leave the pointer null.
    const CategorySeed* category = nullptr;
    for (const CategorySeed& c : categorySeeds()) {
        if (c.id == seed.categoryId)
            category = &c;
    }
    for (int trim = 0; trim < 2; ++trim) {
        // Model type 7 gets the products 71 and 72. The colour ids of detailColours() use the same
        // range, 71 to 74, so a bare number does not tell a product from a colour.
        const int productId = seed.id * 10 + trim + 1;
        QSharedPointer<beans::ProductBean> product(new beans::ProductBean);
        product->setId(productId);
        product->setName(seed.name + (trim ? QStringLiteral(" Premium") : QStringLiteral(" Base")));
        product->setParentName(seed.name);
        product->setModelName(seed.modelName);
        product->setCategoryId(seed.categoryId);
        product->setCategoryName(seed.categoryName);
        product->setDescription(QStringLiteral("%1 %2").arg(seed.brandName, product->name()));
        // Base is 2024 and Premium 2025, the two years that modelTypeDetails() lists; change them
        // together.
        product->setMakeYear(2024 + trim);
        // The second variant adds a fifth of the base price and the Premium trim a tenth. A car
        // with both costs 2450000 + 490000 + 245000 = 3185000.
        const int price = category->basePrice + variant * category->basePrice / 5 + trim * category->basePrice / 10;
        product->setStartingPriceAmount(price);
        // The total is 150000 above the price, except for a Premium bus, which carries 0.
        product->setTotalStartingPriceAmount(seed.categoryId == 4 && trim == 1 ? 0 : price + 150000);
        product->setNote(QStringLiteral("Prices include VAT."));
        product->setProductItems(list());
        product->setModelTypeHasColors(list());
        // Variant and trim are added into one step, so the Base of the second variant and the
        // Premium of the first have the same specifications.
        product->setSpecificationMap(specifications(seed.categoryId, variant + trim));

        const auto shape = seed.shape;
        const QColor colour = SamplePictures::colourFor(seed.colourIndex + trim);
        const QString caption = product->name();
        product->setIconUrl(addPicture(QStringLiteral("product-%1.png").arg(productId), [=] {
            return SamplePictures::vehicle(shape, colour, {320, 200}, caption);
        }));
        product->setAccessories(list(buildAccessories()));
        product->setCharges(list(buildCharges()));

        // The product is stored for product(), and its id is noted in the caller's seed, Base
        // first. That order decides whose accessories stand for the model type.
        m_products.insert(productId, product);
        seed.productIds.append(productId);
    }
}

QVariantList SampleCatalogue::buildAccessories()
{
    QVariantList accessories;
    for (const AccessorySeed& a : kAccessories) {
        QSharedPointer<beans::AccessoryBean> accessory(new beans::AccessoryBean);
        // The ids run on over the products, so the roof rails of two products are separate records
        // with separate picture names.
        const int id = m_nextAccessoryId++;
        accessory->setId(id);
        // The group number also serves as type id and priority, so the accessories of one group
        // share all three.
        accessory->setGroupId(a.groupId);
        accessory->setTypeId(a.groupId);
        accessory->setTypeName(QString::fromLatin1(a.typeName));
        accessory->setItemName(QString::fromLatin1(a.itemName));
        accessory->setPrice(a.price);
        accessory->setPriority(a.groupId);
        const QString itemName = QString::fromLatin1(a.itemName);
        const QColor tileColour = SamplePictures::colourFor(a.groupId + 4);
        accessory->setIcon(addPicture(QStringLiteral("accessory-%1.png").arg(id), [=] {
            return SamplePictures::tile(tileColour, itemName, {240, 160});
        }));
        accessories.append(wrapRecord(accessory));
    }
    return accessories;
}

QVariantList SampleCatalogue::buildCharges()
{
    QVariantList charges;
    // The priority starts again at 1 for each product and follows the table, while the charge ids
    // run on.
    int priority = 0;
    for (const ChargeSeed& c : kCharges) {
        QSharedPointer<beans::ChargeBean> charge(new beans::ChargeBean);
        charge->setId(m_nextChargeId++);
        charge->setChargeTypeId(c.type);
        charge->setChargeName(QString::fromLatin1(c.name));
        charge->setPrice(c.price);
        charge->setPriority(++priority);
        charges.append(wrapRecord(charge));
    }
    return charges;
}

QSharedPointer<beans::ModelTypeBean> SampleCatalogue::modelTypeDetails(int modelTypeId)
{
    // Later calls return the same object. The first one is costly: it draws 36 pictures for a car
    // or bus and 24 for a bike or truck, which have no interior frames.
    if (const auto found = m_details.value(modelTypeId))
        return found;
    // Checked before operator[], which would add an empty seed for an unknown id. The caller gets
    // null instead.
    if (!m_modelTypes.contains(modelTypeId))
        return {};
    const ModelTypeSeed& seed = m_modelTypes[modelTypeId];
    const QString caption = seed.brandName + QLatin1Char(' ') + seed.name;
    const QColor colour = SamplePictures::colourFor(seed.id);

    QSharedPointer<beans::ModelTypeBean> details(new beans::ModelTypeBean);
    details->setId(seed.id);
    details->setName(seed.name);
    details->setParentName(seed.modelName);
    details->setCategoryId(seed.categoryId);
    details->setCategoryName(seed.categoryName);
    details->setDescription(QStringLiteral("%1: comfort, safety and style.").arg(caption));
    details->setVersion(seed.version);
    // No new drawer is needed: buildModelType() has registered this name for the same vehicle, so
    // the address is enough.
    details->setIconUrl(url(QStringLiteral("modeltype-%1.png").arg(seed.id)));
    details->setIconModelType(bytes(SamplePictures::vehicle(seed.shape, colour, {480, 300}, caption)));
    const auto shape = seed.shape;
    details->setFbImageUrl(addPicture(QStringLiteral("modeltype-fb-%1.png").arg(seed.id), [=] {
        return SamplePictures::vehicle(shape, colour, {200, 200}, caption);
    }));
    details->setModelHasColors(list(detailColours(seed, caption)));
    details->setModelHasMakeYears(list({plain({{QStringLiteral("name"), QStringLiteral("2024")}}),
                                        plain({{QStringLiteral("name"), QStringLiteral("2025")}})}));
    details->setVideos(list(detailVideos(seed, caption, colour)));
    details->setModelTypeHasGalleryTypes(list(detailGallery(seed, caption)));
    addTurntable(*details, seed, colour);
    addProducts(*details, seed);
    m_details.insert(modelTypeId, details);
    return details;
}

void SampleCatalogue::addProducts(beans::ModelTypeBean& details, const ModelTypeSeed& seed) const
{
    QVariantList products;
    QVariantList accessories;
    for (int productId : seed.productIds) {
        const auto product = m_products.value(productId);
        products.append(wrapRecord(product));
        // The first product with accessories supplies the list. The next product holds the same
        // six items under other ids, which would show up as duplicates.
        if (accessories.isEmpty() && product->accessories())
            accessories = product->accessories()->source();
    }
    details.setChildren(list(products));
    details.setAccessories(list(accessories));
}

// The four colours of a model type, each with its picture.
QVariantList SampleCatalogue::detailColours(const ModelTypeSeed& seed, const QString& caption)
{
    QVariantList colours;
    for (int k = 0; k < 4; ++k) {
        // Model type 7 starts at 7 % 6 = 1 and shows Ocean Blue, Forest Green, Midnight Black and
        // Pearl White as ids 71 to 74. Type 5 starts at Sunset Orange and wraps round to Ruby Red.
        const ColourSeed& c = kColours[(seed.id + k) % int(std::size(kColours))];
        colours.append(plain(
            {{QStringLiteral("id"), seed.id * 10 + k + 1},
             {QStringLiteral("name"), QString::fromLatin1(c.name)},
             {QStringLiteral("code"), int(c.rgb)},
             {QStringLiteral("image"),
              amf::wrap(bytes(SamplePictures::vehicle(seed.shape, QColor::fromRgb(c.rgb), {480, 300}, caption)))}}));
    }
    return colours;
}

QVariantList SampleCatalogue::detailVideos(const ModelTypeSeed& seed, const QString& caption, const QColor& colour)
{
    QVariantList videos;
    // The first video has a still picture and the second an explicit null, so a reader must handle
    // both.
    for (int v = 1; v <= 2; ++v) {
        videos.append(plain(
            {{QStringLiteral("name"), QStringLiteral("%1 %2").arg(caption, v == 1 ? QStringLiteral("walk-around")
                                                                                  : QStringLiteral("test drive"))},
             {QStringLiteral("image"),
              v == 1 ? amf::wrap(bytes(SamplePictures::vehicle(seed.shape, colour, {320, 180}, caption, 20)))
                     : amf::null()},
             {QStringLiteral("videoUrl"),
              QStringLiteral("https://videos.qor.example/%1-%2.mp4").arg(seed.id).arg(v)}}));
    }
    return videos;
}

// Two pictures per gallery group ("All" is not a group of its own).
QVariantList SampleCatalogue::detailGallery(const ModelTypeSeed& seed, const QString& caption)
{
    QVariantList gallery;
    for (const GroupSeed& group : kGalleryGroups) {
        if (group.id == 0)
            continue;
        // Both entries carry the group's id and not one of their own, so each id appears twice.
        // The exterior pictures are vehicles at 0 and 30 in neighbouring colours; the other groups
        // get tiles numbered 1 and 2.
        for (int g = 0; g < 2; ++g) {
            const QByteArray picture =
                group.id == 1 ? SamplePictures::vehicle(seed.shape, SamplePictures::colourFor(seed.id + g), {480, 300},
                                                        caption, g * 30)
                              : SamplePictures::tile(
                                    SamplePictures::colourFor(group.id + g * 2),
                                    QStringLiteral("%1 %2 %3").arg(caption, QString::fromLatin1(group.name)).arg(g + 1),
                                    {480, 300});
            gallery.append(plain({{QStringLiteral("id"), group.id},
                                  {QStringLiteral("name"), QString::fromLatin1(group.name)},
                                  {QStringLiteral("image"), amf::wrap(bytes(picture))}}));
        }
    }
    return gallery;
}

// The twelve frames of the 360-degree views, outside and (but for bikes and trucks) inside.
void SampleCatalogue::addTurntable(beans::ModelTypeBean& details, const ModelTypeSeed& seed, const QColor& colour)
{
    QVariantList exterior;
    QVariantList interior;
    // Twelve steps of 30 degrees cover 0 to 330; a thirteenth frame would be 360 and repeat the
    // first.
    for (int frame = 0; frame < 12; ++frame) {
        exterior.append(amf::wrap(bytes(SamplePictures::vehicle(seed.shape, colour, {480, 300}, {}, frame * 30))));
        // Categories 2 and 3 are the bikes and trucks. Their interior list is still set below, but
        // empty.
        if (seed.categoryId != 2 && seed.categoryId != 3) {
            interior.append(amf::wrap(bytes(SamplePictures::tile(
                colour.darker(200), QStringLiteral("Interior %1\u00b0").arg(frame * 30), {480, 300}))));
        }
    }
    details.setExteriorImages(list(exterior));
    details.setInteriorImages(list(interior));
}

} // namespace qor::server
