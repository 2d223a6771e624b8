/*
 * Shows a list of videos and carries out what its rows ask for. The pushed data becomes the
 * model's list, makeRow() fills one cell at a time, and a row calls back with its record to open
 * the video or share it. The rows belong to their cells; the screen keeps just guarded pointers to
 * them.
 */
#include "app/views/Videos.h"

#include "app/beans/BeanValues.h"
#include "app/views/VideosInnerClass0.h"
#include "framework/utils/CacheManager.h"
#include "runtime/collections/ObservableListModel.h"
#include "runtime/services/UrlOpener.h"
#include "runtime/ui/ViewClass.h"

namespace qor::views {

namespace {

using runtime::amf::GenericObject;
using runtime::amf::ObjectPtr;
using runtime::collections::ObservableList;
using runtime::services::UrlOpener;

// Dynamic property on a cell in which makeRow() leaves the row, so that the next call for the same
// cell finds the one to replace.
constexpr const char* kRowProperty = "videoRow";

} // namespace

Videos::Videos(QQuickItem* parent)
    : AbstractView(parent)
{
    setTitle(Title);
    m_model = new runtime::collections::ObservableListModel(this);
}

Videos::~Videos() = default;

QVariant Videos::shareData(const QVariant& video)
{
    // Of the four flags isVideo alone is true, and videoShare carries the record itself.
    ObjectPtr object(new GenericObject);
    static_cast<GenericObject*>(object.data())
        ->setFields({{QStringLiteral("isShared"), false},
                     {QStringLiteral("isNews"), false},
                     {QStringLiteral("isModelType"), false},
                     {QStringLiteral("isVideo"), true},
                     {QStringLiteral("videoShare"), video}});
    return runtime::amf::wrap(object);
}

QObject* Videos::videosModel() const
{
    return m_model;
}

QList<VideosInnerClass0*> Videos::rows() const
{
    QList<VideosInnerClass0*> out;
    for (const auto& row : m_rows) {
        if (row)
            out.append(row);
    }
    return out;
}

void Videos::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    m_videos = runtime::amf::listOf(viewData());
    // makeRow() may be asked before this point, when m_videos is still null, and then returns no
    // row.
    if (!m_videos)
        m_videos = ObservableList::create(); // no videos: an empty list
    m_model->setList(m_videos);
}

QQuickItem* Videos::makeRow(QQuickItem* cell, int index, const QVariant& item)
{
    Q_UNUSED(item);
    if (!cell || !m_videos || index < 0 || index >= m_videos->size())
        return nullptr;
    if (auto* old = qobject_cast<QQuickItem*>(cell->property(kRowProperty).value<QObject*>())) {
        // deleteLater() waits for the event loop, so the old row is detached at once; otherwise it
        // would stay visible in the cell together with the new one.
        old->setParentItem(nullptr);
        old->deleteLater();
    }
    auto* row = new VideosInnerClass0(cell);
    // Owned by the cell and destroyed with it, upon which the pointer in m_rows turns null.
    row->setParent(cell);
    row->setObjectName(QStringLiteral("videoRow%1").arg(index));
    row->setOuterDocument(this);
    row->ensureLayout();
    row->setData(m_videos->at(index));
    row->setWidth(cell->width());
    // The row is the context object, so the connection ends with the row and a replaced one is not
    // resized after its deletion.
    connect(cell, &QQuickItem::widthChanged, row, [row, cell] { row->setWidth(cell->width()); });
    cell->setProperty(kRowProperty, QVariant::fromValue<QObject*>(row));
    m_rows.removeAll(nullptr);
    m_rows.append(row);
    return row;
}

bool Videos::openVideo(const QVariant& video)
{
    const QString link = beans::textOf(runtime::amf::field(video, QStringLiteral("videoUrl")));
    return UrlOpener::instance()->open(link, {}, UrlOpener::webSchemes());
}

void Videos::share(const QString& screenClass, const QVariant& video)
{
    // A value that holds no object is dropped here, so no share screen opens without a record.
    if (!runtime::amf::objectOf(video))
        return;
    pushView(runtime::ui::ViewClass::named(screenClass), shareData(video));
}

void Videos::onDeactivated()
{
    AbstractView::onDeactivated();
    // Clears this screen's group alone; the arrow and share icons sit in the global group and stay
    // decoded.
    velmora::utils::CacheManager::instance().clearCache(PictureGroup);
}

} // namespace qor::views
