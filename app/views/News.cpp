/*
 * Downloads the news, builds the brand bar from the catalogue and narrows the shared news list to
 * the selected brand. Activation and the refresh button both go through loadNews; its callback
 * newsLoaded takes over the list and the bar, hands the list to the row model and filters it. A
 * tap on the bar only changes the filter, without a new download. Rows are built by makeRow inside
 * cells that are passed in, and the screen tracks them through weak pointers.
 */
#include "app/views/News.h"

#include "app/beans/BeanValues.h"
#include "app/model/AssetsModel.h"
#include "app/model/DataModel.h"
#include "app/views/NewsInnerClass0.h"
#include "framework/utils/CacheManager.h"
#include "framework/views/AbstractMainView.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/collections/ObservableListModel.h"
#include "runtime/device/AppLifecycle.h"
#include "runtime/ui/ViewClass.h"

namespace qor::views {

namespace {

using model::AssetsModel;
using model::DataModel;
using runtime::collections::ListPtr;
using runtime::collections::ObservableList;
using velmora::utils::CacheManager;
using velmora::views::ApplicationManager;

// Dynamic property of a cell that points at its current row, so that makeRow can find and replace
// it.
constexpr const char* kRowProperty = "newsRow";

QString nameOf(const QVariant& record)
{
    return beans::textOf(runtime::amf::field(record, QStringLiteral("name")));
}

// The same entry of a list: the same record, or an equal plain value.
bool sameEntry(const QVariant& a, const QVariant& b)
{
    const auto objectA = runtime::amf::objectOf(a);
    const auto objectB = runtime::amf::objectOf(b);
    // Objects compare by identity: two records with equal fields are different entries, and an
    // object never equals a plain value.
    if (objectA || objectB)
        return objectA == objectB;
    return a == b;
}

} // namespace

News::News(QQuickItem* parent)
    : AbstractView(parent)
{
    setTitle(Title);
    m_model = new runtime::collections::ObservableListModel(this);
    m_homeIconName = AssetsModel::variantName(QStringLiteral("homeIcon"), AssetsModel::VariantRule::ActionBarIcon);
    m_refreshIconName =
        AssetsModel::variantName(QStringLiteral("refreshIcon"), AssetsModel::VariantRule::ActionBarIcon);
    if (ApplicationManager::isAndroid() && ApplicationManager::isDenseScreen())
        m_brandTabWidth = DenseTabWidth;
    // The firm entry is there before the first load, so the initial index 0 is valid from the
    // start.
    m_allBrandName = {Brand{FirmName, 0}};
}

News::~News() = default;

QList<News::Brand> News::brandsOf(const ListPtr& categories)
{
    QList<Brand> brands{Brand{FirmName, 0}};
    if (!categories)
        return brands;
    // Categories are flattened into one bar: two categories with 2 and 3 brands give 1 + 2 + 3 = 6
    // entries. One without a children list adds nothing.
    for (const QVariant& category : categories->items()) {
        const ListPtr children = runtime::amf::listOf(runtime::amf::field(category, QStringLiteral("children")));
        if (!children)
            continue;
        for (const QVariant& brand : children->items())
            brands.append({nameOf(brand), beans::realOf(runtime::amf::field(brand, QStringLiteral("id")))});
    }
    return brands;
}

ObservableList::Filter News::filterFor(double brandId, const ListPtr& news)
{
    if (brandId != 0) {
        return [brandId](const QVariant& item) {
            return beans::realOf(runtime::amf::field(item, QStringLiteral("brandId"))) == brandId;
        };
    }
    // The first item of each name shows: an item is hidden when an item before it in the list has its name. The
    // answer depends on the list alone, so a pass that another screen or a change of the list starts is right too.
    const QWeakPointer<ObservableList> weak = news;
    // The list keeps this filter, so capturing a strong pointer to the list would form a cycle and
    // it would never be freed.
    return [weak](const QVariant& item) {
        const ListPtr list = weak.toStrongRef();
        if (!list)
            return true;
        const QString name = nameOf(item);
        for (const QVariant& earlier : list->source()) {
            // The scan ends at the item itself or at an earlier one with its name. For the names
            // A, B, A, the first two items reach themselves and show, while the third meets the
            // first A and is hidden. The identity test must come before the name test, or every
            // item would hide itself.
            if (sameEntry(earlier, item))
                return true;
            if (nameOf(earlier) == name)
                return false;
        }
        return true;
    };
}

QStringList News::brandNames() const
{
    QStringList names;
    for (const Brand& brand : m_allBrandName)
        names.append(brand.name);
    return names;
}

QObject* News::newsModel() const
{
    return m_model;
}

QUrl News::homeIconSource() const
{
    return AssetsModel::picture(m_homeIconName).url();
}

QUrl News::refreshIconSource() const
{
    return AssetsModel::picture(m_refreshIconName).url();
}

QList<NewsInnerClass0*> News::rows() const
{
    QList<NewsInnerClass0*> out;
    for (const auto& row : m_rows) {
        if (row)
            out.append(row);
    }
    return out;
}

void News::layoutReady()
{
    AbstractView::layoutReady();
    QList<QQuickItem*> buttons;
    for (const auto* name : {"additionalIcon", "homeImage"}) {
        if (auto* button = child(QString::fromLatin1(name)))
            buttons.append(button);
    }
    setActionContent(buttons);
}

void News::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    if (auto* application = ApplicationManager::application(); application && application->lifecycle())
        connect(application->lifecycle(), &runtime::device::AppLifecycle::deactivated, this, &News::clearPictures);
}

void News::viewActivateHandler()
{
    AbstractView::viewActivateHandler();
    loadNews();
}

// ---- loading

void News::loadNews()
{
    ++m_loads;
    // Paired with hideBusyIndicator in newsLoaded, so the indicator stays up until the callback
    // arrives.
    ApplicationManager::showBusyIndicator(true);
    DataModel::instance().loadNews(this, [this] { newsLoaded(); });
}

void News::newsLoaded()
{
    auto& model = DataModel::instance();
    m_newsList = model.news();
    const QList<Brand> brands = brandsOf(model.categories());
    // Brands compare by name and id, so the signal goes out only when an entry or the order has
    // changed.
    if (brands != m_allBrandName) {
        m_allBrandName = brands;
        emit brandsChanged();
    }
    // The position stays selected; a shorter bar keeps its last entry.
    m_selectedIndex = qBound(0, m_selectedIndex, int(m_allBrandName.size()) - 1);
    // With index 5 on a bar that shrank to 4 entries, the selection becomes 3. The signal is sent
    // even when the index is unchanged, and after brandsChanged, so listeners read it against the
    // new bar.
    emit selectedIndexChanged();
    ApplicationManager::hideBusyIndicator();
    m_model->setList(m_newsList);
    filterNews();
    // Sent even when there is no list and filterNews has returned early.
    emit newsShown();
}

void News::filterNews()
{
    if (!m_newsList)
        return;
    m_newsList->setFilter(filterFor(m_allBrandName.value(m_selectedIndex).id, m_newsList), FilterId);
    m_newsList->refresh();
}

void News::buttonBar_changeHandler(int index)
{
    // Before the first load there is nothing to filter, so a tap on the bar is ignored.
    if (!m_newsList)
        return;
    clearPictures();
    // An index outside the bar, or the entry already selected, leaves the selection alone, but the
    // pictures are still cleared and the list filtered again.
    if (index >= 0 && index < m_allBrandName.size() && index != m_selectedIndex) {
        m_selectedIndex = index;
        emit selectedIndexChanged();
    }
    filterNews();
}

void News::clearPictures()
{
    CacheManager::instance().clearCache(PictureGroup);
}

// ---- rows

QQuickItem* News::makeRow(QQuickItem* cell, int index, const QVariant& item)
{
    Q_UNUSED(item);
    if (!cell || !m_newsList || index < 0 || index >= m_newsList->size())
        return nullptr;
    // A cell may be asked for a row again. The old row leaves the cell at once, so two never
    // overlap, while deleteLater lets any handler still running in it finish.
    if (auto* old = qobject_cast<QQuickItem*>(cell->property(kRowProperty).value<QObject*>())) {
        old->setParentItem(nullptr);
        old->deleteLater();
    }
    auto* row = new NewsInnerClass0(cell);
    // The cell owns the row, so the row is destroyed with it.
    row->setParent(cell);
    row->setObjectName(QStringLiteral("newsRow%1").arg(index));
    row->setOuterDocument(this);
    row->ensureLayout();
    row->setWidth(cell->width());
    row->setData(m_newsList->at(index));
    // The row is the context object, so this connection ends with the row and old width handlers
    // don't pile up on the cell.
    connect(cell, &QQuickItem::widthChanged, row, [row, cell] { row->setWidth(cell->width()); });
    cell->setProperty(kRowProperty, QVariant::fromValue<QObject*>(row));
    // Destroyed rows leave null pointers behind, which are dropped here to keep the list from
    // growing. A replaced row stays listed until its deferred deletion has run.
    m_rows.removeAll(nullptr);
    m_rows.append(row);
    return row;
}

void News::listNews_changeHandler(const QVariant& item)
{
    // Only object records open the details screen; a plain or empty value is ignored.
    if (!runtime::amf::objectOf(item))
        return;
    pushView(runtime::ui::ViewClass::named(QStringLiteral("NewsDetails")), item);
}

// ---- action bar

void News::additionalIcon_clickHandler()
{
    loadNews();
}

void News::homeImage_clickHandler()
{
    popToFirstView();
}

} // namespace qor::views
