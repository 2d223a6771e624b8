/*
 * Builds the start screen's tiles from a fixed table and turns taps into pushed screens, with a
 * detour through the account screen where a customer is needed. Size changes are handled in the
 * polish pass, which recomputes banner and column count and signals them only when they differ.
 * Activation starts the catalogue load. The fade-in depends on shared state: mainGroupComplete
 * stores the splash item and starts a clock, and splashGone later uses both to start the fade
 * part-way or skip to its end.
 */
#include "app/views/Home.h"

#include "app/model/AssetsModel.h"
#include "app/model/DataModel.h"
#include "framework/components/ImageButton.h"
#include "framework/utils/EmbeddedPicture.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/ui/StyleRegistry.h"

#include <QPropertyAnimation>
#include <QQuickWindow>

#include <algorithm>

#include <utility>

namespace qor::views {

namespace {

using runtime::ui::ViewClass;
using runtime::ui::ViewTransition;
using velmora::components::ImageButton;
using velmora::utils::EmbeddedPicture;

const QString kAccountView = QStringLiteral("AccountView");
const QString kInformation = QStringLiteral("Information");

// The splash picture over the window while the app starts, while it is shown.
QQuickItem* shownSplash(const QQuickItem* item)
{
    // An item that is not yet in a window has none to search, so the result is null, which the
    // caller treats as no splash.
    QQuickWindow* window = item->window();
    if (!window)
        return nullptr;
    // Only direct children of the content item are searched; a splash nested deeper would not hold
    // the fade back.
    const auto children = window->contentItem()->childItems();
    for (QQuickItem* child : children) {
        if (child->objectName() == Home::kSplashScreen && child->isVisible())
            return child;
    }
    return nullptr;
}

EmbeddedPicture modulePicture(const QString& folder, const QString& name)
{
    return EmbeddedPicture(QStringLiteral(":/assets/%1/%2.png").arg(folder, name));
}

} // namespace

// The table is built once, on the first call. Its targets are the names that needsCustomer
// compares and that a tap pushes, so renaming one means changing needsCustomer too. A target can
// differ from its button name: "account" opens "Settings".
const QList<Home::Module>& Home::modules()
{
    static const QList<Module> list = {
        {QStringLiteral("showroom"), QStringLiteral("Showroom"), QStringLiteral("Showroom"),
         QStringLiteral("showroomSelected"), QStringLiteral("CategorieList")},
        {QStringLiteral("maintenance"), QStringLiteral("Maintenance"), QStringLiteral("Maintenance"),
         QStringLiteral("maintenanceSelected"), QStringLiteral("Maintenance")},
        {QStringLiteral("assistance"), QStringLiteral("Assistance"), QStringLiteral("Assistance"),
         QStringLiteral("assistanceSelected"), QStringLiteral("Assistance")},
        {QStringLiteral("usedVehicles"), QStringLiteral("Used Vehicles"), QStringLiteral("usedVehicle"),
         QStringLiteral("usedVehicleSelected"), QStringLiteral("UsedVehicles")},
        {QStringLiteral("mechanic"), QStringLiteral("Inspection Fee"), QStringLiteral("Mechanic"),
         QStringLiteral("mechanicSelected"), QStringLiteral("Mechanique")},
        {QStringLiteral("rent"), QStringLiteral("Rent a Car"), QStringLiteral("RentACar"),
         QStringLiteral("rentACarSelected"), QStringLiteral("RentACar")},
        {QStringLiteral("dealers"), QStringLiteral("Dealers"), QStringLiteral("Dealers"),
         QStringLiteral("dealersSelected"), QStringLiteral("Dealerships")},
        {QStringLiteral("news"), QStringLiteral("News"), QStringLiteral("News"), QStringLiteral("newsSelected"),
         QStringLiteral("News")},
        {QStringLiteral("account"), QStringLiteral("My Account"), QStringLiteral("Account"),
         QStringLiteral("accountSelected"), QStringLiteral("Settings")},
    };
    return list;
}

// Compares the target class, not the button name, so the "account" tile is caught through
// "Settings" while "maintenance" is caught through "Maintenance".
bool Home::needsCustomer(const QString& screenClass)
{
    return screenClass == QLatin1String("Settings") || screenClass == QLatin1String("Maintenance");
}

Home::Home(QQuickItem* parent)
    : AbstractView(parent)
{
    setActionBarVisible(false);
    connect(this, &View::viewStateChanged, this, &Home::updateTileColumns);
    // The buttons' width can change through the style while this screen's own size stays the same,
    // so no geometry change would bring the column count up to date.
    connect(&runtime::ui::StyleRegistry::instance(), &runtime::ui::StyleRegistry::changed, this,
            [this](const QString& selector, const QString& name) {
                if (selector == ImageButton::StyleSelector && name == QLatin1String("width"))
                    updateTileColumns();
            });
}

Home::~Home() = default;

// A row of n buttons has n - 1 gaps, so one spacing is added to the width before dividing. In
// landscape with width 800 and buttons of 150, 814 / 164 truncates to 4 columns. A width of 1000
// gives 6, cut to the preferred 5, and a width below one button gives 0, raised to 1.
int Home::tileColumnsFor(bool landscape, qreal width, qreal buttonWidth)
{
    const int preferred = landscape ? 5 : 3;
    // Before the first layout, or with no button width known, there is nothing to measure against,
    // so the preferred count stands.
    if (width <= 0 || buttonWidth <= 0)
        return preferred;
    const int fitting = int((width + kTileSpacing) / (buttonWidth + kTileSpacing));
    return std::clamp(fitting, 1, preferred);
}

void Home::updateTileColumns()
{
    const QVariant buttonWidth =
        runtime::ui::StyleRegistry::instance().value(ImageButton::StyleSelector, QStringLiteral("width"));
    // A style without a width is passed on as 0, which tileColumnsFor answers with the preferred
    // count.
    const int columns = tileColumnsFor(viewState() == QLatin1String("landscape"), width(),
                                       buttonWidth.isValid() ? buttonWidth.toReal() : 0);
    if (columns == m_tileColumns)
        return;
    m_tileColumns = columns;
    emit tileColumnsChanged();
}

void Home::layoutReady()
{
    AbstractView::layoutReady();
    if (auto* group = child(QStringLiteral("group")))
        group->setVisible(true);
    if (auto* tiles = child(QStringLiteral("tileLayout")))
        addButtons(tiles);
    // Sets the banner right away instead of waiting for the next polish pass.
    updateBanner();
}

void Home::addButtons(QQuickItem* tiles)
{
    for (const Module& module : modules()) {
        auto* button = new ImageButton(tiles);
        button->setObjectName(module.button);
        button->setLabel(module.label);
        button->setStyle(QStringLiteral("upImage"),
                         QVariant::fromValue(modulePicture(QStringLiteral("icons"), module.picture)));
        button->setStyle(QStringLiteral("downImage"),
                         QVariant::fromValue(modulePicture(QStringLiteral("selectedicon"), module.pressed)));
        // The lambda keeps its own copy of the name, so it does not depend on the loop variable
        // when the tap comes.
        const QString target = module.target;
        connect(button, &ImageButton::clicked, this,
                [this, target] { button1_clickHandler(ViewClass::named(target)); });
    }
}

void Home::viewActivateHandler()
{
    AbstractView::viewActivateHandler();
    // Asks without looking at dataList; onActivated makes that check for later activations.
    model::DataModel::instance().initializeDataList();
}

// Decides who runs the fade. Without a visible splash or a fade effect the base class goes on as
// usual; otherwise its step is left out and splashGone takes over the fade, so the two must not
// both run.
void Home::mainGroupComplete()
{
    QQuickItem* splash = shownSplash(this);
    if (!splash || !fadeEffect()) {
        AbstractView::mainGroupComplete();
        return;
    }
    // Under the splash the fade would play unseen: it waits for the splash to go, then shows from the point it
    // would have reached by then (or the end, when it would have finished).
    m_splash = splash;
    m_fadeClock.start();
    // The splash may be hidden or deleted, and either one must release the fade, hence two
    // connections to the same slot.
    connect(splash, &QQuickItem::visibleChanged, this, &Home::splashGone);
    connect(splash, &QObject::destroyed, this, &Home::splashGone);
}

void Home::splashGone()
{
    // visibleChanged also fires when an item becomes visible; the wait goes on then.
    if (m_splash && m_splash->isVisible())
        return;
    // When the splash is being destroyed the QPointer is already null here and Qt drops the
    // connections itself. A splash that was only hidden still lives and must be disconnected, or
    // showing and hiding it again would call this slot.
    if (m_splash)
        disconnect(m_splash, nullptr, this, nullptr);
    m_splash = nullptr;
    QPropertyAnimation* fade = fadeEffect();
    // A stopped fade and a valid clock mean that it is still owed. If it is running or the clock
    // has been used up, a repeated call changes nothing.
    if (!fade || !mainGroup() || fade->state() != QAbstractAnimation::Stopped || !m_fadeClock.isValid())
        return;
    const qint64 elapsed = m_fadeClock.elapsed();
    m_fadeClock.invalidate();
    // With a 500 ms fade, a splash that went after 200 ms lets it start at 200 ms, while one that
    // went after 700 ms puts the group straight at its end opacity.
    if (elapsed >= fade->duration()) {
        mainGroup()->setOpacity(fade->endValue().toReal());
        return;
    }
    fade->start();
    // Must follow start(), because starting a stopped animation puts its time back to the
    // beginning.
    fade->setCurrentTime(int(elapsed));
}

void Home::onActivated()
{
    // std::exchange returns the old flag and sets it in one step, so the catalogue check is
    // reached from the second activation on.
    AbstractView::onActivated();
    // The first activation has asked already (viewActivateHandler runs just before).
    if (std::exchange(m_activatedBefore, true) && !model::DataModel::instance().dataList())
        model::DataModel::instance().initializeDataList();
}

void Home::button1_clickHandler(const ViewClass& viewClass)
{
    // The customer is looked up at the tap, so a login or logout since the tiles were built
    // counts. Without a customer, "Settings" pushes AccountView carrying the Settings class;
    // "News" is pushed directly either way.
    if (needsCustomer(viewClass.name()) && !model::DataModel::instance().customer()) {
        pushView(ViewClass::named(kAccountView), QVariant::fromValue(viewClass));
        return;
    }
    pushView(viewClass);
}

void Home::graphic_clickHandler()
{
    // The whole list of store records is handed over; Information picks the one for its platform.
    pushView(ViewClass::named(kInformation), runtime::amf::wrap(model::DataModel::instance().appStoreInfo()), {},
             ViewTransition::slide(ViewTransition::Direction::Down, ViewTransition::Mode::Uncover));
}

void Home::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    // A move without a new size affects neither banner nor columns. Polishing is deferred, so
    // several size changes before the next frame share one update.
    AbstractView::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        polish();
}

void Home::updatePolish()
{
    AbstractView::updatePolish();
    updateBanner();
    updateTileColumns();
}

void Home::updateBanner()
{
    const QUrl source = model::AssetsModel::banner(velmora::views::ApplicationManager::tablet()).url();
    // Comparing first keeps repeated polish passes from signalling an unchanged picture.
    if (m_bannerSource == source)
        return;
    m_bannerSource = source;
    emit bannerSourceChanged();
}

} // namespace qor::views
