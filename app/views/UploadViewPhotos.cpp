/*
 * Runs the photo screen of one category around a single shared list: the category's own `photos`,
 * which the model shows, fileReady appends to and DeletePhoto removes from. Adding a photo goes
 * from the add button through the source menu to the CameraUtil, whose signal comes back to
 * fileReady; deleting goes through a confirming pop-up. The list is set and the camera made in
 * creationCompleteHandler, and the camera is deleted again in onRemoved, so handlers that can run
 * outside that span check first. Tiles call back into the screen to delete a photo or to open it
 * full size.
 */
#include "app/views/UploadViewPhotos.h"

#include "app/beans/BeanValues.h"
#include "app/beans/PhotoBean.h"
#include "app/views/UploadViewPhotosInnerClass0.h"
#include "app/views/UploadViewPhotosMenu.h"
#include "framework/components/CameraEvent.h"
#include "framework/components/CameraUtil.h"
#include "framework/utils/CacheManager.h"
#include "framework/views/AbstractMainView.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/collections/ObservableListModel.h"
#include "runtime/services/PhotoSource.h"
#include "runtime/ui/PictureItem.h"

#include <memory>

namespace qor::views {

namespace {

using runtime::collections::ListPtr;
using runtime::collections::ObservableList;
using velmora::components::CameraEvent;
using velmora::components::CameraUtil;
using velmora::utils::CacheManager;
using velmora::views::ApplicationManager;

QVariant photoSource(int id, const QString& name)
{
    auto* item = new runtime::amf::GenericObject;
    item->set(QStringLiteral("id"), id);
    // The name is both the label and the key: listOfSelection_clickHandler tells the entries apart
    // by this text and does not look at the id.
    item->set(QStringLiteral("name"), name);
    return runtime::amf::wrap(runtime::amf::ObjectPtr(item));
}

// The place of `item` in the list's source, by identity for records.
int sourceIndexOf(const ListPtr& list, const QVariant& item)
{
    // An item with no object behind it is compared by value instead. The first match wins, so a
    // record listed twice gives the lower index.
    const auto object = runtime::amf::objectOf(item);
    const QVariantList& source = list->source();
    for (int i = 0; i < source.size(); ++i) {
        if (object ? runtime::amf::objectOf(source.at(i)) == object : source.at(i) == item)
            return i;
    }
    return -1;
}

} // namespace

UploadViewPhotos::UploadViewPhotos(QQuickItem* parent)
    : AbstractView(parent)
{
    m_model = new runtime::collections::ObservableListModel(this);
    // The viewer comes from its member initializer in the header, so it already exists here.
    // Relaying its signal keeps the fullSizeOpen property up to date.
    connect(m_fullSize, &Component::FullSizeViewer::openChanged, this, &UploadViewPhotos::fullSizeOpenChanged);
}

UploadViewPhotos::~UploadViewPhotos() = default;

QObject* UploadViewPhotos::photosModel() const
{
    return m_model;
}

int UploadViewPhotos::columns() const
{
    // The fraction is dropped: a width of 700 gives 700 / 220 = 3 columns. The lower bound of 1
    // covers a screen that is narrower than one tile or has no width yet.
    return qMax(1, int(width() / kMinTileWidth));
}

ListPtr UploadViewPhotos::photoSources()
{
    auto sources = ObservableList::create();
    sources->append(photoSource(1, ChooseFromLibrary));
    if (runtime::services::PhotoSource::camera()->isAvailable())
        sources->append(photoSource(2, CaptureAPhoto));
    return sources;
}

void UploadViewPhotos::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    setTitle(beans::textOf(runtime::amf::field(category(), QStringLiteral("name"))) + TitleSuffix);
    m_photos = runtime::amf::listOf(runtime::amf::field(category(), QStringLiteral("photos")));
    if (!m_photos)
        m_photos = ObservableList::create(); // no category: nothing to keep
    // The model gets the list object itself; fileReady and DeletePhoto change that list and do not
    // touch the model.
    m_model->setList(m_photos);
    m_camera = new CameraUtil(this);
    connect(m_camera, &CameraUtil::fileReady, this, &UploadViewPhotos::fileReady);
    if (auto* application = ApplicationManager::application())
        connect(application, &velmora::views::AbstractMainView::deactivated, this,
                &UploadViewPhotos::applicationDeactivated);
}

void UploadViewPhotos::onRemoved()
{
    AbstractView::onRemoved();
    // The screen has left: stop waiting for the picker or the camera, so that a late answer adds nothing.
    delete m_camera;
    // A menu entry tapped after this point finds no camera, so the tap only closes the menu.
    m_camera = nullptr;
}

void UploadViewPhotos::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    AbstractView::geometryChange(newGeometry, oldGeometry);
    // columns() depends on the width alone, so a change of height or position need not notify its
    // readers.
    if (newGeometry.width() != oldGeometry.width())
        emit geometryChanged();
}

void UploadViewPhotos::applicationDeactivated()
{
    CacheManager::instance().clearCache(PictureGroup);
}

// ---- adding photos

void UploadViewPhotos::ChooseAPhotoFunction()
{
    if (fullSizeOpen() || isRemoved())
        return;
    if (!m_menu)
        m_menu = new UploadViewPhotosMenu(this);
    // The sources are built again at each opening, so the camera entry follows what the device
    // reports at that moment, while the menu itself is made once and reused.
    m_menu->setEntries(photoSources());
    ApplicationManager::showMenu(m_menu);
}

void UploadViewPhotos::listOfSelection_clickHandler(const QVariant& entry)
{
    ApplicationManager::hideMenu();
    if (!m_camera)
        return;
    const QString name = beans::textOf(runtime::amf::field(entry, QStringLiteral("name")));
    if (name == ChooseFromLibrary)
        m_camera->browseImage();
    else if (name == CaptureAPhoto)
        m_camera->takePicture();
}

void UploadViewPhotos::fileReady(const CameraEvent& event)
{
    // Done before the check for a removed screen, so that an early return does not leave the
    // indicator up.
    ApplicationManager::hideBusyIndicator();
    if (isRemoved())
        return;
    QSharedPointer<beans::PhotoBean> photo(new beans::PhotoBean);
    photo->setIcon(runtime::amf::BytesPtr::create(event.byteArray));
    photo->setExtension(event.extension);
    m_photos->append(runtime::amf::wrap(runtime::amf::ObjectPtr(photo)));
}

// ---- the tiles

QQuickItem* UploadViewPhotos::makeTile(QQuickItem* cell, int index, const QVariant& item)
{
    Q_UNUSED(item);
    // m_photos is null until creationCompleteHandler has run, and the index is checked against the
    // list as it is now.
    if (!cell || !m_photos || index < 0 || index >= m_photos->size())
        return nullptr;
    return replaceCellRow(cell, [&] {
        auto* tile = new UploadViewPhotosInnerClass0(cell);
        tile->setObjectName(QStringLiteral("photoTile%1").arg(index));
        tile->setOuterDocument(this);
        tile->ensureLayout();
        tile->setPhoto(m_photos->at(index));
        return tile;
    });
}

void UploadViewPhotos::DeletePhoto(const QVariant& photo)
{
    ApplicationManager::ShowPopUp(
        this,
        [this, photo](bool commit) {
            if (!commit || !m_photos)
                return;
            // Looked up only when the answer comes, because the list may have changed while the
            // question was open. A photo that is already gone gives -1 and nothing is removed.
            const int index = sourceIndexOf(m_photos, photo);
            if (index >= 0)
                m_photos->removeAt(index);
        },
        DeleteQuestion, true);
}

// ---- the full-size picture

void UploadViewPhotos::buttonClicked(QQuickItem* picture)
{
    QQuickItem* group = child(QStringLiteral("mainGroup"));
    if (!group || !picture || m_fullSize->isOpen())
        return;
    const QImage bitmap = CacheManager::instance().picture(picture);
    if (bitmap.isNull())
        return; // nothing shown yet
    // Wide pictures are shown as a smaller copy.
    std::unique_ptr<runtime::ui::PictureItem> smaller;
    // A picture of 3000 x 2000 becomes 1200 x 800, while one exactly 2000 wide is passed on as it
    // is. Both sides take the same factor, so ignoring the aspect ratio changes the proportions by
    // no more than the rounding.
    if (bitmap.width() > FullSizeMaxWidth) {
        smaller = std::make_unique<runtime::ui::PictureItem>();
        smaller->setImage(bitmap.scaled(qRound(bitmap.width() * FullSizeScale), qRound(bitmap.height() * FullSizeScale),
                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        picture = smaller.get();
    }
    // `smaller` is destroyed when this method returns, so the viewer may use the item passed here
    // only during the call.
    m_fullSize->open(group, picture);
}

void UploadViewPhotos::mainGroup_clickHandler()
{
    m_fullSize->close();
}

} // namespace qor::views
