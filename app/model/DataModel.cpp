/*
 * Holds the app's shared data (catalogue, customer, vehicles, news, push registration) and moves
 * it between the server, the file cache and the screens. At start the stored catalogue is shown at
 * once, and a version request decides whether to offer a new download; model types follow the same
 * pattern, one request object per opening. Server answers come back through ResultHandlers bound
 * to the member functions here, which check the type of the answer, then update fields and cache
 * files. Setters signal only real changes, so bound views follow without extra calls.
 */
#include "app/model/DataModel.h"

#include "app/beans/AllDataBean.h"
#include "app/beans/BeanClasses.h"
#include "app/beans/CustomerVehiclesBean.h"
#include "app/beans/ServiceNames.h"
#include "app/pushNotification/AndroidPushNotification.h"
#include "app/pushNotification/IosPushNotification.h"
#include "framework/datastorage/DataManager.h"
#include "framework/datastorage/DataStorage.h"
#include "framework/model/ServicesModel.h"
#include "framework/utils/CacheManager.h"
#include "framework/views/AbstractView.h"
#include "framework/views/ApplicationManager.h"
#include "framework/views/Partial.h"

#include "BuildSettings.h"

#include <cmath>
#include <limits>
#include <optional>

namespace qor::model {

namespace {

using qor::beans::AllDataBean;
using qor::beans::CustomerDataBean;
using qor::beans::ModelTypeBean;
using qor::pushNotification::AndroidPushNotification;
using runtime::amf::ListPtr;
using runtime::amf::ObjectPtr;
using velmora::datastorage::DataManager;
using velmora::datastorage::DataStorage;
using velmora::model::FaultHandler;
using velmora::model::ResultHandler;
using velmora::model::ServicesModel;
using velmora::views::ApplicationManager;
using velmora::views::partial;

namespace services = qor::beans::services;
using services::kGetCustomerOnlineApp;
using services::kQorService;
using services::kUserService;

// Group name under which loaded news sits in the CacheManager; it is cleared whenever a new news
// list arrives.
const QString kNewsGroup = QStringLiteral("_News");
const QString kAmfPath = QStringLiteral("amf/");

// The owner of the single DataModel. instance() fills it and resetForTesting() empties it, so the
// model can be built again within one run.
std::unique_ptr<DataModel>& holder()
{
    static std::unique_ptr<DataModel> model;
    return model;
}

QString& endpointOverride()
{
    static QString endpoint;
    return endpoint;
}

DataManager& files()
{
    return DataManager::instance();
}

QVariant readCache(const QString& path)
{
    return files().readData(DataStorage::fileCache(), path);
}

// The vehicle records of "customerListVehicles"; null when the file is missing, does not decode or holds no list.
ListPtr readVehicles()
{
    const ListPtr stored = runtime::amf::listOf(readCache(DataModel::CustomerVehiclesFile));
    if (!stored)
        return {};
    // A fresh list is made on each call, with entries of any other class left out. One bad entry
    // therefore costs only itself, not the whole list.
    auto vehicles = runtime::collections::ObservableList::create();
    for (const QVariant& item : stored->source()) {
        if (runtime::amf::recordOf<qor::beans::CustomerVehiclesBean>(item))
            vehicles->append(item);
    }
    return vehicles;
}

// For writes whose result nobody uses; saveCustomerVehicles calls writeData itself because it
// hands the result to its caller.
void writeCache(const QString& path, const QVariant& value)
{
    files().writeData(DataStorage::fileCache(), path, value);
}

void deleteCache(const QString& folder)
{
    files().deleteData(DataStorage::fileCache(), folder);
}

// Texts with null and "" kept apart.
bool sameText(const QString& a, const QString& b)
{
    // QString's == treats null and "" as equal, so the null state is compared as well. Push
    // consent depends on the difference: null means nothing was stored.
    return a.isNull() == b.isNull() && a == b;
}

// A text read from a cache file; null for a missing file or another kind of value.
QString textOf(const QVariant& value)
{
    // The type is checked first because toString() would also turn a stored number into text.
    return value.metaType() == QMetaType::fromType<QString>() ? value.toString() : QString();
}

// An integer answer of the server (an AMF integer, or a whole double); none for anything else.
std::optional<qint64> integerOf(const QVariant& value)
{
    // 7 and 7.0 both give 7; 7.5, NaN, a text or a bool give none, and callers then treat the
    // version as unknown.
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return value.toLongLong();
    case QMetaType::Double: {
        const double number = value.toDouble();
        if (std::isfinite(number) && number == std::trunc(number))
            return qint64(number);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// An id as the server takes it: cut to an integer, sent as an AMF integer whenever it fits.
qint64 idOf(double value)
{
    // Cuts towards zero: 12.9 becomes 12 and -3.7 becomes -3. NaN and infinity become 0.
    return std::isfinite(value) ? qint64(std::trunc(value)) : 0;
}

QVariant idArgument(qint64 id)
{
    // An id such as 3000000000 lies outside the int range and travels as a double.
    if (id >= std::numeric_limits<int>::min() && id <= std::numeric_limits<int>::max())
        return int(id);
    return double(id);
}

// Binds each call to the current endpoint address and the one service name. A caller with no fault
// treatment of its own passes {} as the fault handler.
void callQorService(const QString& operation, const FaultHandler& fault, const ResultHandler& result,
                    const QVariantList& arguments = {})
{
    ServicesModel::instance().callService(DataModel::endpointAddress(), kQorService, operation, fault, result,
                                          arguments);
}

// Without a customer the login has not happened: the next attempt must reach the server again.
void logLoginChannelOut()
{
    ServicesModel::instance().logout();
}

// The customer lookup's fault handler: a fault ends the lookup without a customer, so the login channel goes out;
// then the common fault policy runs, and its retry comes back here on another fault.
FaultHandler customerLookupFault(QObject* context, const QVariantList& arguments)
{
    return FaultHandler(
        context, [context, arguments](const velmora::model::Fault& fault, const ResultHandler& resultHandler) {
            // Comes before the fault policy, because the policy may send the call again and that
            // attempt must start logged out.
            logLoginChannelOut();
            // A new handler with the same context and arguments goes along, so each further fault
            // is treated in the same way, however often the call is repeated.
            ServicesModel::instance().applyFaultPolicy(DataModel::endpointAddress(), kQorService, kGetCustomerOnlineApp,
                                                       customerLookupFault(context, arguments), resultHandler,
                                                       arguments, fault);
        });
}

} // namespace

// One model-type request of a screen: the ids it was made with, the copy read from the file for it, and the
// screen's callback.
struct DataModel::ModelTypeRequest {
    // The request is shared by the pop-ups and server answers that follow it, so each step sees
    // the ids and stored copy of its own screen, even when several screens load at once.
    qint64 modelTypeId = 0;
    qint64 categoryId = 0;
    ModelTypePtr stored;
    ModelTypeHandler callback;

    bool isAlive() const { return callback.isAlive(); }
    void deliver(const ModelTypePtr& details) const { callback(details); }
};

// Builds the model on first use. The holder is still empty while the constructor runs, so nothing
// called from the constructor may call instance().
DataModel& DataModel::instance()
{
    auto& model = holder();
    if (!model)
        model.reset(new DataModel());
    return *model;
}

DataModel::DataModel(QObject* parent)
    : QObject(parent)
{
    // The order counts: the bean classes are registered and the storage is set up before the cache
    // files are read and decoded below.
    qor::beans::registerClasses();
    ServicesModel::instance().initializeLoginService(endpoint(), kUserService);
    DataStorage::init();
    // Both fields are assigned directly, without the setters, so no change signal goes out during
    // construction. Either stays null when its file gives no usable value.
    m_customer = runtime::amf::recordOf<CustomerDataBean>(readCache(CustomerFile));
    m_customerVehicles = readVehicles();
}

DataModel::~DataModel() = default;

QString DataModel::baseEndpoint()
{
    const QString& override = endpointOverride();
    // The override may be given with or without the "amf/" ending, since endpointAddress() adds
    // it: "base/amf/" is cut to "base/" and becomes "base/amf/" again. An override without that
    // ending is taken as it is and needs its own closing slash, or "base" would become "baseamf/".
    if (!override.isEmpty())
        return override.endsWith(kAmfPath) ? override.chopped(kAmfPath.size()) : override;
    return QStringLiteral("http://%1:8080/QorServer/messagebroker/").arg(QString::fromUtf8(buildsettings::serverHost));
}

QString DataModel::endpointAddress()
{
    return baseEndpoint() + kAmfPath;
}

// ---- the catalogue and its lists

ObjectPtr DataModel::dataList() const
{
    return m_dataList;
}

// Takes a catalogue and spreads its parts over the single lists. Null, an object of another class
// and the catalogue already held are ignored, so this call cannot clear the data. Since the same
// object counts as no change, editing the held catalogue and passing it again updates none of the
// lists.
void DataModel::setDataList(const ObjectPtr& value)
{
    const auto catalogue = qSharedPointerObjectCast<AllDataBean>(value);
    if (!catalogue || catalogue == m_dataList)
        return;
    // Set before the parts, so a slot on a part's signal already finds the new catalogue in
    // dataList(). The lists further down still hold their old values at that moment;
    // dataListChanged comes last, when all of them match.
    m_dataList = catalogue;
    setGalleryGroupsList(catalogue->galleryGroups());
    setSpecsType(catalogue->allSpecsType());
    setCategories(catalogue->categories());
    setShowrooms(catalogue->showroomsBean());
    setAccessoryGroupsList(catalogue->accessoryGroups());
    setInsurancesList(catalogue->insurances());
    setRegionsList(catalogue->regions());
    setMechaniqueList(catalogue->mechaniqueDropDownBean());
    setSocialMediaBrandList(catalogue->socialMediaBrandBean());
    setAppStoreInfo(catalogue->appStoreInfo());
    setNews(catalogue->allNews());
    setInsurancesNumbers(catalogue->insurancesNumbers());
    setRentalCars(catalogue->rentalCars());
    setQuestion(catalogue->question());
    emit dataListChanged();
}

// Shared tail of the setters: compare, store, signal. Lists and records are compared as pointers,
// so another list with equal content signals, while the same list with changed content does not.
template <class T> void DataModel::assignList(T& field, const T& value, void (DataModel::*changed)())
{
    if (field == value)
        return;
    field = value;
    emit(this->*changed)();
}

void DataModel::setSpecsType(const ListPtr& value)
{
    assignList(m_specsType, value, &DataModel::specsTypeChanged);
}

void DataModel::setInsurancesNumbers(const ListPtr& value)
{
    assignList(m_insurancesNumbers, value, &DataModel::insurancesNumbersChanged);
}

void DataModel::setNews(const ListPtr& value)
{
    assignList(m_news, value, &DataModel::newsChanged);
}

void DataModel::setCategories(const ListPtr& value)
{
    assignList(m_categories, value, &DataModel::categoriesChanged);
}

void DataModel::setShowrooms(const ListPtr& value)
{
    assignList(m_showrooms, value, &DataModel::showroomsChanged);
}

void DataModel::setAccessoryGroupsList(const ListPtr& value)
{
    assignList(m_accessoryGroupsList, value, &DataModel::accessoryGroupsListChanged);
}

void DataModel::setGalleryGroupsList(const ListPtr& value)
{
    assignList(m_galleryGroupsList, value, &DataModel::galleryGroupsListChanged);
}

void DataModel::setInsurancesList(const ListPtr& value)
{
    assignList(m_insurancesList, value, &DataModel::insurancesListChanged);
}

void DataModel::setRegionsList(const ListPtr& value)
{
    assignList(m_regionsList, value, &DataModel::regionsListChanged);
}

void DataModel::setRentalCars(const ListPtr& value)
{
    assignList(m_rentalCars, value, &DataModel::rentalCarsChanged);
}

void DataModel::setQuestion(const ListPtr& value)
{
    assignList(m_question, value, &DataModel::questionChanged);
}

void DataModel::setMechaniqueList(const ObjectPtr& value)
{
    assignList(m_mechaniqueList, value, &DataModel::mechaniqueListChanged);
}

void DataModel::setSocialMediaBrandList(const ListPtr& value)
{
    assignList(m_socialMediaBrandList, value, &DataModel::socialMediaBrandListChanged);
}

void DataModel::setAppStoreInfo(const ListPtr& value)
{
    assignList(m_appStoreInfo, value, &DataModel::appStoreInfoChanged);
}

// ---- the customer

void DataModel::setCustomer(const CustomerPtr& value)
{
    assignList(m_customer, value, &DataModel::customerChanged);
}

// An object that is no CustomerDataBean casts to null and so clears the held customer, unlike
// setDataList, which ignores a wrong class.
void DataModel::setCustomerObject(const ObjectPtr& value)
{
    setCustomer(qSharedPointerObjectCast<CustomerDataBean>(value));
}

void DataModel::setCustomerVehicles(const ListPtr& value)
{
    assignList(m_customerVehicles, value, &DataModel::customerVehiclesChanged);
}

// readVehicles makes a new list each time, so this signals even when the file's content has not
// changed; only null after null stays silent.
void DataModel::reloadCustomerVehicles()
{
    setCustomerVehicles(readVehicles());
}

velmora::datastorage::StorageResult DataModel::saveCustomerVehicles()
{
    // A null list is saved as an empty one, so the next read gives an empty list in place of null.
    const ListPtr list = m_customerVehicles ? m_customerVehicles : runtime::collections::ObservableList::create();
    return files().writeData(DataStorage::fileCache(), CustomerVehiclesFile, runtime::amf::wrap(list));
}

// ---- push registration

AndroidPushNotification* DataModel::androidNotification() const
{
    return m_androidNotification.get();
}

// Takes ownership and destroys the object held before; null just drops it. Pointers from
// androidNotification() are invalid after that.
void DataModel::setAndroidNotification(std::unique_ptr<AndroidPushNotification> notification)
{
    m_androidNotification = std::move(notification);
}

qor::pushNotification::IosPushNotification* DataModel::iosPush() const
{
    return m_iosPush.get();
}

void DataModel::setIosPush(std::unique_ptr<qor::pushNotification::IosPushNotification> push)
{
    m_iosPush = std::move(push);
}

// A missing or non-text file gives a null id, which replaces the id held so far.
void DataModel::readDeviceId()
{
    const QString id = textOf(readCache(RegistrationIdFile));
    if (sameText(m_deviceID, id))
        return;
    m_deviceID = id;
    emit deviceIDChanged();
}

// Registers unless the user has refused. The device id is read first because the registration
// object is built with it.
void DataModel::registerForPushNotification()
{
    readDeviceId();
    const QString stored = textOf(readCache(PushConsentFile));
    if (!sameText(m_isUserHasAllowedPushNotification, stored)) {
        m_isUserHasAllowedPushNotification = stored;
        emit isUserHasAllowedPushNotificationChanged();
    }
    // Nothing stored (null) counts as consent, as does "yes". Any other text, including "" and
    // "no", does not.
    const bool consent =
        m_isUserHasAllowedPushNotification.isNull() || m_isUserHasAllowedPushNotification == QLatin1String("yes");
    // An object that is already held is kept, so repeated calls do not register a second time.
    if (consent && ApplicationManager::isAndroid() && !m_androidNotification)
        m_androidNotification = std::make_unique<AndroidPushNotification>(m_deviceID);
}

void DataModel::unregisterForPushNotification()
{
    readDeviceId();
    if (!ApplicationManager::isAndroid())
        return;
    // Unregistering goes through the same object, so one is made here when registration never ran
    // in this session. With an empty device id there is nothing to take back, and no call is made.
    if (!m_androidNotification)
        m_androidNotification = std::make_unique<AndroidPushNotification>(m_deviceID);
    if (!m_deviceID.isEmpty())
        m_androidNotification->unregister();
}

// ---- the start-up catalogue load

QSharedPointer<AllDataBean> DataModel::readCatalogue() const
{
    return runtime::amf::recordOf<AllDataBean>(readCache(AllDataFile));
}

// With no usable catalogue in the cache, the download starts without a question. Otherwise the
// stored one is shown at once and only its version is checked.
void DataModel::initializeDataList()
{
    setDataList(readCatalogue());
    if (!m_dataList) {
        requestData(false);
    } else {
        // The catalogue is bound into the result handler, so the answer is compared with the one
        // it was asked for, even if another has been loaded in between.
        callQorService(
            services::kGetLatestVersion,
            FaultHandler(this, [this](const velmora::model::Fault&, const ResultHandler&) { getLatestVersionFault(); }),
            ResultHandler(this, partial(&DataModel::getLatestVersionResult, this, m_dataList)), {0});
    }
    // Runs at once, without waiting for the server's answer to either request above.
    registerForPushNotification();
}

void DataModel::requestData(bool askFirst)
{
    if (askFirst) {
        // The pop-up passes the user's choice to getAllData as its bool; the path without a
        // question passes true itself.
        ApplicationManager::ShowPopUp(this, partial(&DataModel::getAllData, this), NewContentMessage, true, true,
                                      QStringLiteral("Yes"), QStringLiteral("No"));
        return;
    }
    getAllData(true);
}

void DataModel::getAllData(bool commit)
{
    if (!commit)
        return; // the held catalogue stays; the next start asks again
    // Switched on here and off in getAllDataResult, whatever kind of answer arrives there.
    ApplicationManager::showBusyIndicator(true, DownloadingLabel);
    callQorService(services::kGetAllData, {}, ResultHandler(this, partial(&DataModel::getAllDataResult, this)),
                   {runtime::amf::null()});
}

void DataModel::getAllDataResult(const QVariant& result)
{
    // Only an answer that decodes as a catalogue touches memory or files; with anything else, the
    // old catalogue and its cache stay as they were.
    if (const auto catalogue = runtime::amf::recordOf<AllDataBean>(result)) {
        setDataList(catalogue);
        writeCache(AllDataFile, result);
        // These folders were filled while the old catalogue was in use, so they are emptied once
        // the new one is stored.
        for (const QString& folder : {ShowRoomFolder, AccessoryFolder, DealersFolder, ProductListFolder})
            deleteCache(folder);
    }
    ApplicationManager::hideBusyIndicator();
}

void DataModel::getLatestVersionFault()
{
    // The held catalogue stays in use; no message.
}

void DataModel::getLatestVersionResult(const QSharedPointer<AllDataBean>& requestedFor, const QVariant& result)
{
    const auto version = integerOf(result);
    if (!version || !requestedFor)
        return;
    // Any difference counts, not only a higher number: with 12 held, both 13 and 11 bring up the
    // question, and 12 does nothing.
    if (*version != requestedFor->version())
        requestData(true);
}

// ---- news

void DataModel::loadNews(NewsHandler callback)
{
    // The callback goes into both handlers and runs after a fault, after an unusable answer and
    // after a new list. It gets no argument, so the caller reads the outcome from the news held
    // here.
    callQorService(services::kGetAllNews,
                   FaultHandler(this, [this, callback](const velmora::model::Fault&,
                                                       const ResultHandler&) { loadNewsFaultHandler(callback); }),
                   ResultHandler(this, partial(&DataModel::getAllNewsResult, this, callback)));
}

void DataModel::loadNewsFaultHandler(const NewsHandler& callback)
{
    callback();
}

void DataModel::getAllNewsResult(const NewsHandler& callback, const QVariant& result)
{
    const ListPtr news = runtime::amf::listOf(result);
    if (!news) {
        // An answer that is no list changes nothing, as a fault would.
        callback();
        return;
    }
    // Old news goes from the memory cache and from the file folder together, so neither can serve
    // entries of the previous list.
    velmora::utils::CacheManager::instance().clearCache(kNewsGroup);
    deleteCache(NewsFolder);
    // The catalogue is read from its file again, and that new object becomes the held one. Its
    // lists are spread first, including the older news from the file; then the new list is put in
    // and the file is rewritten. Without a stored catalogue, the news is kept in memory only.
    if (const auto stored = readCatalogue()) {
        setDataList(stored);
        stored->setAllNews(news);
        writeCache(AllDataFile, runtime::amf::wrap(ObjectPtr(stored)));
    }
    // Must follow setDataList, which has just set the news from the file; the other way round, the
    // old list would win.
    setNews(news);
    callback();
}

// ---- model-type details

ModelTypePtr DataModel::readModelType(qint64 modelTypeId) const
{
    return runtime::amf::recordOf<ModelTypeBean>(readCache(ModelTypeFilePrefix + QString::number(modelTypeId)));
}

// With a stored copy, the screen is filled at once and the version check runs beside it, so the
// callback can run a second time if the user accepts newer content. Without a copy, the user is
// asked before anything is downloaded.
void DataModel::loadModelTypeDetail(double modelTypeId, double categoryId, ModelTypeHandler callback)
{
    auto request = std::make_shared<ModelTypeRequest>();
    // The ids are cut to integers once, here, so the file name, the version check and the download
    // all use the same number: 41.0 gives "41" in the file name.
    request->modelTypeId = idOf(modelTypeId);
    request->categoryId = idOf(categoryId);
    request->callback = std::move(callback);
    request->stored = readModelType(request->modelTypeId);
    if (request->stored) {
        getLatestVersion(request);
        request->deliver(request->stored);
        return;
    }
    ApplicationManager::ShowPopUp(this, partial(&DataModel::getModelTypeDetail, this, request), DownloadContentMessage,
                                  true);
}

void DataModel::getLatestVersion(const ModelTypeRequestPtr& request)
{
    // A fault is ignored on purpose: the screen already has the stored copy, so a failed check
    // needs no message.
    callQorService(services::kGetLatestVersion,
                   FaultHandler(this, [](const velmora::model::Fault&, const ResultHandler&) {}),
                   ResultHandler(this, partial(&DataModel::getLatestModelTypeVersionResult, this, request)),
                   {idArgument(request->modelTypeId)});
}

void DataModel::getLatestModelTypeVersionResult(const ModelTypeRequestPtr& request, const QVariant& result)
{
    // Compared with the copy this request was made for, whatever another screen opened meanwhile; nobody is asked
    // for a screen that is gone.
    const auto version = integerOf(result);
    if (!version || !request->stored || !request->isAlive())
        return;
    // As with the catalogue, any difference leads to the question, even a lower number from the
    // server.
    if (*version != request->stored->version())
        newContentAvailable(request);
}

void DataModel::newContentAvailable(const ModelTypeRequestPtr& request)
{
    ApplicationManager::ShowPopUp(this, partial(&DataModel::getModelTypeDetail, this, request), NewModelContentMessage,
                                  true, true, QStringLiteral("Yes"), QStringLiteral("No"));
}

// Receives the answer of both pop-ups, first download and newer content. Yes starts the download;
// No keeps a stored copy on screen, or closes the screen when there is none.
void DataModel::getModelTypeDetail(const ModelTypeRequestPtr& request, bool commit)
{
    if (!request->isAlive())
        return; // the screen is gone: nothing to fill, nothing to pop
    if (commit) {
        // Stays on over the whole chain of requests; the result functions below hide it just
        // before they deliver.
        ApplicationManager::showBusyIndicator(true);
        callQorService(services::kGetModelTypeDetails, {},
                       ResultHandler(this, partial(&DataModel::getModelTypeDetailsResult, this, request)),
                       {idArgument(request->modelTypeId)});
        return;
    }
    if (request->stored)
        return; // the screen keeps showing the stored copy
    // Declined a first download: the screen goes. A screen pops only itself, and only while it is on top.
    const auto* view = qobject_cast<const velmora::views::AbstractView*>(request->callback.context());
    if (view && !view->isOnTop()) {
        qWarning("%s is not the active screen: pop ignored", qPrintable(view->viewClassName()));
        return;
    }
    // Also reached when the callback's context is no AbstractView, since the check above applies
    // only to views.
    ApplicationManager::popView();
}

// An answer of the wrong class is not cached, and the screen gets null, so callbacks must accept a
// null record.
void DataModel::getModelTypeDetailsResult(const ModelTypeRequestPtr& request, const QVariant& result)
{
    const auto details = runtime::amf::recordOf<ModelTypeBean>(result);
    if (!details) {
        ApplicationManager::hideBusyIndicator();
        request->deliver({});
        return;
    }
    deleteCache(ProductListFolder);
    // Stored under the id it was asked for, which is where the next opening looks.
    writeCache(ModelTypeFilePrefix + QString::number(request->modelTypeId), result);
    // For these two categories a second request follows, and the details travel along in its
    // handler. The indicator stays on and the screen is filled only after that answer; other
    // categories deliver straight away.
    if (request->categoryId == 2 || request->categoryId == 3) {
        callQorService(services::kGetAllProductOfASpecificCategory, {},
                       ResultHandler(this, partial(&DataModel::resultProduct, this, request, details)),
                       {idArgument(request->categoryId)});
        return;
    }
    ApplicationManager::hideBusyIndicator();
    request->deliver(details);
}

void DataModel::resultProduct(const ModelTypeRequestPtr& request, const ModelTypePtr& details, const QVariant& result)
{
    // Only a real list is cached under the category id. The details are delivered either way,
    // since a poor product answer does not make them unusable.
    if (runtime::amf::listOf(result))
        writeCache(ProductFilePrefix + QString::number(request->categoryId), result);
    ApplicationManager::hideBusyIndicator();
    request->deliver(details);
}

// ---- the customer lookup

void DataModel::logIn(const QString& name, CustomerHandler callback, bool remember)
{
    const QVariant null = runtime::amf::null();
    // The operation takes its arguments by position: six places, of which only the fifth, the
    // name, is filled. The others are sent as explicit AMF nulls. The same list goes to the fault
    // handler, so a retry repeats the call exactly.
    const QVariantList arguments = {null, null, null, null, name, null};
    const ResultHandler result(this, partial(&DataModel::getAppUserResult, this, std::move(callback), remember));
    callQorService(kGetCustomerOnlineApp, customerLookupFault(this, arguments), result, arguments);
}

// Only the first entry of the list counts. An empty list, an answer that is no list or an entry of
// another class all give a null customer, which replaces the held one and, with remember set, the
// stored one too.
void DataModel::getAppUserResult(const CustomerHandler& callback, bool remember, const QVariant& result)
{
    CustomerPtr customer;
    if (const ListPtr list = runtime::amf::listOf(result); list && !list->source().isEmpty())
        customer = runtime::amf::recordOf<CustomerDataBean>(list->source().constFirst());
    setCustomer(customer);
    if (remember)
        writeCache(CustomerFile, runtime::amf::wrap(ObjectPtr(customer)));
    // Done before the callback, so that a callback which starts another lookup straight away finds
    // the channel already logged out.
    if (!customer)
        loginChannelOut();
    callback(customer);
}

void DataModel::loginChannelOut()
{
    logLoginChannelOut();
}

// ---- tests

void DataModel::setEndpointForTests(const QString& endpoint)
{
    // Set this before the first instance() call: the constructor hands the endpoint to the login
    // service once, while service calls build their address anew each time. An empty text brings
    // back the built-in host.
    endpointOverride() = endpoint;
}

void DataModel::resetForTesting()
{
    // Destroys the model, so references from earlier instance() calls must not be used afterwards.
    // The endpoint override is kept separately and survives, so the next model starts with it.
    holder().reset();
}

} // namespace qor::model
