#pragma once

// The app's picture saver, made once the customer has confirmed "Do you want to save this picture?": the
// framework's saver plus the answer to the "refreshAndroidGallery" notice it broadcasts on Android.
//
//   new qor::Component::SavingPicture(fullSizeCopy, this);   // saves at once; deletes itself when done
//
// On Android it listens for "refreshAndroidGallery" before the saving starts (the bus drops events until a first
// listener was ever added) and stops listening at the first one. A saving that stores nothing stops listening at
// once, so that no saver is left waiting. On iOS it listens to nothing and the photo album is used.

#include "framework/components/GallerySavingPicture.h"
#include "framework/events/Event.h"

namespace qor::Component {

class SavingPicture : public velmora::components::GallerySavingPicture {
    Q_OBJECT
public:
    explicit SavingPicture(QQuickItem* element, QObject* parent = nullptr);
    explicit SavingPicture(const runtime::amf::BytesPtr& bytes, QObject* parent = nullptr);
    ~SavingPicture() override;

    void refreshAndroidGallery(const velmora::events::Event& event);

private:
    Q_DISABLE_COPY(SavingPicture)
    void start();
    void stopListening();
};

} // namespace qor::Component
