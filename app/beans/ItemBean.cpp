/*
 * Implements a catalogue node: its setters pass through the base class assign(), and two methods
 * pick out the social links that carry the node's name. Both rest on one file-local test, so the
 * list filter and the single check agree for the same name. They differ in time: filterFunction
 * reads the current name, while a list from getSocialMedias keeps the name the node had when the
 * list was made.
 */
#include "app/beans/ItemBean.h"

#include "app/beans/BeanValues.h"

namespace {

bool brandNameIs(const QVariant& entry, const QString& name)
{
    const QVariant brandName = runtime::amf::field(entry, QStringLiteral("brandName"));
    const QString text = qor::beans::textOf(brandName);
    // QString's == finds null and "" equal, so nullness is compared as well. An entry without
    // brandName gives a null text and matches only a node whose name is null; "Abc" does not match
    // "abc".
    return text.isNull() == name.isNull() && text == name;
}

} // namespace

namespace qor::beans {

ItemBean::ItemBean(QObject* parent)
    : NotifyingRecord(parent)
{
}

ItemBean::~ItemBean() = default;

void ItemBean::setId(double value)
{
    assign(m_id, value, "id", &ItemBean::idChanged);
}

void ItemBean::setName(const QString& value)
{
    assign(m_name, value, "name", &ItemBean::nameChanged);
}

void ItemBean::setParentName(const QString& value)
{
    assign(m_parentName, value, "parentName", &ItemBean::parentNameChanged);
}

void ItemBean::setDescription(const QString& value)
{
    assign(m_description, value, "description", &ItemBean::descriptionChanged);
}

void ItemBean::setIcon(const runtime::amf::BytesPtr& value)
{
    assign(m_icon, value, "icon", &ItemBean::iconChanged);
}

void ItemBean::setIconUrl(const QString& value)
{
    assign(m_iconUrl, value, "iconUrl", &ItemBean::iconUrlChanged);
}

void ItemBean::setAccessories(const runtime::amf::ListPtr& value)
{
    assign(m_accessories, value, "accessories", &ItemBean::accessoriesChanged);
}

void ItemBean::setCharges(const runtime::amf::ListPtr& value)
{
    assign(m_charges, value, "charges", &ItemBean::chargesChanged);
}

void ItemBean::setChildren(const runtime::amf::ListPtr& value)
{
    // Only swapping the list pointer notifies here; assigning the same list again after editing
    // its items is silent.
    assign(m_children, value, "children", &ItemBean::childrenChanged);
}

void ItemBean::setCategoryName(const QString& value)
{
    assign(m_categoryName, value, "categoryName", &ItemBean::categoryNameChanged);
}

void ItemBean::setCategoryId(double value)
{
    assign(m_categoryId, value, "categoryId", &ItemBean::categoryIdChanged);
}

runtime::amf::ListPtr ItemBean::getSocialMedias(const runtime::amf::ListPtr& socialMedias) const
{
    // A null argument yields an empty list, not a null result, so callers can iterate it without a
    // check.
    auto result = runtime::collections::ObservableList::create(socialMedias ? socialMedias->source() : QVariantList());
    // The filter holds the name, not the node: the list may outlive it.
    const QString name = m_name;
    result->setFilter([name](const QVariant& entry) { return brandNameIs(entry, name); });
    result->refresh();
    return result;
}

bool ItemBean::filterFunction(const QVariant& entry) const
{
    return brandNameIs(entry, m_name);
}

} // namespace qor::beans
