/*
 * Wraps the framework's saver so that, on Android, a listener for the gallery notice is in place
 * before saving begins. Both constructors hold the base back with Start::Later and then run
 * start(), which registers, saves, and unregisters if nothing was stored.
 */
#include "app/Component/SavingPicture.h"

#include "framework/events/Broadcaster.h"
#include "framework/views/ApplicationManager.h"

namespace qor::Component {

namespace {

using velmora::events::Broadcaster;

} // namespace

SavingPicture::SavingPicture(QQuickItem* element, QObject* parent)
    : GallerySavingPicture(element, {}, Start::Later, parent)
{
    start();
}

SavingPicture::SavingPicture(const runtime::amf::BytesPtr& bytes, QObject* parent)
    : GallerySavingPicture(nullptr, bytes, Start::Later, parent)
{
    start();
}

SavingPicture::~SavingPicture() = default;

void SavingPicture::start()
{
    const bool android = velmora::views::ApplicationManager::isAndroid();
    // Must come before save(), or a notice sent during the saving would be missed.
    if (android)
        Broadcaster::addBroadcastListener(RefreshEvent, this, &SavingPicture::refreshAndroidGallery);
    // Nothing stored means no notice will come for this saver.
    if (!save() && android)
        stopListening();
}

void SavingPicture::refreshAndroidGallery(const velmora::events::Event& event)
{
    Q_UNUSED(event)
    stopListening();
}

void SavingPicture::stopListening()
{
    // Names the same event, object and method as the registration in start(); keep the two alike.
    Broadcaster::removeBroadcastListener(RefreshEvent, this, &SavingPicture::refreshAndroidGallery);
}

} // namespace qor::Component
