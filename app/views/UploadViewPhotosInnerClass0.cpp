/*
 * Shows one photo and passes taps on to the screen. The photo and the layout may come in either
 * order: setPhoto and layoutReady both end in showPhoto, which does nothing until the image
 * exists. The screen is held by a guarded pointer, so a tap after its destruction has no effect.
 */
#include "app/views/UploadViewPhotosInnerClass0.h"

#include "app/beans/PhotoBean.h"
#include "app/views/UploadViewPhotos.h"
#include "framework/utils/CacheManager.h"
#include "runtime/amf/Value.h"

namespace qor::views {

namespace {

using velmora::components::LazyImage;
using velmora::utils::CacheManager;

} // namespace

UploadViewPhotosInnerClass0::UploadViewPhotosInnerClass0(QQuickItem* parent)
    : LayoutItem(parent)
{
    setHeight(UploadViewPhotos::kTileHeight);
    setImplicitHeight(UploadViewPhotos::kTileHeight);
}

UploadViewPhotosInnerClass0::~UploadViewPhotosInnerClass0() = default;

void UploadViewPhotosInnerClass0::layoutReady()
{
    if (QQuickItem* holder = child(QStringLiteral("imageHolder"))) {
        m_image = new LazyImage(holder);
        // hasPicture is worked out from the cache at each read, so a state change of the image has
        // to be passed on for the property to be read again.
        connect(m_image, &LazyImage::stateChanged, this, &UploadViewPhotosInnerClass0::pictureChanged);
    }
    showPhoto();
}

void UploadViewPhotosInnerClass0::setPhoto(const QVariant& photo)
{
    m_photo = photo;
    showPhoto();
}

void UploadViewPhotosInnerClass0::showPhoto()
{
    if (!m_image)
        return;
    // A value that is no PhotoBean gives neither URL nor bytes and ends in the last branch, which
    // clears the picture.
    const auto photo = runtime::amf::recordOf<beans::PhotoBean>(m_photo);
    const QString url = photo ? photo->iconUrl() : QString();
    const auto bytes = photo ? photo->icon() : runtime::amf::BytesPtr();
    if (!url.isEmpty()) {
        m_image->loadImage(url, UploadViewPhotos::PictureGroup);
    } else if (bytes && !bytes->isEmpty()) {
        // Taken on the device: decoded for this tile only, outside the picture groups.
        CacheManager::instance().decode(*bytes, this, [this](const QImage& picture) {
            // The element is asked for again instead of being captured, since the image may be
            // gone when the decoded picture arrives.
            if (QQuickItem* element = this->picture(); element && !picture.isNull()) {
                CacheManager::instance().showPicture(element, picture);
                emit pictureChanged();
            }
        });
    } else {
        CacheManager::instance().clearPicture(m_image->bitmapImage());
    }
    // Sent at once for each branch; the decoding branch sends it again when its picture is shown.
    emit pictureChanged();
}

bool UploadViewPhotosInnerClass0::hasPicture() const
{
    QQuickItem* element = picture();
    return element && !CacheManager::instance().picture(element).isNull();
}

void UploadViewPhotosInnerClass0::deleteButton_clickHandler()
{
    if (m_outerDocument)
        m_outerDocument->DeletePhoto(m_photo);
}

void UploadViewPhotosInnerClass0::picture_clickHandler()
{
    if (m_outerDocument && hasPicture())
        m_outerDocument->buttonClicked(picture());
}

} // namespace qor::views
