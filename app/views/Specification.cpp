/*
 * Compares the technical data of two products, on screen and as an HTML e-mail.
 * creationCompleteHandler takes the product list from the view data and sets up both pickers; from
 * then on a change of either picker ends in recomputeSpecs, which rebuilds the list of
 * specification types to show. That list, m_specsType, is shared: makeRow and rowFor draw the
 * screen from it and emailBody writes the table from it. Values are looked up through the picked
 * item's specificationMap, keyed by the type's id as text. A null string stands for "this product
 * has no value" until it is replaced by NoValue for display.
 */
#include "app/views/Specification.h"

#include "app/model/AssetsModel.h"
#include "app/model/DataModel.h"
#include "app/views/EmailData.h"
#include "app/views/SpecificationInnerClass0.h"
#include "app/views/SpecificationShareMenu.h"
#include "framework/components/DropDownButton.h"
#include "framework/datastorage/DataManager.h"
#include "framework/datastorage/DataStorage.h"
#include "framework/utils/Utils.h"
#include "framework/utils/VariantTypes.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/amf/Value.h"
#include "runtime/collections/ObservableListModel.h"
#include "runtime/ui/ViewClass.h"

#include <cmath>

namespace qor::views {

namespace {

using model::AssetsModel;
using model::DataModel;
using runtime::collections::ListPtr;
using runtime::collections::ObservableList;
using velmora::components::DropDownButton;
using velmora::datastorage::DataManager;
using velmora::datastorage::DataStorage;
using velmora::views::ApplicationManager;

constexpr const char* kRowProperty = "dataRow";
const QString kPortrait = QStringLiteral("portrait");

// Takes strings only: a number or a missing field gives a null string and is not converted.
QString textField(const QVariant& record, const QString& name)
{
    const QVariant value = runtime::amf::field(record, name);
    return value.metaType() == QMetaType::fromType<QString>() ? value.toString() : QString();
}

bool isComparedCategory(const QVariant& product)
{
    const double category = runtime::amf::field(product, QStringLiteral("categoryId")).toDouble();
    return category == 2 || category == 3;
}

bool hasPick(const DropDownButton* picker)
{
    return picker && !runtime::amf::objectOf(picker->selectedItem()).isNull();
}

// The value of `key` in a product's technical data; undefined when they lack it.
QVariant mapValue(const runtime::amf::ObjectPtr& map, const QString& key)
{
    // Generic objects are asked for the key directly, other objects through field access. Without
    // an object the result is an invalid variant, which callers take as a missing key.
    if (auto* generic = qobject_cast<runtime::amf::GenericObject*>(map.data()))
        return generic->get(key);
    return map ? runtime::amf::field(map.data(), key) : QVariant();
}

// Null when nothing is picked; mapValue accepts that, so callers need no check of their own before
// a lookup.
runtime::amf::ObjectPtr mapOf(const DropDownButton* picker)
{
    if (!hasPick(picker))
        return {};
    return runtime::amf::objectOf(runtime::amf::field(picker->selectedItem(), QStringLiteral("specificationMap")));
}

QString cell(const QString& value)
{
    // Only a null string becomes NoValue; an empty but non-null value gives an empty cell.
    return QStringLiteral("<td align='center'>") +
           (value.isNull() ? Specification::NoValue : EmailData::escaped(value)) + QStringLiteral("</td>");
}

} // namespace

Specification::Specification(QQuickItem* parent)
    : AbstractView(parent)
{
    setTitle(Title);
    // One model serves the screen throughout; a new table is shown by giving it another list.
    m_model = new runtime::collections::ObservableListModel(this);
    m_homeIconName = AssetsModel::variantName(QStringLiteral("homeIcon"), AssetsModel::VariantRule::ActionBarIcon);
    m_shareIconName = AssetsModel::variantName(QStringLiteral("share"), AssetsModel::VariantRule::ActionBarIcon);
    m_shareFontSize = velmora::utils::Utils::decrementFontSize(3);
}

Specification::~Specification() = default;

QObject* Specification::specsModel() const
{
    return m_model;
}

QUrl Specification::homeIconSource() const
{
    return AssetsModel::picture(m_homeIconName).url();
}

QUrl Specification::shareIconSource() const
{
    return AssetsModel::picture(m_shareIconName).url();
}

DropDownButton* Specification::buttonOneCompare() const
{
    return childAs<DropDownButton>(QStringLiteral("buttonOneCompare"));
}

DropDownButton* Specification::buttonTwoCompare() const
{
    return childAs<DropDownButton>(QStringLiteral("buttonTwoCompare"));
}

// Makes the text key under which an id is found in the maps. Whole numbers lose their fraction, so
// 12.0 becomes "12", while 2.5 stays "2.5". An id that is neither number nor string gives a null
// string.
QString Specification::idText(const QVariant& id)
{
    if (velmora::utils::isNumberType(id)) {
        // The limit of 9.0e15 lies just below 2^53, up to which a double holds every whole number
        // exactly, so the cast to qint64 neither overflows nor rounds. Larger, infinite or NaN
        // values are formatted as doubles.
        const double number = id.toDouble();
        if (std::isfinite(number) && number == std::trunc(number) && std::abs(number) < 9.0e15)
            return QString::number(qint64(number));
        return QString::number(number);
    }
    return id.metaType() == QMetaType::fromType<QString>() ? id.toString() : QString();
}

void Specification::layoutReady()
{
    AbstractView::layoutReady();
    QList<QQuickItem*> buttons;
    // The order of the names is the order of the action buttons; one missing from the layout is
    // left out.
    for (const auto* name : {"additionalIcon", "homeImage"}) {
        if (auto* button = child(QString::fromLatin1(name)))
            buttons.append(button);
    }
    setActionContent(buttons);
    // Both pickers report to the same handler, as each row depends on the two picks together.
    for (DropDownButton* picker : {buttonOneCompare(), buttonTwoCompare()}) {
        if (picker)
            picker->setUpdateSelectedItemHandler(this, &Specification::updateSelectedItemHandler);
    }
}

void Specification::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    // An empty list replaces missing view data, so the code below can test for emptiness without a
    // null check.
    m_products = runtime::amf::listOf(viewData());
    if (!m_products)
        m_products = ObservableList::create();
    m_specsType = ObservableList::create();
    m_model->setList(m_specsType);
    if (m_products->items().isEmpty())
        return; // nothing to compare: no heading, pickers without items
    const QVariant first = m_products->items().constFirst();
    m_heading = textField(first, QStringLiteral("modelName")) + QLatin1Char(' ') +
                textField(first, QStringLiteral("parentName"));
    emit headingChanged();
    m_pickerOneItems = m_products;
    // For the two compared categories the second picker offers the cached products of the whole
    // category, and for others the same list as the first. With categoryId 2 the file name is the
    // prefix followed by "2".
    if (isComparedCategory(first)) {
        const QString file =
            DataModel::ProductFilePrefix + idText(runtime::amf::field(first, QStringLiteral("categoryId")));
        m_pickerTwoItems = runtime::amf::listOf(DataManager::instance().readData(DataStorage::fileCache(), file));
    } else {
        m_pickerTwoItems = m_products;
    }
    // The items are announced before the first product is selected, so that the picker can have
    // its list by then.
    emit pickerItemsChanged();
    if (auto* one = buttonOneCompare())
        one->setSelectedItem(first);
    // A single product has nothing to be compared with, unless its category brings the cached
    // list. One product of category 1 turns the mode on; one of category 2, or two products of
    // category 1, leave it off. It must be settled before recomputeSpecs, which ignores the second
    // picker in this mode.
    m_oneProductMode = m_products->items().size() == 1 && !isComparedCategory(first);
    emit oneProductModeChanged();
    recomputeSpecs();
}

void Specification::updateSelectedItemHandler()
{
    recomputeSpecs();
}

// Keeps those catalogue types for which at least one picked product has a value, in catalogue
// order. With types 1, 2 and 3, a first product holding key "1" and a second holding "3", rows 1
// and 3 remain. Without a catalogue or without picks the table is empty.
void Specification::recomputeSpecs()
{
    const auto one = mapOf(buttonOneCompare());
    const auto two = m_oneProductMode ? runtime::amf::ObjectPtr() : mapOf(buttonTwoCompare());
    QVariantList rows;
    const ListPtr types = DataModel::instance().specsType();
    const QVariantList catalogue = types ? types->items() : QVariantList();
    for (const QVariant& type : catalogue) {
        // A type without a usable id could not be looked up in either map, so it gets no row.
        const QString key = idText(runtime::amf::field(type, QStringLiteral("id")));
        if (key.isEmpty())
            continue;
        if (mapValue(one, key).isValid() || mapValue(two, key).isValid())
            rows.append(type);
    }
    // A new list is made each time, and m_specsType and the model must change together: makeRow
    // reads m_specsType by the index of the model's row. The signal comes last, when both agree.
    m_specsType = ObservableList::create(rows);
    m_model->setList(m_specsType);
    emit tableRefreshed();
}

QString Specification::getButtonItemSpecification(const DropDownButton* picker, const QString& typeId) const
{
    // Two cases are kept apart: without a map the answer is NoValue itself, while a map that lacks
    // the key, or holds null there, gives a null string for the caller to handle. Numbers go
    // through idText, so 1600.0 reads "1600".
    const auto map = mapOf(picker);
    if (!map)
        return NoValue;
    const QVariant value = mapValue(map, typeId);
    if (!value.isValid() || runtime::amf::isNull(value))
        return {};
    return value.metaType() == QMetaType::fromType<QString>() ? value.toString() : idText(value);
}

Specification::Row Specification::rowFor(const QVariant& dataType) const
{
    Row row;
    const QString key = idText(runtime::amf::field(dataType, QStringLiteral("id")));
    row.name = textField(dataType, QStringLiteral("name"));
    const QString one = getButtonItemSpecification(buttonOneCompare(), key);
    // Nulls are replaced before the comparison, so a value missing from both products compares
    // equal and the row is not red. "1600" against a missing value is red.
    row.value1 = one.isNull() ? NoValue : one;
    // With one product the row ends here, before the second value and the red mark are set.
    if (m_oneProductMode)
        return row;
    const QString two = getButtonItemSpecification(buttonTwoCompare(), key);
    row.value2 = two.isNull() ? NoValue : two;
    row.red = row.value1 != row.value2;
    return row;
}

QQuickItem* Specification::makeRow(QQuickItem* cellItem, int index, const QVariant& item)
{
    Q_UNUSED(item);
    // The index is checked against the current list, since the row's data is taken from there and
    // not from the item passed in.
    if (!cellItem || !m_specsType || index < 0 || index >= m_specsType->size())
        return nullptr;
    // A cell can be filled more than once and remembers its row in a dynamic property. The old row
    // is detached at once because deleteLater() removes it only when control returns to the event
    // loop; until then both rows would be visible.
    if (auto* old = qobject_cast<QQuickItem*>(cellItem->property(kRowProperty).value<QObject*>())) {
        old->setParentItem(nullptr);
        old->deleteLater();
    }
    auto* row = new SpecificationInnerClass0(cellItem);
    row->setParent(cellItem);
    row->setObjectName(QStringLiteral("specRow%1").arg(index));
    row->ensureLayout();
    row->setData(this, m_specsType->at(index));
    row->setWidth(cellItem->width());
    // The row is the context object of the connection, so the connection ends when the row is
    // destroyed and the lambda never touches a deleted row.
    connect(cellItem, &QQuickItem::widthChanged, row, [row, cellItem] { row->setWidth(cellItem->width()); });
    cellItem->setProperty(kRowProperty, QVariant::fromValue<QObject*>(row));
    return row;
}

// ---- the e-mail

QString Specification::emailTableRow(const QVariant& type) const
{
    const QString key = idText(runtime::amf::field(type, QStringLiteral("id")));
    const QString name = EmailData::escaped(textField(type, QStringLiteral("name")));
    const DropDownButton* one = buttonOneCompare();
    const DropDownButton* two = buttonTwoCompare();
    // A picker without a pick adds no cell at all, unlike on screen, where rowFor shows NoValue.
    const bool hasOne = hasPick(one);
    const bool hasTwo = hasPick(two);
    const QString value1 = hasOne ? getButtonItemSpecification(one, key) : QString();
    const QString value2 = hasTwo ? getButtonItemSpecification(two, key) : QString();
    QString out = QStringLiteral("<tr>");
    // Comparing QStrings treats null and empty as equal, so isNull() is compared too: a missing
    // value against an empty one counts as a difference. For "1600" against "2000" the name and
    // "2000" turn red, while "1600" stays plain.
    if (hasOne && hasTwo && (value1 != value2 || value1.isNull() != value2.isNull())) {
        out += QStringLiteral("<th><font color=RED>") + name + QStringLiteral("</FONT></th>") + cell(value1);
        out += value2.isNull() ? cell(value2)
                               : QStringLiteral("<td align='center'><FONT COLOR=RED>") + EmailData::escaped(value2) +
                                     QStringLiteral("</FONT></td>");
    } else {
        out += QStringLiteral("<th>") + name + QStringLiteral("</th>");
        if (hasOne)
            out += cell(value1);
        if (hasTwo)
            out += cell(value2);
    }
    return out + QStringLiteral("</tr>");
}

QString Specification::emailBody() const
{
    const DropDownButton* one = buttonOneCompare();
    const DropDownButton* two = buttonTwoCompare();
    const QString heading = EmailData::escaped(m_heading);
    // A picker missing from the layout is treated like one without a pick: its caption is
    // NoPickCaption, which adds no column heading.
    const QString captionOne = one ? one->label() : NoPickCaption;
    const QString captionTwo = two ? two->label() : NoPickCaption;
    QString body = QStringLiteral("<!DOCTYPE HTML><html><body>Dear Friend,<br><br>Please find below the "
                                  "specifications of ") +
                   heading;
    // The second product is named in the opening sentence only when it is really picked; its name
    // comes from the picked item, not from the button's label.
    if (captionTwo != NoPickCaption && hasPick(two))
        body +=
            QStringLiteral(" Compare to ") + EmailData::escaped(textField(two->selectedItem(), QStringLiteral("name")));
    body += QStringLiteral(".<br><br>");
    body +=
        QStringLiteral("<table border='1'cellspacing='0' cellpadding='0'><tr><th>") + heading + QStringLiteral("</th>");
    for (const QString& caption : {captionOne, captionTwo}) {
        if (caption != NoPickCaption)
            body += QStringLiteral("<th>") + EmailData::escaped(caption) + QStringLiteral("</th>");
    }
    body += QStringLiteral("</tr>");
    if (m_specsType) {
        // The e-mail has the same types in the same order as the table on screen, as both read
        // m_specsType.
        for (const QVariant& type : m_specsType->items())
            body += emailTableRow(type);
    }
    body += QStringLiteral("</table><br>Hoping the above offer meets your requirement, for more details please do "
                           "not hesitate to contact us.");
    body += QStringLiteral("<br><br><u>N.B:</u> In case of credit, 1percent additional mortgage fees on Registration "
                           "fees.<br>");
    body += QStringLiteral("<u>N.B:</u> All the prices, options and other details can change without any prior "
                           "notice.<br>");
    body += QStringLiteral("<u>N.B:</u> Any increase in customs duties or VAT, will be charged on customer's "
                           "account.<br>");
    return body + EmailData::comparisonFooter();
}

QVariant Specification::emailData() const
{
    return EmailData{m_heading + QStringLiteral(" Specs"), emailBody()}.toVariant();
}

// ---- taps

void Specification::homeImage_clickHandler()
{
    popToFirstView();
}

void Specification::additionalIcon_clickHandler()
{
    // The menu is made on the first tap and used again for later ones.
    if (!m_shareMenu)
        m_shareMenu = new SpecificationShareMenu(this);
    ApplicationManager::showMenu(m_shareMenu);
}

void Specification::email_clickHandler()
{
    // The message is built at the tap, so it holds the picks of that moment; later changes do not
    // reach the pushed view.
    pushView(runtime::ui::ViewClass::named(QStringLiteral("EmailView")), emailData());
}

void Specification::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    // Only tablets get the real new state; on other devices the base class is told "portrait"
    // whatever the orientation, so a landscape state never applies there.
    AbstractView::stateChanged(oldState, ApplicationManager::isTablet() ? newState : kPortrait, recursive);
}

} // namespace qor::views
