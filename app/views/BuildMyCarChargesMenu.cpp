/*
 * Keeps the list of charges for the menu and hands it to the layout as plain objects. Setting a
 * list emits chargesChanged, on which the layout reads chargeObjects again.
 */
#include "app/views/BuildMyCarChargesMenu.h"

#include "app/views/BuildMyCar.h"
#include "app/views/BuildMyCarInnerClass0.h"

namespace qor::views {

BuildMyCarChargesMenu::BuildMyCarChargesMenu(BuildMyCar* screen)
    : m_screen(screen)
{
    setParent(screen);
    setObjectName(QStringLiteral("chooseCharges"));
    setMenuTitle(Title);
    // Comes after m_screen is set: the screen property is CONSTANT, so the layout is never told of
    // a later value.
    ensureLayout();
}

BuildMyCarChargesMenu::~BuildMyCarChargesMenu() = default;

QObject* BuildMyCarChargesMenu::screenObject() const
{
    return m_screen;
}

void BuildMyCarChargesMenu::setCharges(const runtime::amf::ListPtr& charges)
{
    m_charges = charges;
    emit chargesChanged();
}

QVariantList BuildMyCarChargesMenu::chargeObjects() const
{
    QVariantList objects;
    if (!m_charges)
        return objects;
    for (const QVariant& item : m_charges->source()) {
        // Entries that are not objects are skipped, so the result can be shorter than m_charges.
        if (const auto record = runtime::amf::objectOf(item))
            objects.append(QVariant::fromValue<QObject*>(record.data()));
    }
    return objects;
}

QList<BuildMyCarInnerClass0*> BuildMyCarChargesMenu::rows() const
{
    QList<BuildMyCarInnerClass0*> rows;
    if (QQuickItem* list = child(QStringLiteral("listOfCharger"))) {
        for (QQuickItem* item : list->childItems()) {
            if (auto* row = qobject_cast<BuildMyCarInnerClass0*>(item))
                rows.append(row);
        }
    }
    return rows;
}

} // namespace qor::views
