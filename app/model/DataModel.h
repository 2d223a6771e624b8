#pragma once

// The app's one model object: the server endpoint, the catalogue and the lists drawn from it, the logged-in
// customer, the customer's vehicles, the news and model-type downloads and the push registration.
//
//   auto& model = qor::model::DataModel::instance();        // first use: login channel, storage, saved customer
//   ServicesModel::instance().callService(model.endpoint(), "qorService", "getAllNews", {}, handler, {});
//   model.initializeDataList();                              // start-up: read "AllData", check its version
//   model.loadNews(this, [this] { showNews(); });            // callback dropped when `this` is gone
//   model.loadModelTypeDetail(node->id(), node->categoryId(), this,
//                             [this](const ModelTypePtr& details) { show(details); });   // once or twice
//   model.logIn(reply.name, this, [this](const CustomerPtr& customer) { ... }, remember);
//   connect(&model, &DataModel::newsChanged, this, &News::refreshList);
//
// The list properties are the catalogue's own shared lists (a filter installed on one is installed on the
// catalogue's list). A new catalogue or a news download replaces every list by a new unfiltered one and notifies.
// Every callback is a guarded callback bound to its context object (runtime/core/GuardedCallback.h): it is never
// called once the context is destroyed or, for a screen passed as itself, removed from the navigator, and a popup
// that would act for a screen that is gone does not open.
//
// Tests point the model at another server and start from a clean state:
//
//   DataModel::setEndpointForTests(server.endpoint());    // "http://127.0.0.1:<port>/QorServer/messagebroker/amf/"
//   DataModel::resetForTesting();                          // the next instance() constructs afresh

#include "app/beans/CustomerDataBean.h"
#include "app/beans/ModelTypeBean.h"
#include "framework/datastorage/DataManager.h"
#include "runtime/amf/Value.h"
#include "runtime/core/GuardedCallback.h"

#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QString>
#include <QVariant>

#include <concepts>
#include <functional>
#include <memory>

namespace qor::beans {
class AllDataBean;
}

namespace qor::pushNotification {
class AndroidPushNotification;
class IosPushNotification;
} // namespace qor::pushNotification

namespace qor::model {

using CustomerPtr = QSharedPointer<qor::beans::CustomerDataBean>;
using ModelTypePtr = QSharedPointer<qor::beans::ModelTypeBean>;

class DataModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString endpoint READ endpoint CONSTANT)
    Q_PROPERTY(runtime::amf::ObjectPtr dataList READ dataList WRITE setDataList NOTIFY dataListChanged)
    Q_PROPERTY(runtime::amf::ListPtr specsType READ specsType WRITE setSpecsType NOTIFY specsTypeChanged)
    Q_PROPERTY(runtime::amf::ListPtr insurancesNumbers READ insurancesNumbers WRITE setInsurancesNumbers NOTIFY
                   insurancesNumbersChanged)
    Q_PROPERTY(runtime::amf::ListPtr news READ news WRITE setNews NOTIFY newsChanged)
    Q_PROPERTY(runtime::amf::ListPtr categories READ categories WRITE setCategories NOTIFY categoriesChanged)
    Q_PROPERTY(runtime::amf::ObjectPtr customer READ customerObject WRITE setCustomerObject NOTIFY customerChanged)
    Q_PROPERTY(runtime::amf::ListPtr showrooms READ showrooms WRITE setShowrooms NOTIFY showroomsChanged)
    Q_PROPERTY(runtime::amf::ListPtr accessoryGroupsList READ accessoryGroupsList WRITE setAccessoryGroupsList NOTIFY
                   accessoryGroupsListChanged)
    Q_PROPERTY(runtime::amf::ListPtr galleryGroupsList READ galleryGroupsList WRITE setGalleryGroupsList NOTIFY
                   galleryGroupsListChanged)
    Q_PROPERTY(
        runtime::amf::ListPtr insurancesList READ insurancesList WRITE setInsurancesList NOTIFY insurancesListChanged)
    Q_PROPERTY(runtime::amf::ListPtr regionsList READ regionsList WRITE setRegionsList NOTIFY regionsListChanged)
    Q_PROPERTY(runtime::amf::ListPtr rentalCars READ rentalCars WRITE setRentalCars NOTIFY rentalCarsChanged)
    Q_PROPERTY(runtime::amf::ListPtr question READ question WRITE setQuestion NOTIFY questionChanged)
    Q_PROPERTY(
        runtime::amf::ObjectPtr mechaniqueList READ mechaniqueList WRITE setMechaniqueList NOTIFY mechaniqueListChanged)
    Q_PROPERTY(runtime::amf::ListPtr socialMediaBrandList READ socialMediaBrandList WRITE setSocialMediaBrandList NOTIFY
                   socialMediaBrandListChanged)
    Q_PROPERTY(runtime::amf::ListPtr appStoreInfo READ appStoreInfo WRITE setAppStoreInfo NOTIFY appStoreInfoChanged)
    Q_PROPERTY(runtime::amf::ListPtr customerVehicles READ customerVehicles WRITE setCustomerVehicles NOTIFY
                   customerVehiclesChanged)
    Q_PROPERTY(QString deviceID READ deviceID NOTIFY deviceIDChanged)
    Q_PROPERTY(QString isUserHasAllowedPushNotification READ isUserHasAllowedPushNotification NOTIFY
                   isUserHasAllowedPushNotificationChanged)

public:
    using NewsCallback = std::function<void()>;
    using ModelTypeCallback = std::function<void(const ModelTypePtr& details)>;
    using CustomerCallback = std::function<void(const CustomerPtr& customer)>;
    // The same, bound to their context.
    using NewsHandler = runtime::core::GuardedCallback<>;
    using ModelTypeHandler = runtime::core::GuardedCallback<const ModelTypePtr& /*details*/>;
    using CustomerHandler = runtime::core::GuardedCallback<const CustomerPtr& /*customer*/>;

    // Cache files and picture folders, all under DataStorage::fileCache().
    static inline const QString AllDataFile = QStringLiteral("AllData");
    static inline const QString ModelTypeFilePrefix = QStringLiteral("modelTypeDetail-");
    static inline const QString ProductFilePrefix = QStringLiteral("product-");
    static inline const QString CustomerFile = QStringLiteral("customerLogIn");
    static inline const QString CustomerVehiclesFile = QStringLiteral("customerListVehicles");
    static inline const QString RegistrationIdFile = QStringLiteral("registrationID");
    static inline const QString PushConsentFile = QStringLiteral("isUserHasAllowedPushNotification");
    static inline const QString ShowRoomFolder = QStringLiteral("Qor/ShowRoom/");
    static inline const QString AccessoryFolder = QStringLiteral("Qor/Accessory/");
    static inline const QString DealersFolder = QStringLiteral("Qor/Dealers/");
    static inline const QString ProductListFolder = QStringLiteral("Qor/ProductList/");
    static inline const QString NewsFolder = QStringLiteral("Qor/News/");

    static inline const QString NewContentMessage =
        QStringLiteral("New Content is available. Would you like to download?");
    static inline const QString DownloadContentMessage = QStringLiteral("Download Content?");
    static inline const QString NewModelContentMessage =
        QStringLiteral("New Content is available for this model would you like to proceed with the download?");
    static inline const QString DownloadingLabel = QStringLiteral("Downloading Content...");

    // The one instance, constructed at the first call.
    static DataModel& instance();
    ~DataModel() override;

    // The message broker's base address: "http://<server host>:8080/QorServer/messagebroker/" (the printable
    // offer page is built on it), or the test override's base.
    static QString baseEndpoint();
    // baseEndpoint() followed by "amf/": the endpoint of every remoting call and of the login channel.
    static QString endpointAddress();
    QString endpoint() const { return endpointAddress(); }

    // ---- the catalogue and its lists
    // The held catalogue (an AllDataBean) or null. Assigning another catalogue fans its fields out to the lists
    // below in a fixed order; assigning the held one, null, or a value that is no AllDataBean changes nothing.
    runtime::amf::ObjectPtr dataList() const;
    QSharedPointer<qor::beans::AllDataBean> catalogue() const { return m_dataList; }
    void setDataList(const runtime::amf::ObjectPtr& value);

    runtime::amf::ListPtr specsType() const { return m_specsType; }
    void setSpecsType(const runtime::amf::ListPtr& value);
    runtime::amf::ListPtr insurancesNumbers() const { return m_insurancesNumbers; }
    void setInsurancesNumbers(const runtime::amf::ListPtr& value);
    runtime::amf::ListPtr news() const { return m_news; }
    void setNews(const runtime::amf::ListPtr& value);
    runtime::amf::ListPtr categories() const { return m_categories; }
    void setCategories(const runtime::amf::ListPtr& value);
    runtime::amf::ListPtr showrooms() const { return m_showrooms; }
    void setShowrooms(const runtime::amf::ListPtr& value);
    runtime::amf::ListPtr accessoryGroupsList() const { return m_accessoryGroupsList; }
    void setAccessoryGroupsList(const runtime::amf::ListPtr& value);
    runtime::amf::ListPtr galleryGroupsList() const { return m_galleryGroupsList; }
    void setGalleryGroupsList(const runtime::amf::ListPtr& value);
    runtime::amf::ListPtr insurancesList() const { return m_insurancesList; }
    void setInsurancesList(const runtime::amf::ListPtr& value);
    runtime::amf::ListPtr regionsList() const { return m_regionsList; }
    void setRegionsList(const runtime::amf::ListPtr& value);
    runtime::amf::ListPtr rentalCars() const { return m_rentalCars; }
    void setRentalCars(const runtime::amf::ListPtr& value);
    runtime::amf::ListPtr question() const { return m_question; }
    void setQuestion(const runtime::amf::ListPtr& value);
    // A MechaniqueDropDownBean (or null).
    runtime::amf::ObjectPtr mechaniqueList() const { return m_mechaniqueList; }
    void setMechaniqueList(const runtime::amf::ObjectPtr& value);
    runtime::amf::ListPtr socialMediaBrandList() const { return m_socialMediaBrandList; }
    void setSocialMediaBrandList(const runtime::amf::ListPtr& value);
    // The store records: the first for Android, the second for iOS.
    runtime::amf::ListPtr appStoreInfo() const { return m_appStoreInfo; }
    void setAppStoreInfo(const runtime::amf::ListPtr& value);

    // ---- the customer
    // The logged-in customer; null when nobody is logged in. Setting it stores nothing.
    CustomerPtr customer() const { return m_customer; }
    void setCustomer(const CustomerPtr& value);
    runtime::amf::ObjectPtr customerObject() const { return m_customer; }
    void setCustomerObject(const runtime::amf::ObjectPtr& value); // a value that is no customer record sets null
    // The customer's vehicles (CustomerVehiclesBean), read from "customerListVehicles" at construction, or null.
    runtime::amf::ListPtr customerVehicles() const { return m_customerVehicles; }
    void setCustomerVehicles(const runtime::amf::ListPtr& value);
    // Reads "customerListVehicles" again into customerVehicles: null when the file is missing, does not decode or
    // holds no list; items that are no vehicle record are left out.
    void reloadCustomerVehicles();
    // Writes customerVehicles whole to "customerListVehicles" (an empty list for null), atomically: on failure the
    // earlier file stays as it was.
    velmora::datastorage::StorageResult saveCustomerVehicles();

    // ---- push registration
    QString deviceID() const { return m_deviceID; }
    QString isUserHasAllowedPushNotification() const { return m_isUserHasAllowedPushNotification; }
    qor::pushNotification::AndroidPushNotification* androidNotification() const;
    // Drops the push object (null) or installs another one, which the model then owns.
    void setAndroidNotification(std::unique_ptr<qor::pushNotification::AndroidPushNotification> notification);
    qor::pushNotification::IosPushNotification* iosPush() const;
    void setIosPush(std::unique_ptr<qor::pushNotification::IosPushNotification> push);

    // ---- operations
    // Start-up catalogue load: reads "AllData"; without it downloads the catalogue under the busy indicator,
    // with it asks the server for the content version and offers a download when it differs. Then registers for
    // push notifications.
    void initializeDataList();
    // Each takes its callback either guarded already or as a context and a function.
    // Downloads the news and folds them into the stored catalogue; the callback runs once, after success or fault.
    void loadNews(NewsHandler callback);
    template <std::derived_from<QObject> Context> void loadNews(const Context* context, NewsCallback callback)
    {
        loadNews(NewsHandler(context, std::move(callback)));
    }
    // Gives the model type's details from its file (at once) and, when the customer accepts a download, from the
    // server (later); ids are cut to integers. Declining a first download pops the context when it is a screen on
    // top (else the top screen).
    void loadModelTypeDetail(double modelTypeId, double categoryId, ModelTypeHandler callback);
    template <std::derived_from<QObject> Context>
    void loadModelTypeDetail(double modelTypeId, double categoryId, const Context* context, ModelTypeCallback callback)
    {
        loadModelTypeDetail(modelTypeId, categoryId, ModelTypeHandler(context, std::move(callback)));
    }
    // Fetches the customer record for the login name, sets customer(), stores it when `remember` is true and calls
    // the callback with it (null when there is none). A lookup that ends without a customer logs the login channel
    // out again. A fault runs the common fault policy; the callback is not called then.
    void logIn(const QString& name, CustomerHandler callback, bool remember = false);
    template <std::derived_from<QObject> Context>
    void logIn(const QString& name, const Context* context, CustomerCallback callback, bool remember = false)
    {
        logIn(name, CustomerHandler(context, std::move(callback)), remember);
    }
    void registerForPushNotification();
    void unregisterForPushNotification();

    // ---- tests
    // Points every call at `endpoint` (ending in "amf/"); an empty text goes back to the build setting.
    static void setEndpointForTests(const QString& endpoint);
    // Destroys the instance: answers in flight are dropped, and the next instance() constructs afresh (reading
    // the storage folders and the saved customer again).
    static void resetForTesting();

signals:
    void dataListChanged();
    void specsTypeChanged();
    void insurancesNumbersChanged();
    void newsChanged();
    void categoriesChanged();
    void customerChanged();
    void showroomsChanged();
    void accessoryGroupsListChanged();
    void galleryGroupsListChanged();
    void insurancesListChanged();
    void regionsListChanged();
    void rentalCarsChanged();
    void questionChanged();
    void mechaniqueListChanged();
    void socialMediaBrandListChanged();
    void appStoreInfoChanged();
    void customerVehiclesChanged();
    void deviceIDChanged();
    void isUserHasAllowedPushNotificationChanged();

private:
    explicit DataModel(QObject* parent = nullptr);
    Q_DISABLE_COPY(DataModel)

    struct ModelTypeRequest;
    using ModelTypeRequestPtr = std::shared_ptr<ModelTypeRequest>;

    // The catalogue.
    void requestData(bool askFirst);
    void getAllData(bool commit);
    void getAllDataResult(const QVariant& result);
    void getLatestVersionFault();
    void getLatestVersionResult(const QSharedPointer<qor::beans::AllDataBean>& requestedFor, const QVariant& result);
    // News.
    void loadNewsFaultHandler(const NewsHandler& callback);
    void getAllNewsResult(const NewsHandler& callback, const QVariant& result);
    // Model types.
    void getLatestVersion(const ModelTypeRequestPtr& request);
    void getLatestModelTypeVersionResult(const ModelTypeRequestPtr& request, const QVariant& result);
    void newContentAvailable(const ModelTypeRequestPtr& request);
    void getModelTypeDetail(const ModelTypeRequestPtr& request, bool commit);
    void getModelTypeDetailsResult(const ModelTypeRequestPtr& request, const QVariant& result);
    void resultProduct(const ModelTypeRequestPtr& request, const ModelTypePtr& details, const QVariant& result);
    // The customer.
    void getAppUserResult(const CustomerHandler& callback, bool remember, const QVariant& result);

    QSharedPointer<qor::beans::AllDataBean> readCatalogue() const;
    ModelTypePtr readModelType(qint64 modelTypeId) const;
    void loginChannelOut();
    void readDeviceId();

    template <class T> void assignList(T& field, const T& value, void (DataModel::*changed)());

    QSharedPointer<qor::beans::AllDataBean> m_dataList;
    runtime::amf::ListPtr m_specsType;
    runtime::amf::ListPtr m_insurancesNumbers;
    runtime::amf::ListPtr m_news;
    runtime::amf::ListPtr m_categories;
    runtime::amf::ListPtr m_showrooms;
    runtime::amf::ListPtr m_accessoryGroupsList;
    runtime::amf::ListPtr m_galleryGroupsList;
    runtime::amf::ListPtr m_insurancesList;
    runtime::amf::ListPtr m_regionsList;
    runtime::amf::ListPtr m_rentalCars;
    runtime::amf::ListPtr m_question;
    runtime::amf::ObjectPtr m_mechaniqueList;
    runtime::amf::ListPtr m_socialMediaBrandList;
    runtime::amf::ListPtr m_appStoreInfo;
    CustomerPtr m_customer;
    runtime::amf::ListPtr m_customerVehicles;
    QString m_deviceID;
    QString m_isUserHasAllowedPushNotification;
    std::unique_ptr<qor::pushNotification::AndroidPushNotification> m_androidNotification;
    std::unique_ptr<qor::pushNotification::IosPushNotification> m_iosPush;
};

} // namespace qor::model
