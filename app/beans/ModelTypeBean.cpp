/*
 * Adds a version, media and option lists to the catalogue node, with each write going through the
 * assign() inherited by way of ItemBean. The signal passed along belongs to ModelTypeBean, and
 * assign() casts this to that class before emitting it.
 */
#include "app/beans/ModelTypeBean.h"

namespace qor::beans {

ModelTypeBean::ModelTypeBean(QObject* parent)
    : ItemBean(parent)
{
}

ModelTypeBean::~ModelTypeBean() = default;

void ModelTypeBean::setVersion(int value)
{
    // A new record already holds 0, so setVersion(0) on it is silent, while 3 emits versionChanged
    // and then propertyChange with "version", 0 and 3.
    assign(m_version, value, "version", &ModelTypeBean::versionChanged);
}

void ModelTypeBean::setFbImageUrl(const QString& value)
{
    assign(m_fbImageUrl, value, "fbImageUrl", &ModelTypeBean::fbImageUrlChanged);
}

void ModelTypeBean::setVideos(const runtime::amf::ListPtr& value)
{
    assign(m_videos, value, "videos", &ModelTypeBean::videosChanged);
}

void ModelTypeBean::setModelHasColors(const runtime::amf::ListPtr& value)
{
    assign(m_modelHasColors, value, "modelHasColors", &ModelTypeBean::modelHasColorsChanged);
}

void ModelTypeBean::setModelHasMakeYears(const runtime::amf::ListPtr& value)
{
    assign(m_modelHasMakeYears, value, "modelHasMakeYears", &ModelTypeBean::modelHasMakeYearsChanged);
}

void ModelTypeBean::setModelTypeHasGalleryTypes(const runtime::amf::ListPtr& value)
{
    // assign() takes field and value as one type, so the setter's parameter and the member have to
    // be declared alike.
    assign(m_modelTypeHasGalleryTypes, value, "modelTypeHasGalleryTypes",
           &ModelTypeBean::modelTypeHasGalleryTypesChanged);
}

void ModelTypeBean::setExteriorImages(const runtime::amf::ListPtr& value)
{
    assign(m_exteriorImages, value, "exteriorImages", &ModelTypeBean::exteriorImagesChanged);
}

void ModelTypeBean::setInteriorImages(const runtime::amf::ListPtr& value)
{
    assign(m_interiorImages, value, "interiorImages", &ModelTypeBean::interiorImagesChanged);
}

void ModelTypeBean::setIconModelType(const runtime::amf::BytesPtr& value)
{
    // Separate from the inherited icon: setting one leaves the other unchanged.
    assign(m_iconModelType, value, "iconModelType", &ModelTypeBean::iconModelTypeChanged);
}

} // namespace qor::beans
