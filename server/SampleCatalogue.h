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
#include <QColor>
#include <QHash>
#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVariantList>

#include <functional>

namespace qor::beans {
class AllDataBean;
class CategoryBean;
class ItemBean;
class ModelTypeBean;
class ProductBean;
class UsedVehicleBean;
} // namespace qor::beans

namespace qor::server {

namespace catalogue {
struct BrandSeed;
struct CategorySeed;
struct UsedSeed;
} // namespace catalogue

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

    using BrandSeed = catalogue::BrandSeed;
    using CategorySeed = catalogue::CategorySeed;
    using UsedSeed = catalogue::UsedSeed;

    // One step per section of the catalogue, in the order build() takes them.
    void build();
    runtime::amf::ListPtr buildCategories();
    QSharedPointer<beans::CategoryBean> buildCategory(const CategorySeed& category);
    QSharedPointer<beans::ItemBean> buildBrand(const CategorySeed& category, const BrandSeed& brandSeed, int brandId);
    QSharedPointer<beans::ItemBean> buildModel(const CategorySeed& category, const QString& brandName,
                                               const QString& modelName);
    QSharedPointer<beans::ModelTypeBean> buildModelType(const CategorySeed& category, const QString& brandName,
                                                        const QString& modelName, int variant);
    void buildProducts(ModelTypeSeed& seed, int variant);
    QVariantList buildAccessories();
    QVariantList buildCharges();
    void buildInsurances();
    QVariantList buildDealers();
    QVariantList buildSocialLinks();
    QVariantList buildAppStoreInfo();
    runtime::amf::ObjectPtr buildMechanique() const;
    QVariantList buildNews();
    QVariantList buildQuestions();
    void buildUsedVehicles();
    QSharedPointer<beans::UsedVehicleBean> buildUsedVehicle(const UsedSeed& seed, int usedId);

    // The parts of a model type's details, drawn on its first request.
    static QVariantList detailColours(const ModelTypeSeed& seed, const QString& caption);
    static QVariantList detailVideos(const ModelTypeSeed& seed, const QString& caption, const QColor& colour);
    static QVariantList detailGallery(const ModelTypeSeed& seed, const QString& caption);
    static void addTurntable(beans::ModelTypeBean& details, const ModelTypeSeed& seed, const QColor& colour);
    void addProducts(beans::ModelTypeBean& details, const ModelTypeSeed& seed) const;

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
    int m_lastModelId = 100;
    int m_lastModelTypeId = 1000;
    int m_nextAccessoryId = 1;
    int m_nextChargeId = 1;
};

} // namespace qor::server
