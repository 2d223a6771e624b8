/*
 * Takes one offer from the chosen product to the "saveOffer" call. A change of the offer arrives
 * as a property name in offerChanged and ends in refreshSummary, where the sections refresh
 * themselves. Confirming is a chain in which each step starts the next: total, customer, comment
 * form, question, service call, answer popup. The same OfferBean is shared by the pickers, the
 * comment form and the call.
 */
#include "app/views/BuildMyCar.h"

#include "app/beans/BeanValues.h"
#include "app/beans/CustomerDataBean.h"
#include "app/beans/ServiceNames.h"
#include "app/model/DataModel.h"
#include "app/views/BuildMyCarChargesMenu.h"
#include "app/views/BuildMyCarItem.h"
#include "app/views/BuildMyCarTotalItem.h"
#include "app/views/CommentForm.h"
#include "framework/events/Broadcaster.h"
#include "framework/model/ServicesModel.h"
#include "framework/utils/Utils.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/collections/ObservableList.h"
#include "runtime/ui/ViewClass.h"

namespace qor::views {

namespace {

using model::DataModel;
using runtime::amf::ListPtr;
using runtime::amf::ObjectPtr;
using runtime::collections::ObservableList;
using runtime::ui::ViewClass;
using velmora::events::Broadcaster;
using velmora::model::FaultHandler;
using velmora::model::ResultHandler;
using velmora::model::ServicesModel;
using velmora::utils::Utils;
using velmora::views::ApplicationManager;

const QString kPortrait = QStringLiteral("portrait");

// The sections in the order they are rebuilt.
const char* const kSections[] = {"buildMyCarAccessoryItem", "buildMyCarSelectColorsItem", "buildMyCarModelYearItem",
                                 "buildMyCarChargersItem"};

bool hasItems(const ListPtr& list)
{
    // A null list and an empty one are treated alike, which lets the tap handlers ignore a product
    // that offers nothing.
    return list && !list->source().isEmpty();
}

int chargeTypeOf(const QVariant& charge)
{
    return beans::toInteger(runtime::amf::field(charge, QStringLiteral("chargeTypeId")));
}

int idOf(const QVariant& record)
{
    return beans::toInteger(runtime::amf::field(record, QStringLiteral("id")));
}

} // namespace

BuildMyCar::BuildMyCar(QQuickItem* parent)
    : AbstractView(parent)
    , m_offerBean(new beans::OfferBean)
{
    setTitle(Title);
    const bool android = ApplicationManager::isAndroid();
    m_buttonFontSize =
        android && ApplicationManager::isSmallScreen() ? Utils::decrementFontSize(3) : Utils::incrementFontSize(0);
    m_denseConfirm = android && ApplicationManager::isDenseScreen();
    // The offer is shared and can outlive the screen; with `this` as context, the connection ends
    // when the screen is destroyed.
    connect(m_offerBean.data(), &beans::NotifyingRecord::propertyChange, this,
            [this](const QString& name) { offerChanged(name); });
}

BuildMyCar::~BuildMyCar() = default;

qreal BuildMyCar::confirmWidth() const
{
    // On a dense Android screen the width is fixed at 500. Elsewhere it is the screen width less
    // 40, kept between 0 and 360: a width of 320 gives 280, 800 gives 360 and 30 gives 0.
    return m_denseConfirm ? kDenseConfirmWidth : qMin(kConfirmWidth, qMax<qreal>(0, width() - 40));
}

void BuildMyCar::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    AbstractView::geometryChange(newGeometry, oldGeometry);
    // Only the width enters confirmWidth, so a change of height alone emits nothing.
    if (newGeometry.width() != oldGeometry.width())
        emit confirmWidthChanged();
}

void BuildMyCar::stateChanged(const QString& oldState, const QString& newState, bool recursive)
{
    // Off tablets the base class is told "portrait" whatever the new state is.
    AbstractView::stateChanged(oldState, ApplicationManager::isTablet() ? newState : kPortrait, recursive);
}

// ---- the offer

void BuildMyCar::creationCompleteHandler()
{
    AbstractView::creationCompleteHandler();
    // The product must be set before productList is used, because that reads its fields from the
    // offer's product.
    m_offerBean->setProduct(runtime::amf::objectOf(viewData()));
    ListPtr included;
    if (const ListPtr charges = productList(QStringLiteral("charges"))) {
        for (const QVariant& charge : charges->source()) {
            if (chargeTypeOf(charge) != kIncludedChargeType)
                continue;
            // The list is made at the first included charge, so chargesIds is set to null when the
            // product has none. Charges with ids 4, 7 and 9 and types 1, 2 and 1 give the list 4,
            // 9.
            if (!included)
                included = ObservableList::create();
            included->append(idOf(charge));
        }
    }
    m_offerBean->setChargesIds(included);
    // Called directly, so the first summary does not depend on the setters above reporting a
    // change.
    refreshSummary();
}

ListPtr BuildMyCar::productList(const QString& field) const
{
    return runtime::amf::listOf(runtime::amf::field(m_offerBean->product().data(), field));
}

void BuildMyCar::offerChanged(const QString& name)
{
    // A picker may also edit an id list in place: follow the list the offer holds now.
    if (name == QLatin1String("accessoriesIds"))
        watchIdList(m_accessoriesIdsWatch, m_offerBean->accessoriesIds());
    else if (name == QLatin1String("chargesIds"))
        watchIdList(m_chargesIdsWatch, m_offerBean->chargesIds());
    refreshSummary();
}

void BuildMyCar::watchIdList(QMetaObject::Connection& connection, const ListPtr& list)
{
    // The old connection goes first; otherwise edits to a list the offer no longer holds would
    // still rebuild the summary, and setting the same list twice would refresh it twice per edit.
    // A null list leaves nothing watched.
    disconnect(connection);
    if (list)
        connection =
            connect(list->notifier(), &runtime::collections::ListNotifier::changed, this, &BuildMyCar::refreshSummary);
}

void BuildMyCar::refreshSummary()
{
    for (const char* name : kSections) {
        // A section that is not found is skipped, so a refresh can run before the layout has all
        // its children.
        if (auto* section = childAs<BuildMyCarItem>(QString::fromLatin1(name)))
            section->refresh();
    }
    if (auto* total = childAs<BuildMyCarTotalItem>(QStringLiteral("totalItem")))
        total->refresh();
}

// ---- taps

void BuildMyCar::buttonSelectColors_clickHandler()
{
    // Without colours the tap does nothing. The picker receives the shared offer itself, so its
    // changes come back through offerChanged.
    if (hasItems(productList(QStringLiteral("modelTypeHasColors"))))
        pushView(ViewClass::named(QStringLiteral("SelectionColors")), runtime::amf::wrap(ObjectPtr(m_offerBean)));
}

void BuildMyCar::accessories_clickHandler()
{
    if (hasItems(productList(QStringLiteral("accessories"))))
        pushView(ViewClass::named(QStringLiteral("AddAccessory")), runtime::amf::wrap(ObjectPtr(m_offerBean)));
}

void BuildMyCar::chargers_clickHandler()
{
    const ListPtr charges = productList(QStringLiteral("charges"));
    if (!hasItems(charges))
        return;
    // The menu works on copies in a new list made at each opening, which leaves the product's own
    // charges alone. Entries that are not a ChargeBean are left out.
    m_charges = ObservableList::create();
    for (const QVariant& item : charges->source()) {
        if (const auto charge = runtime::amf::recordOf<beans::ChargeBean>(item))
            m_charges->append(runtime::amf::wrap(ObjectPtr(charge->copy())));
    }
    // The menu is made at the first tap and reused; the QPointer is null again if it has been
    // destroyed, and then a new one is made.
    if (!m_chooseCharges)
        m_chooseCharges = new BuildMyCarChargesMenu(this);
    m_chooseCharges->setCharges(m_charges);
    ApplicationManager::showMenu(m_chooseCharges);
}

void BuildMyCar::numberButton_clickHandler(const beans::ChargeBean* charge)
{
    if (!charge)
        return;
    // Before the menu was first opened there are no copies, so the product's own list serves
    // instead.
    const ListPtr shown = m_charges ? m_charges : productList(QStringLiteral("charges"));
    ListPtr ids = ObservableList::create();
    if (shown) {
        for (const QVariant& item : shown->source()) {
            const int id = idOf(item);
            // One test covers both cases, so tapping an included charge does not add its id twice.
            // With charge 4 of type 1 and charges 7 and 9 of type 2, tapping 9 gives 4, 9, and
            // tapping 7 afterwards gives 4, 7: the new choice replaces the former one.
            if (chargeTypeOf(item) == kIncludedChargeType || id == charge->id())
                ids->append(id);
        }
    }
    m_offerBean->setChargesIds(ids); // a new list: the summary follows at once
    ApplicationManager::hideMenu();
}

// ---- saving the offer

void BuildMyCar::confirm_clickHandler()
{
    // The total goes into the offer first; if that fails, the flow stops before any login or
    // comment is asked for.
    if (!m_offerBean->applyTotalPrice()) {
        ApplicationManager::ShowPopUp(this, {}, TotalTooLargeMessage, false);
        return;
    }
    if (const auto customer = DataModel::instance().customer()) {
        m_offerBean->setCustomerId(beans::toInteger(customer->id()));
        openCommentPanel();
        return;
    }
    // The event name is passed to AccountView as its view data, and loginFinished waits for an
    // event of that same name.
    pushView(ViewClass::named(QStringLiteral("AccountView")), LoginEvent);
    Broadcaster::addBroadcastListener(LoginEvent, this, &BuildMyCar::loginFinished);
}

void BuildMyCar::loginFinished(const velmora::events::Event& event)
{
    Q_UNUSED(event)
    Broadcaster::removeBroadcastListener(LoginEvent, this, &BuildMyCar::loginFinished);
    const auto customer = DataModel::instance().customer();
    // The event alone does not prove a login. Without a customer the flow ends here, and as the
    // listener is already removed, the user has to confirm again.
    if (!customer)
        return;
    // The id could not be set in confirm_clickHandler, as there was no customer then.
    m_offerBean->setCustomerId(beans::toInteger(customer->id()));
    openCommentPanel();
}

void BuildMyCar::openCommentPanel()
{
    // Each pass gets a new form. deleteLater keeps the old one alive until control is back in the
    // event loop, so its code still on the call stack can finish.
    if (m_commentForm)
        m_commentForm->deleteLater();
    m_commentForm = new CommentForm(this);
    m_commentForm->setOfferBean(m_offerBean.data());
    ApplicationManager::showMenu(m_commentForm);
    Broadcaster::addBroadcastListener(CommentForm::CommentAddedEvent, this, &BuildMyCar::commentAdded, false, 0, true);
}

void BuildMyCar::commentAdded(const velmora::events::Event& event)
{
    // The listener is removed before the popup opens, so one comment leads to one question.
    Q_UNUSED(event)
    Broadcaster::removeBroadcastListener(CommentForm::CommentAddedEvent, this, &BuildMyCar::commentAdded);
    ApplicationManager::HidekeyboardTextInput();
    ApplicationManager::ShowPopUp(
        this, [this](bool commit) { offerPopUpClose(commit); }, OfferQuestion, true);
}

void BuildMyCar::offerPopUpClose(bool commit)
{
    // The comment form's menu closes on either answer. After a refusal the offer stays as it is
    // and can be confirmed again.
    ApplicationManager::hideMenu();
    if (!commit)
        return;
    // Shown before the call starts; the result and fault handlers both hide it before they open
    // their popup.
    ApplicationManager::showBusyIndicator();
    ServicesModel::instance().callService(DataModel::instance().endpoint(), beans::services::kQorService,
                                          beans::services::kSaveOffer,
                                          FaultHandler(this, [this](const runtime::remoting::Fault& fault,
                                                                    const ResultHandler&) { saveOfferFault(fault); }),
                                          ResultHandler(this, [this](const QVariant&) { saveOfferResult(); }),
                                          {runtime::amf::wrap(ObjectPtr(m_offerBean))});
}

void BuildMyCar::saveOfferResult()
{
    ApplicationManager::hideBusyIndicator();
    ApplicationManager::ShowPopUp(
        this,
        [this](bool commit) {
            if (commit)
                popToFirstView();
        },
        OfferThanks, false);
}

void BuildMyCar::saveOfferFault(const runtime::remoting::Fault& fault)
{
    // The screen and its offer stay after a fault, so the user can confirm again.
    ApplicationManager::hideBusyIndicator();
    ApplicationManager::ShowPopUp(this, {}, fault.faultString, false);
}

// ---- leaving

void BuildMyCar::onRemoved()
{
    AbstractView::onRemoved();
    stopListening();
}

void BuildMyCar::stopListening()
{
    // Both are removed whichever step the flow had reached, so a later login or comment does not
    // resume it on a screen that has been left.
    Broadcaster::removeBroadcastListener(LoginEvent, this, &BuildMyCar::loginFinished);
    Broadcaster::removeBroadcastListener(CommentForm::CommentAddedEvent, this, &BuildMyCar::commentAdded);
}

} // namespace qor::views
