/*
 * Sets the app up: fonts, screens and first view, then styles in two layers. The constructor
 * writes the style sheet, and preInit() picks one device class and lays that class's column of the
 * style table over it. Both layers go through setStyleManager() into the shared StyleRegistry,
 * from which the font and icon code reads them back. The order matters, since some font sizes in
 * the table are counted from the sheet's. Later layoutReady() fills the navigator, and the
 * handlers answer the keyboard, deactivation and icon clicks.
 */
#include "app/Main.h"

#include "app/model/AssetsModel.h"
#include "app/skin/ActionBarSkin.h"
#include "app/views/Home.h"
#include "app/views/ScreenRegistry.h"
#include "framework/components/GallerySavingPicture.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/utils/CacheManager.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/device/SoftKeyboard.h"
#include "runtime/device/Stage.h"
#include "runtime/ui/ActionBar.h"
#include "runtime/ui/StyleRegistry.h"
#include "runtime/ui/ViewNavigator.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

#include <array>

namespace qor {

namespace {

using velmora::views::ApplicationManager;

const QString kGlobal = QStringLiteral("global");
const QString kImageButton = QStringLiteral("com.velmora.components.ImageButton");
const QString kForm = QStringLiteral("com.velmora.components.Form");
const QString kColorButton = QStringLiteral("Component.ColorButton");
const QString kMenu = QStringLiteral("com.velmora.components.ApplicationBaseMenu");

// One cell of the style table: not set, a number, a text, or the base font size plus a number.
struct Cell {
    // The kind tells which field counts: `number` for Number and BaseDelta, `text` for Text,
    // neither for Unset.
    enum Kind { Unset, Number, Text, BaseDelta };
    Kind kind = Unset;
    int number = 0;
    const char* text = nullptr;
};
// Class F has this cell in every row but the two icon rows, so it changes only the icons and keeps
// the sheet's values for the rest.
constexpr Cell _{};
constexpr Cell n(int v)
{
    return {Cell::Number, v, nullptr};
}
// Only the pointer is kept, so the text must live as long as the table, as a literal does. It is
// read back as Latin-1.
constexpr Cell t(const char* v)
{
    return {Cell::Text, 0, v};
}
// With the sheet's font size of 24, base(-8) gives 16 for S, base(10) gives 34 for D and base(4)
// gives 28 for P.
constexpr Cell base(int d)
{
    return {Cell::BaseDelta, d, nullptr};
}

struct Row {
    QString selector;
    QStringList names;
    // Indexed with the int value of DeviceClass, so the enumerators and these cells must keep the
    // same order. A cell one place off would hand its value to another class.
    std::array<Cell, 7> columns; // S D F H M P T
    bool icon = false;           // an icon row: column D's value is set before the dense style set
};

// Every name in a row gets the same value: the ImageButton row makes both width and height 75 for
// S and 144 for T. Its D and F cells are unset, so those two classes keep the sheet's 170.
const QList<Row>& styleTable()
{
    static const QList<Row> rows = {
        {QStringLiteral("backImage"),
         {QStringLiteral("icon")},
         {t("backbutton160"), t("backbutton400"), t("backbutton400"), t("backbutton"), t("backbutton"), t("backbutton"),
          t("backbutton")},
         true},
        {QStringLiteral("homeImage"),
         {QStringLiteral("icon")},
         {t("homeIcon160"), t("homeIcon400"), t("homeIcon400"), t("homeIcon"), t("homeIcon"), t("homeIcon"),
          t("homeIcon")},
         true},
        {kGlobal, {QStringLiteral("fontSize")}, {base(-8), base(10), _, _, _, base(4), _}},
        {kGlobal, {QStringLiteral("fontFamily")}, {_, t("Helvetica"), _, _, _, t("Helvetica"), t("Helvetica")}},
        {kGlobal, {QStringLiteral("fontWeight")}, {_, t("normal"), _, _, _, t("normal"), t("normal")}},
        {kGlobal, {QStringLiteral("busyIndicatorWidth")}, {n(50), n(175), _, _, _, n(100), _}},
        {kGlobal, {QStringLiteral("busyIndicatorContainerWidth")}, {n(110), n(350), _, _, _, n(200), _}},
        {QStringLiteral("renderers.DealerShipsItemRenderer"),
         {QStringLiteral("rowHeight")},
         {n(70), n(260), _, _, _, _, _}},
        {QStringLiteral("renderers.OfferItemRenderer"), {QStringLiteral("rowHeight")}, {n(70), n(260), _, _, _, _, _}},
        {QStringLiteral(".SelectVehicleItemRenderer"), {QStringLiteral("rowHeight")}, {n(70), n(220), _, _, _, _, _}},
        {QStringLiteral("renderers.ShowroomItemRenderer"),
         {QStringLiteral("rowHeight")},
         {n(90), n(180), _, _, _, _, _}},
        {QStringLiteral(".newsItemRendererView"), {QStringLiteral("rowHeight")}, {n(100), n(260), _, _, _, _, _}},
        {QStringLiteral("renderers.CheckBoxItemRenderer"), {QStringLiteral("rowHeight")}, {_, n(260), _, _, _, _, _}},
        {QStringLiteral(".accessoriesItemRendererView"), {QStringLiteral("rowHeight")}, {_, n(220), _, _, _, _, _}},
        {QStringLiteral(".maintenacneServicesItemRenderer"), {QStringLiteral("rowHeight")}, {_, n(220), _, _, _, _, _}},
        {kImageButton,
         {QStringLiteral("width"), QStringLiteral("height")},
         {n(75), _, _, n(200), n(144), n(200), n(144)}},
        {kForm, {QStringLiteral("rowHeight")}, {n(50), n(165), _, _, _, n(110), _}},
        {kForm, {QStringLiteral("fontSize")}, {n(14), n(41), _, _, _, n(28), _}},
        {kColorButton, {QStringLiteral("buttonHeight")}, {n(30), n(120), _, _, _, _, _}},
        {kColorButton, {QStringLiteral("buttonWidth")}, {n(70), n(300), _, _, _, _, _}},
        {Main::kCheckBoxSelector, {QStringLiteral("height"), QStringLiteral("width")}, {n(20), n(100), _, _, _, _, _}},
        {Main::kButtonBarSelector, {QStringLiteral("height")}, {n(35), n(140), _, _, _, n(80), _}},
        {Main::kButtonSelector, {QStringLiteral("buttonHeight")}, {n(40), n(135), _, _, _, n(90), _}},
        {Main::kButtonSelector, {QStringLiteral("cornerRadius")}, {n(10), n(20), _, _, _, _, _}},
        {Main::kTextInputPromptSelector, {QStringLiteral("fontSize")}, {_, n(45), _, _, _, _, _}},
        {Main::kTextAreaPromptSelector, {QStringLiteral("fontSize")}, {_, n(45), _, _, _, _, _}},
    };
    return rows;
}

// The style sheet: what every selector of the table reads before a device class changes it.
struct SheetValue {
    QString selector;
    QString name;
    QVariant value;
};

// Styles without a row in styleTable(), such as the menu colours and background images, have the
// value given here on every device class. A row with unset cells needs its entry here too, as
// those classes get no value from the table. Entries are written in list order.
const QList<SheetValue>& styleSheet()
{
    static const QList<SheetValue> sheet = {
        {kGlobal, QStringLiteral("fontSize"), 24},
        {kGlobal, QStringLiteral("fontFamily"), Main::kBrandFont},
        {kGlobal, QStringLiteral("fontWeight"), QStringLiteral("normal")},
        {kGlobal, QStringLiteral("busyIndicatorWidth"), 90},
        {kGlobal, QStringLiteral("busyIndicatorContainerWidth"), 260},
        {kGlobal, QStringLiteral("backgroundImage"), QStringLiteral("Background_portrait")},
        {kGlobal, QStringLiteral("backgroundImageLandscape"), QStringLiteral("Background_landscape")},
        {kMenu, QStringLiteral("backgroundColor"), 0x000000},
        {kMenu, QStringLiteral("backgroundAlpha"), 0.55},
        {kMenu, QStringLiteral("topFillBackgroundColor"), 0x2d5a8a},
        {kMenu, QStringLiteral("topBackgroundAlpha"), 1.0},
        {kMenu, QStringLiteral("bottomFillBackgroundColor"), 0x0d3159},
        {QStringLiteral("backImage"), QStringLiteral("icon"), QStringLiteral("backbutton")},
        {QStringLiteral("homeImage"), QStringLiteral("icon"), QStringLiteral("homeIcon")},
        {QStringLiteral("renderers.DealerShipsItemRenderer"), QStringLiteral("rowHeight"), 120},
        {QStringLiteral("renderers.OfferItemRenderer"), QStringLiteral("rowHeight"), 120},
        {QStringLiteral(".SelectVehicleItemRenderer"), QStringLiteral("rowHeight"), 110},
        {QStringLiteral("renderers.ShowroomItemRenderer"), QStringLiteral("rowHeight"), 120},
        {QStringLiteral(".newsItemRendererView"), QStringLiteral("rowHeight"), 150},
        {QStringLiteral("renderers.CheckBoxItemRenderer"), QStringLiteral("rowHeight"), 110},
        {QStringLiteral(".accessoriesItemRendererView"), QStringLiteral("rowHeight"), 120},
        {QStringLiteral(".maintenacneServicesItemRenderer"), QStringLiteral("rowHeight"), 110},
        {kImageButton, QStringLiteral("width"), 170},
        {kImageButton, QStringLiteral("height"), 170},
        {kForm, QStringLiteral("rowHeight"), 80},
        {kForm, QStringLiteral("fontSize"), 22},
        {kColorButton, QStringLiteral("buttonHeight"), 50},
        {kColorButton, QStringLiteral("buttonWidth"), 120},
        {Main::kCheckBoxSelector, QStringLiteral("height"), 40},
        {Main::kCheckBoxSelector, QStringLiteral("width"), 40},
        {Main::kCheckBoxSelector, QStringLiteral("cornerRadius"), 6},
        {skin::ActionBarSkin::StyleSelector, QStringLiteral("chromeColor"), 0x0d3159},
        {skin::ActionBarSkin::StyleSelector, QStringLiteral("backgroundAlpha"), 1.0},
        {Main::kButtonBarSelector, QStringLiteral("height"), 60},
        {Main::kButtonSelector, QStringLiteral("buttonHeight"), 64},
        {Main::kButtonSelector, QStringLiteral("cornerRadius"), 12},
        {Main::kTextInputPromptSelector, QStringLiteral("fontSize"), 22},
        {Main::kTextAreaPromptSelector, QStringLiteral("fontSize"), 22},
    };
    return sheet;
}

// toInt() gives 0 when the value is missing or no number; a BaseDelta cell would then yield its
// bare delta.
int baseFontSize()
{
    return runtime::ui::StyleRegistry::instance().value(kGlobal, QStringLiteral("fontSize")).toInt();
}

// Writes one column of the table; `icons` picks the icon rows or the others.
void applyColumn(int column, bool icons)
{
    // Read once before the loop, because the fontSize row overwrites this very value and later
    // deltas would count from the new size. For the same reason a class's column is meant to be
    // laid over a fresh sheet: applied twice, S would go from 24 to 16 and then to 8.
    const int base = baseFontSize();
    for (const Row& row : styleTable()) {
        if (row.icon != icons)
            continue;
        const Cell& cell = row.columns.at(column);
        QVariant value;
        switch (cell.kind) {
        case Cell::Unset:
            // Goes on to the next row, not just out of the switch, so the value already in the
            // registry stays.
            continue;
        case Cell::Number:
            value = cell.number;
            break;
        case Cell::Text:
            value = QString::fromLatin1(cell.text);
            break;
        case Cell::BaseDelta:
            value = base + cell.number;
            break;
        }
        for (const QString& name : row.names)
            Main::setStyleManager(row.selector, name, value);
    }
}

QUrl iconUrl(const QString& selector)
{
    // The registry holds a bare picture name. One that AssetsModel knows takes its url from there;
    // any other is taken as a PNG in the resources, so an unlisted "homeIcon160" becomes
    // qrc:/assets/homeIcon160.png. An empty name gives an empty url.
    const QString name = runtime::ui::StyleRegistry::instance().value(selector, QStringLiteral("icon")).toString();
    if (name.isEmpty())
        return {};
    if (model::AssetsModel::contains(name))
        return model::AssetsModel::picture(name).url();
    return QUrl(QStringLiteral("qrc:/assets/%1.png").arg(name));
}

} // namespace

Main::Main(QQuickItem* parent)
    : AbstractMainView(parent)
{
    registerFonts();
    views::registerScreens();
    // Comes before the connection below, so the sheet's own writes do not run that handler. The
    // device class's writes in preInit() do, which is how the icons follow them.
    applyStyleSheet();
    runtime::device::Stage::instance().setResizeForSoftKeyboard(true);
    setFirstView(runtime::ui::ViewClass::of<views::Home>());
    connect(&runtime::ui::StyleRegistry::instance(), &runtime::ui::StyleRegistry::changed, this,
            [this](const QString& selector, const QString& name) {
                if (selector == QLatin1String("backImage") || selector == QLatin1String("homeImage"))
                    emit iconsChanged();
                // While preInit() is still writing styles, family and weight may be only half
                // changed. The flag holds the font back until preInit() has applied the finished
                // pair itself; from then on each later change is applied at once.
                if (m_fontStylesApplied && selector == kGlobal &&
                    (name == QLatin1String("fontFamily") || name == QLatin1String("fontWeight")))
                    applyFontStyles();
            });
}

Main::~Main() = default;

// On Android a small screen is S whatever its density. The others are tested from the highest
// limit down, each limit belonging to the upper class: 500 is D, 450 is F, 280 is H and 279 is M.
// Elsewhere the density plays no part, and only tablet or not decides between T and P.
Main::DeviceClass Main::deviceClass()
{
    if (ApplicationManager::isAndroid()) {
        const qreal dpi = ApplicationManager::screenDPI();
        if (ApplicationManager::isSmallScreen())
            return DeviceClass::S;
        if (dpi >= 500)
            return DeviceClass::D;
        if (dpi >= 400)
            return DeviceClass::F;
        if (dpi >= 280)
            return DeviceClass::H;
        return DeviceClass::M;
    }
    return ApplicationManager::tablet() ? DeviceClass::T : DeviceClass::P;
}

QString Main::deviceClassName(DeviceClass deviceClass)
{
    // Indexed by the enumerator's int value, like the columns of the style table, so a new device
    // class needs its letter here at the same place.
    static const char* names[] = {"S", "D", "F", "H", "M", "P", "T"};
    return QString::fromLatin1(names[int(deviceClass)]);
}

void Main::applyStyleSheet()
{
    for (const auto& value : styleSheet())
        setStyleManager(value.selector, value.name, value.value);
}

// Expects the style sheet to be in the registry already, because unset cells rely on it and font
// deltas are added to it. Both branches write the icon rows first and then the remaining rows of
// the same column.
void Main::applyDeviceClass(DeviceClass deviceClass)
{
    const int column = int(deviceClass);
    applyColumn(column, true);
    if (deviceClass == DeviceClass::D)
        setStyleForDpi400();
    else
        applyColumn(column, false);
}

void Main::setStyleForDpi400()
{
    applyColumn(int(DeviceClass::D), false);
}

void Main::setStyleManager(const QString& selector, const QString& styleName, const QVariant& value)
{
    runtime::ui::StyleRegistry::instance().setValue(selector, styleName, value);
}

const QStringList& Main::backgroundClearedGroups()
{
    // These names are cache keys: deactivateHandler() clears each one and then passes the whole
    // list on with its signal. A group left out keeps its cached pictures when the app is
    // deactivated.
    static const QStringList groups = {
        QStringLiteral("_Global"),
        QStringLiteral("_ShowroomItemRenderer"),
        QStringLiteral("_CheckBoxItemRenderer"),
        QStringLiteral("_Categories"),
        QStringLiteral("_Accessories"),
        QStringLiteral("_Videos"),
        QStringLiteral("_Gallery"),
        QStringLiteral("_News"),
    };
    return groups;
}

bool Main::registerFonts()
{
    // -2 means not tried yet. addApplicationFont() answers -1 on failure, so a failed attempt is
    // remembered as well and neither the loading nor the warning is repeated.
    static int id = -2;
    if (id == -2) {
        id = QFontDatabase::addApplicationFont(QStringLiteral(":/assets/fonts/tesmorRg.ttf"));
        const QStringList families = id >= 0 ? QFontDatabase::applicationFontFamilies(id) : QStringList();
        // The font file's own family name may differ from kBrandFont. The substitution lets styles
        // go on asking for kBrandFont and get the loaded family.
        if (!families.isEmpty())
            QFont::insertSubstitution(kBrandFont, families.constFirst());
        else
            qWarning("The brand typeface %s could not be registered", qPrintable(kBrandFont));
    }
    return id >= 0;
}

void Main::applyFontStyles()
{
    const auto& styles = runtime::ui::StyleRegistry::instance();
    // Starts from the font in use, so whatever the styles do not name is kept: an empty family
    // leaves the family alone, and a weight other than "bold" or "normal" leaves the weight alone.
    // The fontSize style is not applied here.
    QFont font = QGuiApplication::font();
    const QString family = styles.value(kGlobal, QStringLiteral("fontFamily")).toString();
    if (!family.isEmpty())
        font.setFamilies({family});
    const QString weight = styles.value(kGlobal, QStringLiteral("fontWeight")).toString();
    if (weight == QLatin1String("bold"))
        font.setWeight(QFont::Bold);
    else if (weight == QLatin1String("normal"))
        font.setWeight(QFont::Normal);
    QGuiApplication::setFont(font);
}

QUrl Main::backIcon() const
{
    return iconUrl(QStringLiteral("backImage"));
}

QUrl Main::homeIcon() const
{
    return iconUrl(QStringLiteral("homeImage"));
}

void Main::preInit()
{
    // The keyboard in use when the app starts (tests install theirs before).
    connect(runtime::device::SoftKeyboard::instance(), &runtime::device::SoftKeyboard::visibleChanged, this,
            &Main::keyboardVisibleChanged, Qt::UniqueConnection);
    const DeviceClass cls = deviceClass();
    if (ApplicationManager::isAndroid())
        m_imageFile = kAndroidPictureFolder;
    // Set through the class and not on a saver, so it is in place before any picture is saved. Off
    // Android m_imageFile goes in with the value it already had.
    velmora::components::GallerySavingPicture::setImageFile(m_imageFile);
    applyDeviceClass(cls);
    // Before the skin and the first screen make their texts.
    applyFontStyles();
    // Set last: the family and weight written by applyDeviceClass() have just been applied in one
    // go, and from here the registry handler takes over.
    m_fontStylesApplied = true;
}

void Main::layoutReady()
{
    // Without a navigator there is nothing to fill. Each part below is optional as well: a layout
    // without one of the two images, or a navigator without an action bar, skips only that step.
    auto* nav = navigator();
    if (!nav)
        return;
    if (auto* back = child(QStringLiteral("backImage")))
        nav->setDefaultNavigationContent({back});
    if (auto* home = child(QStringLiteral("homeImage")))
        nav->setDefaultActionContent({home});
    // The app's own action-bar background.
    if (auto* bar = nav->actionBar()) {
        auto* background = new skin::ActionBarSkin(bar);
        // The skin's layout is made before the bar receives it as its background.
        background->ensureLayout();
        bar->setBackgroundItem(background);
    }
}

void Main::deactivateHandler()
{
    auto& cache = velmora::utils::CacheManager::instance();
    for (const QString& group : backgroundClearedGroups())
        cache.clearCache(group);
    // Emitted after the loop, so a listener that reloads pictures finds all the groups already
    // emptied.
    emit pictureGroupsCleared(backgroundClearedGroups());
}

void Main::keyboardVisibleChanged(bool visible)
{
    // The keyboard is connected in preInit(), before there is a skin, so an early notice can
    // arrive with none to tell and is dropped.
    auto* s = skin();
    if (!s)
        return;
    if (visible)
        s->setKeyboardOpen(true);
    else
        s->HidekeyboardTextInput();
}

void Main::backImage_clickHandler()
{
    ApplicationManager::popView();
}

void Main::homeImage_clickHandler()
{
    ApplicationManager::popToFirstView();
}

} // namespace qor
