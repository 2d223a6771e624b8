/*
 * Gives the summary sections their shared properties and the way they build rows. A section's
 * refresh() gathers data from the offer, often through setListedRows, and ends in setRows, which
 * stores the rows and emits rowsChanged for the layout. Setting a property never rebuilds rows;
 * that takes a call to refresh().
 */
#include "app/views/BuildMyCarItem.h"

#include "app/beans/BeanValues.h"
#include "framework/utils/CurrencyFormatterUtils.h"
#include "framework/utils/Utils.h"
#include "framework/views/ApplicationManager.h"

#include <cmath>

namespace qor::views {

namespace {

using velmora::utils::Utils;
using velmora::views::ApplicationManager;

// Scans the whole id list for each call. The list must not be null, which setListedRows checks
// beforehand.
bool listHolds(const runtime::amf::ListPtr& ids, int id)
{
    for (const QVariant& item : ids->source()) {
        const double value = beans::realOf(item);
        // An entry that is not a number is ruled out before the conversion, so it cannot match
        // whatever integer toInteger would make of it.
        if (!std::isnan(value) && beans::toInteger(value) == id)
            return true;
    }
    return false;
}

} // namespace

BuildMyCarItem::BuildMyCarItem(QQuickItem* parent)
    : LayoutItem(parent)
    , m_headingFontSize(headingFontSizeForDevice())
{
}

BuildMyCarItem::~BuildMyCarItem() = default;

int BuildMyCarItem::headingFontSizeForDevice()
{
    if (!ApplicationManager::isAndroid())
        return Utils::incrementFontSize(0);
    if (ApplicationManager::isLargeScreen() || ApplicationManager::isTablet())
        return Utils::incrementFontSize(6);
    return Utils::incrementFontSize(3);
}

void BuildMyCarItem::componentComplete()
{
    LayoutItem::componentComplete();
    ensureLayout();
}

void BuildMyCarItem::layoutReady()
{
    followLayoutImplicitSize(Qt::Vertical);
}

void BuildMyCarItem::setOfferBean(qor::beans::OfferBean* offer)
{
    // An offer that was destroyed already reads as null here, so setting null after that emits
    // nothing.
    if (m_offerBean == offer)
        return;
    m_offerBean = offer;
    emit offerBeanChanged();
}

void BuildMyCarItem::setOfferBeanObject(QObject* offer)
{
    // An object that is not an offer casts to null and clears the current one.
    setOfferBean(qobject_cast<qor::beans::OfferBean*>(offer));
}

void BuildMyCarItem::setListName(const QString& name)
{
    if (m_listName == name)
        return;
    m_listName = name;
    emit listNameChanged();
}

void BuildMyCarItem::setPaddingTop(qreal padding)
{
    m_paddingTop = padding;
    emit paddingChanged();
}

void BuildMyCarItem::setPaddingLeft(qreal padding)
{
    m_paddingLeft = padding;
    emit paddingChanged();
}

void BuildMyCarItem::setFontSize(int size)
{
    m_fontSize = size;
    emit fontSizeChanged();
}

QStringList BuildMyCarItem::rowNames() const
{
    QStringList names;
    // A row without a name adds an empty string, which keeps positions equal to those in m_rows.
    for (const QVariant& entry : m_rows)
        names.append(entry.toMap().value(QStringLiteral("name")).toString());
    return names;
}

void BuildMyCarItem::refresh() {}

void BuildMyCarItem::setRows(const QVariantList& rows, bool itemGroupShown)
{
    // Counter, rows and flag are all stored before the signal, since rows and itemGroupShown share
    // rowsChanged and are read together by its receivers.
    countRefresh();
    m_rows = rows;
    m_itemGroupShown = itemGroupShown;
    emit rowsChanged();
}

QVariantMap BuildMyCarItem::row(const QString& name, const QString& price)
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("price"), price}};
}

// With items of ids 3, 5, 8 and ids 8, 3, the rows are 3 then 8. An id listed twice still gives
// one row, and an id without an item gives none.
void BuildMyCarItem::setListedRows(const runtime::amf::ListPtr& items, const runtime::amf::ListPtr& ids,
                                   const QString& nameField)
{
    QVariantList rows;
    if (items && ids) {
        for (const QVariant& item : items->source()) {
            if (!listHolds(ids, beans::toInteger(runtime::amf::field(item, QStringLiteral("id")))))
                continue;
            const QVariant price = runtime::amf::field(item, QStringLiteral("price"));
            rows.append(row(beans::textOf(runtime::amf::field(item, nameField)),
                            velmora::utils::CurrencyFormatterUtils::format(beans::toInteger(price))));
        }
    }
    // Reached with a null list too, so the previous rows are replaced by none and the rebuild is
    // counted.
    setRows(rows, true);
}

} // namespace qor::views
