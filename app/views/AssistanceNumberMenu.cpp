/*
 * Keeps one list for the life of the menu and refills it at each lookup, while the model made over
 * it in the constructor serves the cells. makeRow reads its record from that same list, by index.
 */
#include "app/views/AssistanceNumberMenu.h"

#include "app/views/Assistance.h"
#include "app/views/AssistanceInnerClass0.h"
#include "runtime/collections/ObservableListModel.h"

namespace qor::views {

AssistanceNumberMenu::AssistanceNumberMenu(Assistance* screen)
    : m_screen(screen)
    , m_numbers(runtime::collections::ObservableList::create())
{
    setParent(screen);
    setObjectName(QStringLiteral("chooseNumberMenu"));
    setMenuTitle(OwnTitle);
    m_model = new runtime::collections::ObservableListModel(m_numbers, this);
    ensureLayout();
}

AssistanceNumberMenu::~AssistanceNumberMenu() = default;

QObject* AssistanceNumberMenu::numbersModel() const
{
    return m_model;
}

void AssistanceNumberMenu::setNumbers(const QVariantList& numbers, const QString& insurerName)
{
    // Built from OwnTitle, not from the current title, so insurer names do not pile up over
    // several lookups.
    setMenuTitle(OwnTitle + QLatin1Char(' ') + insurerName);
    m_numbers->setSource(numbers);
}

QQuickItem* AssistanceNumberMenu::makeRow(QQuickItem* cell, int index, const QVariant& item)
{
    Q_UNUSED(item);
    if (!cell || index < 0 || index >= m_numbers->size())
        return nullptr;
    auto* row = new AssistanceInnerClass0(cell);
    row->setObjectName(QStringLiteral("numberRow%1").arg(index));
    row->setOuterDocument(m_screen);
    row->setRecord(m_numbers->at(index));
    row->setWidth(cell->width());
    // The row is the connection's context, so the lambda no longer runs once the row is destroyed.
    connect(cell, &QQuickItem::widthChanged, row, [row, cell] { row->setWidth(cell->width()); });
    return row;
}

} // namespace qor::views
