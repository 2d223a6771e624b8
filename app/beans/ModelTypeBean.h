/*
 * Widens the catalogue node with the detail data of one model type. Identity, name and children
 * come from ItemBean, so code that handles nodes in general can take this record too. Each
 * property write runs through its setter into assign(), which drops a repeat and otherwise stores
 * the value, then emits the field's own signal and propertyChange. One listener on propertyChange
 * thus sees inherited and added fields alike, told apart by name. The fields do not influence each
 * other, so replacing several lists causes a pair of signals for each one that changed.
 */
#pragma once

// A model type with its details; once downloaded, its children are its products.

#include "app/beans/ItemBean.h"
#include "runtime/amf/Value.h"

#include <QObject>
#include <QString>

namespace qor::beans {

class ModelTypeBean : public ItemBean {
    Q_OBJECT
    Q_PROPERTY(int version READ version WRITE setVersion NOTIFY versionChanged)
    Q_PROPERTY(QString fbImageUrl READ fbImageUrl WRITE setFbImageUrl NOTIFY fbImageUrlChanged)
    Q_PROPERTY(runtime::amf::ListPtr videos READ videos WRITE setVideos NOTIFY videosChanged)
    Q_PROPERTY(
        runtime::amf::ListPtr modelHasColors READ modelHasColors WRITE setModelHasColors NOTIFY modelHasColorsChanged)
    Q_PROPERTY(runtime::amf::ListPtr modelHasMakeYears READ modelHasMakeYears WRITE setModelHasMakeYears NOTIFY
                   modelHasMakeYearsChanged)
    Q_PROPERTY(runtime::amf::ListPtr modelTypeHasGalleryTypes READ modelTypeHasGalleryTypes WRITE
                   setModelTypeHasGalleryTypes NOTIFY modelTypeHasGalleryTypesChanged)
    Q_PROPERTY(
        runtime::amf::ListPtr exteriorImages READ exteriorImages WRITE setExteriorImages NOTIFY exteriorImagesChanged)
    Q_PROPERTY(
        runtime::amf::ListPtr interiorImages READ interiorImages WRITE setInteriorImages NOTIFY interiorImagesChanged)
    Q_PROPERTY(
        runtime::amf::BytesPtr iconModelType READ iconModelType WRITE setIconModelType NOTIFY iconModelTypeChanged)
public:
    explicit ModelTypeBean(QObject* parent = nullptr);
    ~ModelTypeBean() override;

    // Starts at 0, so a version set to 0 cannot be told from one that was never set.
    int version() const { return m_version; }
    void setVersion(int value);
    QString fbImageUrl() const { return m_fbImageUrl; }
    void setFbImageUrl(const QString& value);
    // Null until set, which differs from a list with no items; readers have to handle both.
    runtime::amf::ListPtr videos() const { return m_videos; }
    void setVideos(const runtime::amf::ListPtr& value);
    runtime::amf::ListPtr modelHasColors() const { return m_modelHasColors; }
    void setModelHasColors(const runtime::amf::ListPtr& value);
    runtime::amf::ListPtr modelHasMakeYears() const { return m_modelHasMakeYears; }
    void setModelHasMakeYears(const runtime::amf::ListPtr& value);
    runtime::amf::ListPtr modelTypeHasGalleryTypes() const { return m_modelTypeHasGalleryTypes; }
    void setModelTypeHasGalleryTypes(const runtime::amf::ListPtr& value);
    runtime::amf::ListPtr exteriorImages() const { return m_exteriorImages; }
    // Replaces the exterior list alone; interiorImages keeps its own list and signal.
    void setExteriorImages(const runtime::amf::ListPtr& value);
    runtime::amf::ListPtr interiorImages() const { return m_interiorImages; }
    void setInteriorImages(const runtime::amf::ListPtr& value);
    // Hands out the shared bytes, so a change made through this pointer is seen by the other
    // holders and emits nothing.
    runtime::amf::BytesPtr iconModelType() const { return m_iconModelType; }
    void setIconModelType(const runtime::amf::BytesPtr& value);

signals:
    void versionChanged();
    void fbImageUrlChanged();
    void videosChanged();
    void modelHasColorsChanged();
    void modelHasMakeYearsChanged();
    void modelTypeHasGalleryTypesChanged();
    void exteriorImagesChanged();
    void interiorImagesChanged();
    void iconModelTypeChanged();

private:
    // QObject cannot be copied, and a copy would not carry the connections; share the record by
    // pointer.
    Q_DISABLE_COPY(ModelTypeBean)

    int m_version = 0;
    QString m_fbImageUrl;
    runtime::amf::ListPtr m_videos;
    runtime::amf::ListPtr m_modelHasColors;
    runtime::amf::ListPtr m_modelHasMakeYears;
    runtime::amf::ListPtr m_modelTypeHasGalleryTypes;
    runtime::amf::ListPtr m_exteriorImages;
    runtime::amf::ListPtr m_interiorImages;
    runtime::amf::BytesPtr m_iconModelType;
};

} // namespace qor::beans
