#include "app/model/DataModel.h"

#include "app/beans/AllDataBean.h"
#include "app/pushNotification/AndroidPushNotification.h"
#include "app/pushNotification/IosPushNotification.h"

#include "BuildSettings.h"

namespace qor::model {

namespace {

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

} // namespace

struct DataModel::ModelTypeRequest {
};

DataModel& DataModel::instance()
{
    auto& model = holder();
    if (!model)
        model.reset(new DataModel());
    return *model;
}

DataModel::DataModel(QObject* parent) : QObject(parent) {}

DataModel::~DataModel() = default;

QString DataModel::baseEndpoint()
{
    const QString& override = endpointOverride();
    if (!override.isEmpty())
        return override.endsWith(QStringLiteral("amf/")) ? override.chopped(4) : override;
    return QStringLiteral("http://%1:8080/QorServer/messagebroker/").arg(QString::fromUtf8(buildsettings::serverHost));
}

QString DataModel::endpointAddress()
{
    return baseEndpoint() + QStringLiteral("amf/");
}

runtime::amf::ObjectPtr DataModel::dataList() const
{
    return m_dataList;
}

void DataModel::setDataList(const runtime::amf::ObjectPtr&) {}

template <class T> void DataModel::assignList(T& field, const T& value, void (DataModel::*changed)())
{
    if (field == value)
        return;
    field = value;
    emit(this->*changed)();
}

void DataModel::setSpecsType(const runtime::amf::ListPtr& value) { assignList(m_specsType, value, &DataModel::specsTypeChanged); }
void DataModel::setInsurancesNumbers(const runtime::amf::ListPtr& value) { assignList(m_insurancesNumbers, value, &DataModel::insurancesNumbersChanged); }
void DataModel::setNews(const runtime::amf::ListPtr& value) { assignList(m_news, value, &DataModel::newsChanged); }
void DataModel::setCategories(const runtime::amf::ListPtr& value) { assignList(m_categories, value, &DataModel::categoriesChanged); }
void DataModel::setShowrooms(const runtime::amf::ListPtr& value) { assignList(m_showrooms, value, &DataModel::showroomsChanged); }
void DataModel::setAccessoryGroupsList(const runtime::amf::ListPtr& value) { assignList(m_accessoryGroupsList, value, &DataModel::accessoryGroupsListChanged); }
void DataModel::setGalleryGroupsList(const runtime::amf::ListPtr& value) { assignList(m_galleryGroupsList, value, &DataModel::galleryGroupsListChanged); }
void DataModel::setInsurancesList(const runtime::amf::ListPtr& value) { assignList(m_insurancesList, value, &DataModel::insurancesListChanged); }
void DataModel::setRegionsList(const runtime::amf::ListPtr& value) { assignList(m_regionsList, value, &DataModel::regionsListChanged); }
void DataModel::setRentalCars(const runtime::amf::ListPtr& value) { assignList(m_rentalCars, value, &DataModel::rentalCarsChanged); }
void DataModel::setQuestion(const runtime::amf::ListPtr& value) { assignList(m_question, value, &DataModel::questionChanged); }
void DataModel::setMechaniqueList(const runtime::amf::ObjectPtr& value) { assignList(m_mechaniqueList, value, &DataModel::mechaniqueListChanged); }
void DataModel::setSocialMediaBrandList(const runtime::amf::ListPtr& value) { assignList(m_socialMediaBrandList, value, &DataModel::socialMediaBrandListChanged); }
void DataModel::setAppStoreInfo(const runtime::amf::ListPtr& value) { assignList(m_appStoreInfo, value, &DataModel::appStoreInfoChanged); }
void DataModel::setCustomer(const CustomerPtr& value) { assignList(m_customer, value, &DataModel::customerChanged); }
void DataModel::setCustomerObject(const runtime::amf::ObjectPtr& value) { setCustomer(qSharedPointerObjectCast<qor::beans::CustomerDataBean>(value)); }
void DataModel::setCustomerVehicles(const runtime::amf::ListPtr& value) { assignList(m_customerVehicles, value, &DataModel::customerVehiclesChanged); }

qor::pushNotification::AndroidPushNotification* DataModel::androidNotification() const { return m_androidNotification.get(); }
void DataModel::setAndroidNotification(std::unique_ptr<qor::pushNotification::AndroidPushNotification> notification) { m_androidNotification = std::move(notification); }
qor::pushNotification::IosPushNotification* DataModel::iosPush() const { return m_iosPush.get(); }
void DataModel::setIosPush(std::unique_ptr<qor::pushNotification::IosPushNotification> push) { m_iosPush = std::move(push); }

void DataModel::initializeDataList() {}
void DataModel::loadNews(const QObject*, NewsCallback) {}
void DataModel::loadModelTypeDetail(double, double, const QObject*, ModelTypeCallback) {}
void DataModel::logIn(const QString&, const QObject*, CustomerCallback, bool) {}
void DataModel::registerForPushNotification() {}
void DataModel::unregisterForPushNotification() {}

void DataModel::setEndpointForTests(const QString& endpoint)
{
    endpointOverride() = endpoint;
}

void DataModel::resetForTesting()
{
    holder().reset();
}

} // namespace qor::model
