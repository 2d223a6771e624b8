#pragma once

// The generated sample catalogue of the sample server: four vehicle categories with their brands, models, model
// types (colours, 360-degree frames, gallery, videos), products with specifications, accessories and charges, and
// the dealers, news, used vehicles, insurers, regions, numbers, rental cars and questions around them.
// Embedded pictures are drawn when the catalogue is built; pictures behind URLs are drawn on their first request.
//
//   SampleCatalogue catalogue("http://127.0.0.1:8080/QorServer/images/");
//   auto allData = catalogue.allData();                 // the answer of "getAllData"
//   auto details = catalogue.modelTypeDetails(1001);    // the answer of "getModelTypeDetails", null when unknown

#include "runtime/amf/Value.h"
#include "server/SamplePictures.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>

#include <functional>

namespace qor::beans {
class AllDataBean;
class ModelTypeBean;
class ProductBean;
} // namespace qor::beans

namespace qor::server {

class SampleCatalogue {
public:
    explicit SampleCatalogue(QString imageBase);
    ~SampleCatalogue();

    int version() const { return m_version; }
    void setVersion(int version);

    QSharedPointer<beans::AllDataBean> allData() const { return m_allData; }
    runtime::amf::ListPtr news() const;
    QSharedPointer<beans::ModelTypeBean> modelTypeDetails(int modelTypeId);
    int modelTypeVersion(int modelTypeId) const; // 0 for an unknown id
    void setModelTypeVersion(int modelTypeId, int version);
    runtime::amf::ListPtr productsOfCategory(int categoryId) const;
    QSharedPointer<beans::ProductBean> product(int productId) const;
    runtime::amf::ListPtr usedVehicles(const QString& kind) const; // "CARS" or "BIKES"; empty for others

    QList<int> modelTypeIds() const;
    QString colourName(int colourId) const; // empty for an unknown colour
    bool isVehicleType(const QString& urlCode) const;
    bool isEnginePower(const QString& urlCode) const;

    // The PNG behind "<imageBase><name>"; empty for an unknown name.
    QByteArray picture(const QString& name);

private:
    struct ModelTypeSeed {
        int id = 0;
        QString name;
        QString modelName;
        QString brandName;
        int categoryId = 0;
        QString categoryName;
        SamplePictures::Shape shape = SamplePictures::Car;
        int colourIndex = 0;
        int version = 1;
        QList<int> productIds;
    };

    void build();
    runtime::amf::ListPtr buildCategories();
    void buildProducts(ModelTypeSeed& seed, int variant);
    QString addPicture(const QString& name, std::function<QByteArray()> draw);
    QString url(const QString& name) const { return m_imageBase + name; }

    QString m_imageBase;
    int m_version = 1;
    QSharedPointer<beans::AllDataBean> m_allData;
    QHash<int, ModelTypeSeed> m_modelTypes;
    QList<int> m_modelTypeOrder;
    QHash<int, QSharedPointer<beans::ProductBean>> m_products;
    QHash<int, QSharedPointer<beans::ModelTypeBean>> m_details;
    QHash<QString, runtime::amf::ListPtr> m_usedVehicles;
    QHash<QString, std::function<QByteArray()>> m_drawers;
    QHash<QString, QByteArray> m_pictures;
    QStringList m_vehicleTypes;
    QStringList m_enginePowers;
    int m_nextAccessoryId = 1;
    int m_nextChargeId = 1;
};

} // namespace qor::server
