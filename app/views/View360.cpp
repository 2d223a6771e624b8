/*
 * Builds the picture groups from the record, decodes the shown group on pool threads and turns
 * frames by moving one picture item at a time into the group's container. Control runs from
 * creationCompleteHandler() to decode() at activation or a tab change, then through frameDecoded()
 * for each finished picture to renderImages() once the set is complete. Arrows and slides end in
 * rotate(), which moves the group's index and calls showFrame(). The state is held in m_groups,
 * whose order is the tab order, and only decodeFrame() runs off the GUI thread. releaseAll() drops
 * the content but keeps the groups.
 */
#include "app/views/View360.h"

#include "app/beans/ModelTypeBean.h"
#include "app/model/AssetsModel.h"
#include "runtime/device/MemoryReclaim.h"
#include "runtime/device/Stage.h"
#include "runtime/ui/ParentFill.h"
#include "runtime/ui/PictureItem.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QImageReader>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace qor::views {

namespace {

using model::AssetsModel;
using runtime::device::Stage;
using runtime::ui::PictureItem;

// Runs on a pool thread: the frame's bytes as a picture, or a null picture.
QImage decodeFrame(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The bytes come without a file name, so the reader has to find the format in the content.
    // Empty or unreadable bytes make read() return a null picture.
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

// A frame as its container shows it: the whole picture, letterboxed and smoothed, filling the container.
class FrameElement : public PictureItem {
public:
    explicit FrameElement(const QImage& picture)
        : m_fill(this)
    {
        setImage(picture);
        setFillMode(FillMode::Letterbox);
        setSmooth(true);
        m_fill.setEnabled(true);
    }

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override
    {
        PictureItem::itemChange(change, data);
        // showFrame() changes the parent at every step, so the fill is told each time, also when
        // the frame is taken out and has no parent.
        if (change == ItemParentHasChanged)
            m_fill.parentChanged();
    }

private:
    runtime::ui::ParentFill m_fill;
};

} // namespace

View360::View360(QQuickItem* parent)
    : AbstractView(parent)
{
    setTitle(Title);
    setActionBarVisible(false);
    m_backIconName = AssetsModel::variantName(QStringLiteral("backbutton"), AssetsModel::VariantRule::ActionBarIcon);
}

View360::~View360()
{
    // A pass after onRemoved() finds null pointers and empty lists, so nothing is deleted twice.
    releaseAll();
}

QStringList View360::view360GroupList() const
{
    QStringList names;
    for (const Group& g : m_groups)
        names.append(g.name);
    return names;
}

// The fallback to the first group is what shows "Exterior" while no tab is selected (-1). Before
// the groups are made the name is empty, and groupNamed() finds nothing for it.
QString View360::shownGroup() const
{
    if (m_selectedTab >= 0 && m_selectedTab < m_groups.size())
        return m_groups.at(m_selectedTab).name;
    return m_groups.isEmpty() ? QString() : m_groups.first().name;
}

// Stays the invalid default size (-1 by -1) until renderImages() has measured the group.
QSizeF View360::exteriorFrameSize() const
{
    const Group* g = groupNamed(Exterior);
    return g ? g->frameSize : QSizeF();
}

QSizeF View360::interiorFrameSize() const
{
    const Group* g = groupNamed(Interior);
    return g ? g->frameSize : QSizeF();
}

QUrl View360::backIconSource() const
{
    return AssetsModel::picture(m_backIconName).url();
}

QUrl View360::leftArrowSource() const
{
    return AssetsModel::color360ViewLeftArrow().url();
}

QUrl View360::rightArrowSource() const
{
    return AssetsModel::color360ViewRightArrow().url();
}

// The pointer leads into m_groups and can dangle after an append, so anything that runs later must
// keep the name and look the group up again.
View360::Group* View360::groupNamed(const QString& name)
{
    for (Group& g : m_groups) {
        if (g.name == name)
            return &g;
    }
    return nullptr;
}

const View360::Group* View360::groupNamed(const QString& name) const
{
    return const_cast<View360*>(this)->groupNamed(name);
}

runtime::amf::ListPtr View360::frames(const QString& group) const
{
    const Group* g = groupNamed(group);
    return g ? g->frames : runtime::amf::ListPtr();
}

QQuickItem* View360::container(const QString& group) const
{
    const Group* g = groupNamed(group);
    return g ? g->container.data() : nullptr;
}

int View360::currentIndex(const QString& group) const
{
    const Group* g = groupNamed(group);
    return g ? g->index : 0;
}

int View360::decoderCount(const QString& group) const
{
    const Group* g = groupNamed(group);
    return g ? g->decoderCount : 0;
}

int View360::finishedDecoders(const QString& group) const
{
    const Group* g = groupNamed(group);
    return g ? g->finished : 0;
}

// Positions match frame numbers: an element deleted elsewhere leaves a null entry and does not
// shift the others.
QList<PictureItem*> View360::decodedFrames(const QString& group) const
{
    QList<PictureItem*> out;
    if (const Group* g = groupNamed(group)) {
        for (const auto& element : g->elements)
            out.append(element.data());
    }
    return out;
}

// Reads the container's children and not the index, so it reports what is really in place.
// Children that are not picture items are passed over.
PictureItem* View360::shownFrame(const QString& group) const
{
    const Group* g = groupNamed(group);
    if (!g || !g->container)
        return nullptr;
    for (QQuickItem* item : g->container->childItems()) {
        if (auto* frame = qobject_cast<PictureItem*>(item))
            return frame;
    }
    return nullptr;
}

// ---- lifecycle

void View360::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    const auto record = runtime::amf::recordOf<beans::ModelTypeBean>(viewData());
    // NaN equals nothing, so without a record both groups are made, each with a null frame list.
    const double category = record ? record->categoryId() : std::nan("");
    const bool exteriorOnly = category == 2 || category == 3;
    Group exterior;
    exterior.name = Exterior;
    exterior.frames = record ? record->exteriorImages() : runtime::amf::ListPtr();
    exterior.container = child(QStringLiteral("externalImageGroup"));
    m_groups.append(exterior);
    if (!exteriorOnly) {
        Group interior;
        interior.name = Interior;
        interior.frames = record ? record->interiorImages() : runtime::amf::ListPtr();
        interior.container = child(QStringLiteral("internalImageGroup"));
        m_groups.append(interior);
    }
    // Category 2 gives one group, no required selection and tab -1; category 1 gives two groups, a
    // required selection and tab 0. Both fields are set before the signals go out, so a handler
    // reads matching values.
    m_selectionRequired = !exteriorOnly;
    m_selectedTab = exteriorOnly ? -1 : 0;
    emit groupsChanged();
    emit selectedTabChanged();
}

void View360::viewActivateHandler()
{
    AbstractView::viewActivateHandler();
    Stage::instance().setTouchMode(Stage::TouchMode::TouchPoint);
    // Runs at each activation, but decodingStarted lets only the first one start decoders.
    if (Group* exterior = groupNamed(Exterior))
        decode(*exterior);
    setExteriorShown(true);
}

void View360::addedToStage()
{
    Stage::instance().setAspectRatio(Stage::AspectRatio::Landscape);
}

void View360::onRemoved()
{
    AbstractView::onRemoved();
    releaseAll();
    // Asked last, when the pictures and elements have already been deleted.
    runtime::device::MemoryReclaim::request();
}

// decodingStarted stays set, so a tab change after the release does not decode the group again.
void View360::releaseAll()
{
    for (Group& g : m_groups) {
        // Deleting the decoders drops their connections: a decode still running ends unseen.
        delete g.decoders.data();
        for (const auto& element : g.elements)
            delete element.data();
        g.elements.clear();
        g.pictures.clear();
        g.frames.reset();
        g.container.clear();
        g.index = 0;
        g.finished = 0;
    }
}

// ---- decoding and rendering

void View360::decode(Group& g)
{
    if (g.decodingStarted)
        return;
    g.decodingStarted = true;
    g.elements.clear();
    g.finished = 0;
    const QVariantList items = g.frames ? g.frames->items() : QVariantList();
    // One null picture per frame is laid out first, because decoders may finish in any order and
    // each writes to its own slot. With no frames the loop starts nothing and no rendering
    // follows.
    g.pictures = QList<QImage>(items.size());
    // One parent for all watchers of the group, so releaseAll() can end them with a single delete.
    auto* decoders = new QObject(this);
    g.decoders = decoders;
    const QString name = g.name;
    for (int i = 0; i < items.size(); ++i) {
        const auto bytes = runtime::amf::bytesOf(items.at(i));
        auto* watcher = new QFutureWatcher<QImage>(decoders);
        ++g.decoderCount;
        // Connected before setFuture(), since a short decode could otherwise finish before anyone
        // listens. The lambda holds the group's name and not the reference, which may not outlive
        // this call.
        connect(watcher, &QFutureWatcher<QImage>::finished, watcher,
                [this, watcher, name, i] { frameDecoded(name, i, watcher->result()); });
        // A copy of the bytes: the decoder never sees later edits of the record's arrays.
        watcher->setFuture(QtConcurrent::run(decodeFrame, bytes ? QByteArray(*bytes) : QByteArray()));
    }
}

// For three frames finishing in the order 2, 0, 1 the count goes 1, 2, 3 and the third call
// renders. After a release the picture list is empty, so the range test turns any result away.
void View360::frameDecoded(const QString& group, int frame, const QImage& picture)
{
    Group* g = groupNamed(group);
    // A frame that does not decode keeps its group from being rendered.
    if (!g || picture.isNull() || frame < 0 || frame >= g->pictures.size())
        return;
    g->pictures[frame] = picture;
    ++g->finished;
    if (g->finished == g->pictures.size())
        renderImages(group);
}

void View360::renderImages(const QString& group)
{
    Group* g = groupNamed(group);
    // Elements already present mean the group has been rendered; a second set would be added to
    // the first.
    if (!g || g->pictures.isEmpty() || !g->elements.isEmpty())
        return;
    for (const QImage& picture : std::as_const(g->pictures)) {
        if (picture.isNull())
            return;
    }
    const QQuickItem* bar = child(QStringLiteral("buttonBar"));
    const qreal barHeight = bar ? bar->height() : 0;
    const qreal widthLimit = width() - WidthMargin;
    const qreal heightTest = height() - barHeight - HeightTest;
    // A frame higher than heightTest is given heightLimit. With a height of 500 and a bar of 60
    // these are 420 and 410: a picture 600 high counts as 410, one 415 high keeps 415. For a width
    // of 800 the limit is 730.
    const qreal heightLimit = height() - barHeight - HeightLimit;
    QSizeF box;
    for (const QImage& picture : std::as_const(g->pictures)) {
        auto* element = new FrameElement(picture);
        // The screen owns every element as a QObject, so frames that are not in the container, and
        // have no parent item, still have an owner.
        element->setParent(this);
        g->elements.append(element);
        const qreal w = picture.width() > widthLimit ? widthLimit : picture.width();
        const qreal h = picture.height() > heightTest ? heightLimit : picture.height();
        // The box takes the largest width and the largest height, which may come from different
        // frames.
        box = box.expandedTo(QSizeF(w, h));
    }
    g->pictures.clear();
    g->frameSize = box;
    emit frameSizeChanged();
    g->index = 0;
    showFrame(*g);
    // A single frame has nothing to turn to. The flag is one for the whole screen and is set when
    // a group is rendered, not when the tab changes.
    const bool arrows = g->elements.size() != 1;
    if (arrows != m_arrowsVisible) {
        m_arrowsVisible = arrows;
        emit arrowsVisibleChanged();
    }
    emit groupRendered(group);
}

void View360::showFrame(Group& g)
{
    if (!g.container || g.index < 0 || g.index >= g.elements.size())
        return;
    // Only this group's own elements are taken out, so other children of the container stay and
    // one frame at most is left in it.
    for (const auto& element : std::as_const(g.elements)) {
        if (element && element->parentItem() == g.container)
            element->setParentItem(nullptr);
    }
    if (PictureItem* frame = g.elements.at(g.index))
        frame->setParentItem(g.container);
}

// ---- stepping

void View360::rotate(bool next)
{
    Group* g = groupNamed(shownGroup());
    if (!g || g->elements.isEmpty())
        return;
    // With 36 frames last is 35: the next frame after 35 is 0, and the one before 0 is 35. With
    // one frame the index stays 0.
    const int last = int(g->elements.size()) - 1;
    if (next)
        g->index = g->index >= last ? 0 : g->index + 1;
    else
        g->index = g->index <= 0 ? last : g->index - 1;
    showFrame(*g);
}

void View360::setExteriorShown(bool shown)
{
    if (shown == m_exteriorShown)
        return;
    m_exteriorShown = shown;
    emit exteriorShownChanged();
}

void View360::buttonBar_changeHandler(int index)
{
    if (index < 0 || index >= m_groups.size())
        return;
    // A bar that needs no selection lets the selected tab go again.
    const int selected = !m_selectionRequired && index == m_selectedTab ? -1 : index;
    // In a bar with "Exterior" alone, the first tap on tab 0 selects it and the second sets -1;
    // the group shown is the same both times.
    if (selected != m_selectedTab) {
        m_selectedTab = selected;
        emit selectedTabChanged();
    }
    // Must follow the change of m_selectedTab, which shownGroup() reads.
    const QString shown = shownGroup();
    if (Group* g = groupNamed(shown))
        decode(*g);
    setExteriorShown(shown == Exterior);
}

void View360::graphicLeftButton_clickHandler()
{
    // The left arrow steps the same way as a slide to the left.
    rotate(true);
}

void View360::graphicRightArrow_clickHandler()
{
    rotate(false);
}

void View360::backButton_clickHandler()
{
    popView();
}

void View360::mainGroup_touchBeginHandler(qreal x)
{
    // Without this start value the first move would be measured from where the previous touch
    // ended.
    m_previousX = x;
}

void View360::mainGroup_touchMoveHandler(qreal x)
{
    // The distance is taken from the last move, not from the touch's start, so slow slides do not
    // add up: moves of 3 pixels, or of exactly 4, turn nothing. A move of 5 turns one frame, and
    // so does one of 40.
    const qreal moved = x - m_previousX;
    if (moved > Speed)
        rotate(false);
    else if (moved < -Speed)
        rotate(true);
    m_previousX = x;
}

} // namespace qor::views
