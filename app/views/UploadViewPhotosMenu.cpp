/*
 * Keeps the list of photo sources and makes an entry item for a cell on request. The model and
 * m_entries are always given the same list, so an index from the model addresses the right source
 * in makeEntry.
 */
#include "app/views/UploadViewPhotosMenu.h"

#include "app/views/UploadViewPhotos.h"
#include "app/views/UploadViewPhotosInnerClass1.h"
#include "runtime/collections/ObservableListModel.h"

namespace qor::views {

namespace {

constexpr const char* kEntryProperty = "photoSourceEntry";

} // namespace

UploadViewPhotosMenu::UploadViewPhotosMenu(UploadViewPhotos* screen)
    : m_screen(screen)
{
    setParent(screen);
    setObjectName(QStringLiteral("chooseAPhoto"));
    setMenuTitle(UploadViewPhotos::MenuTitle);
    m_model = new runtime::collections::ObservableListModel(this);
    m_entries = runtime::collections::ObservableList::create();
    m_model->setList(m_entries);
    // Called last, so that the layout finds the model with its list in place; entriesModel is a
    // CONSTANT property and announces no later change.
    ensureLayout();
}

UploadViewPhotosMenu::~UploadViewPhotosMenu() = default;

QObject* UploadViewPhotosMenu::entriesModel() const
{
    return m_model;
}

void UploadViewPhotosMenu::setEntries(const runtime::collections::ListPtr& entries)
{
    // A null list becomes an empty one, so m_entries stays non-null.
    m_entries = entries ? entries : runtime::collections::ObservableList::create();
    m_model->setList(m_entries);
}

QQuickItem* UploadViewPhotosMenu::makeEntry(QQuickItem* cell, int index, const QVariant& item)
{
    Q_UNUSED(item);
    if (!cell || !m_entries || index < 0 || index >= m_entries->size())
        return nullptr;
    if (auto* old = qobject_cast<QQuickItem*>(cell->property(kEntryProperty).value<QObject*>())) {
        // Detached at once, because deleteLater acts only later from the event loop and the old
        // entry would otherwise still sit in the cell beside the new one.
        old->setParentItem(nullptr);
        old->deleteLater();
    }
    auto* entry = new UploadViewPhotosInnerClass1(cell);
    entry->setParent(cell);
    entry->setObjectName(QStringLiteral("photoSource%1").arg(index));
    entry->setOuterDocument(m_screen);
    entry->ensureLayout();
    entry->setWidth(cell->width());
    entry->setEntry(m_entries->at(index));
    // With the entry as context object, the connection ends when the entry is destroyed, even if
    // the cell lives on.
    connect(cell, &QQuickItem::widthChanged, entry, [entry, cell] { entry->setWidth(cell->width()); });
    cell->setProperty(kEntryProperty, QVariant::fromValue<QObject*>(entry));
    return entry;
}

} // namespace qor::views
