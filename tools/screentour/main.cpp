// Renders the built screens of the app offscreen to PNG files, so anyone can look at them.
//
//   qor-screentour OUTDIR
//
// Each block below renders one family of screens (at a phone, and where it matters at a dense phone and a
// tablet) and names its files; every file name is printed as it is written.

#include "app/Main.h"
#include "app/beans/AllDataBean.h"
#include "app/beans/ModelTypeBean.h"
#include "app/model/DataModel.h"
#include "app/views/AccountView.h"
#include "app/views/BuildMyCar.h"
#include "app/beans/ProductBean.h"
#include "runtime/collections/ObservableList.h"
#include "app/views/Assistance.h"
#include "app/views/ChangePassword.h"
#include "app/views/ColorView.h"
#include "app/views/ColorViewInnerClass0.h"
#include "app/views/EmailData.h"
#include "app/views/EmailView.h"
#include "app/views/Gallery.h"
#include "app/views/Mechanique.h"
#include "app/views/MechaniqueDetails.h"
#include "app/views/ModelTypeDetails.h"
#include "app/views/Information.h"
#include "app/views/News.h"
#include "app/views/NewsDetails.h"
#include "app/views/RentACar.h"
#include "app/views/Accessories.h"
#include "app/views/AccessoriesInnerClass0.h"
#include "app/views/AddAccessory.h"
#include "app/views/SelectionColors.h"
#include "app/views/SelectionColorsInnerClass0.h"
#include "app/renderers/CheckBoxItemRenderer.h"
#include "app/beans/OfferBean.h"
#include "app/beans/ProductBean.h"
#include "app/views/Specification.h"
#include "app/views/BodyRepairView.h"
#include "app/views/UploadViewPhotos.h"
#include "app/views/UploadViewPhotosInnerClass0.h"
#include "app/beans/AllMaintenanceBean.h"
#include "app/beans/PhotoBean.h"
#include "server/SamplePictures.h"
#include "runtime/services/PhotoSource.h"
#include "framework/components/DateSpinner.h"
#include "framework/components/DropDownButton.h"
#include "app/views/ShareData.h"
#include "app/views/Twitter.h"
#include "app/views/UsedVehicles.h"
#include "app/views/UsedView.h"
#include "app/views/UsedViewInnerClass0.h"
#include "app/views/View360.h"
#include "app/beans/CustomerVehiclesBean.h"
#include "app/views/Maintenance.h"
#include "app/views/MaintenanceServices.h"
#include "app/views/MaintenanceServicesInnerClass0.h"
#include "runtime/services/UrlOpener.h"
#include "runtime/amf/Codec.h"
#include "server/SampleServer.h"
#include "framework/components/ApplicationMenu.h"
#include "framework/components/MyScroller.h"
#include "framework/components/VLTextInput.h"
#include "framework/datastorage/DataManager.h"
#include "framework/datastorage/DataStorage.h"
#include "framework/skins/ApplicationSkin.h"
#include "runtime/device/DeviceFacts.h"
#include "framework/views/ApplicationManager.h"
#include "runtime/ui/ActionBar.h"
#include "runtime/ui/LayoutItem.h"
#include "runtime/ui/ScreenCapture.h"
#include "runtime/ui/ViewNavigator.h"
#include "runtime/services/SecureStore.h"
#include "runtime/services/UrlOpener.h"
#ifdef QOR_TOUR_FAKE_TWITTER
#include "tests/app/twitter/FakeTwitterServer.h"
#endif

#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

using velmora::views::ApplicationManager;

// The source of the share menu's buttons, which shareMenu() turns into items. The Repeater makes
// one button for each string of its model and modelData is that string, so a new entry needs no
// other change. A width of 440 at x 20 leaves 20 free on either side of a 480-wide window, the
// size main() starts with.
const QByteArray kShareMenu = QByteArrayLiteral(R"(
import QtQuick
import QtQuick.Controls
Column {
    spacing: 10
    x: 20
    Repeater {
        model: ["Email", "Facebook", "Twitter", "SMS"]
        Button {
            width: 440
            height: 56
            text: modelData
            font.pixelSize: 22
        }
    }
}
)");

// The app's skins on the toolkit's controls, in their states, under the action bar of a pushed screen.
const QByteArray kSkins = QByteArrayLiteral(R"(
import QtQuick
import QtQuick.Controls.Basic
import qor.skin
Column {
    spacing: 14
    padding: 16
    Row {
        spacing: 24
        CheckBox { id: c1; text: "Remember me"; background: CheckBoxSkin { host: c1 } }
        CheckBox { id: c2; text: "Selected"; checked: true; background: CheckBoxSkin { host: c2 } }
    }
    Row {
        spacing: 24
        CheckBox { id: c3; text: "Pressed"; checked: true; down: true; background: CheckBoxSkin { host: c3 } }
        CheckBox { id: c4; text: "Disabled"; checked: true; enabled: false; background: CheckBoxSkin { host: c4 } }
    }
    Row {
        spacing: 16
        Button { id: b1; text: "Login"; background: ButtonSkin { host: b1 } }
        Button { id: b2; text: "Pressed"; down: true; background: ButtonSkin { host: b2 } }
        Button { id: b3; text: "Disabled"; enabled: false; background: ButtonSkin { host: b3 } }
    }
    TabBar {
        id: t1
        width: 440
        currentIndex: 1
        background: ButtonBarSkin { host: t1 }
        TabButton { text: "ALL" }
        TabButton { text: "CARS" }
        TabButton { text: "BIKES" }
    }
    TabBar {
        id: t2
        width: 440
        enabled: false
        background: ButtonBarSkin { host: t2 }
        TabButton { text: "FAQ" }
        TabButton { text: "RATINGS" }
    }
    Row {
        spacing: 16
        Button { id: g1; text: "Back"; background: BackButtonSkin { host: g1 } }
        Button { id: g2; text: "Pressed"; down: true; background: BackButtonSkin { host: g2 } }
        Button { id: g3; text: "Disabled"; enabled: false; background: BackButtonSkin { host: g3 } }
    }
}
)");

// Runs the event loop for a while (animations, timers, image loads).
void runFor(int milliseconds)
{
    // Elapsed time ends the loop, not an empty event queue, so timers and animations that fire
    // later still get their turn; a plain sleep would freeze them. One pass gives events about 20
    // ms, which keeps the overshoot small unless a single handler runs longer. With zero or less
    // the function returns without handling an event.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The devices most blocks render at: a phone (480 x 800 at 240 dpi), a dense phone (1080 x 1920 at 480 dpi) and a
// tablet (1280 x 800 at 160 dpi), each named for the file-name suffix.
struct TourDevice {
    // Comes after a hyphen in file names: "phone" turns "settings" into settings-phone.png. The
    // used-vehicle block also compares this text with "tablet", so renaming a device changes more
    // than its files.
    const char* name;
    // The last three values of the initialisers below are density, width and height, in that
    // order. Width and height also become the window size in useDevice().
    runtime::device::DeviceFacts facts;
};
// These three are copied into the device arrays of the later blocks, so a changed size or density
// here reaches each block that lists the device. Blocks that spell out their own facts are not
// affected and have to be changed separately.
const TourDevice kPhone{"phone", {QStringLiteral("linux 3.4.0-perf"), QStringLiteral("AND 6.4.2"), 240, 480, 800}};
const TourDevice kDense{"dense", {QStringLiteral("linux 3.4.0-perf"), QStringLiteral("AND 6.4.2"), 480, 1080, 1920}};
const TourDevice kTablet{"tablet", {QStringLiteral("linux 3.4.0-perf"), QStringLiteral("AND 6.4.2"), 160, 1280, 800}};

// Makes the app this device: its facts (density, size, system) and a window of its screen's size.
void useDevice(QQuickWindow& window, const TourDevice& device)
{
    // Call this before a Main is created and started, so that the app is built with the new facts
    // and the new window size together. The tablet test is reset right after the facts change,
    // because an answer reached for the previous device must not carry over to this one. The
    // window takes the same width and height as the facts, for example 1080 x 1920 for the dense
    // phone.
    runtime::device::DeviceFacts::inject(device.facts);
    velmora::views::ApplicationManager::resetTabletTest();
    window.resize(device.facts.screenResolutionX, device.facts.screenResolutionY);
}

// Gives the data model a copy of the server's catalogue, through the codec as the app receives it.
void useCatalogueOf(qor::server::SampleServer& server)
{
    // Encoding and decoding produces separate objects, so whatever the screens change in the data
    // model leaves the server's own store as it was. The cast to QObject gives wrap() the general
    // object type it is handed throughout this tool. The data model is a singleton that outlives a
    // Main, so calling this for each device also replaces what the previous device's screens left
    // behind.
    const auto answer = runtime::amf::decode(
        runtime::amf::encode(runtime::amf::wrap(qSharedPointerCast<QObject>(server.store().catalogue().allData()))));
    qor::model::DataModel::instance().setDataList(runtime::amf::objectOf(answer.value));
}

// Saves what the window shows as one PNG and reports whether that worked. Callers combine the
// result with "ok &=", which, unlike "&&", still runs the call after an earlier failure: one
// picture that cannot be saved makes the exit code 1 but does not stop the tour.
bool shoot(QQuickWindow& window, const QString& folder, const QString& name)
{
    // This pause lets a transition or a popup that has just started come to rest. It adds to
    // whatever the caller waited: a block that runs for 1500 ms and then shoots gives its
    // downloads about 2200 ms in total.
    runFor(700);
    const auto result = runtime::ui::ScreenCapture::save(&window, folder + QLatin1Char('/') + name + ".png");
    // A failure goes to stderr with the picture's name, while the path of a saved picture goes to
    // stdout, so the list on stdout holds no picture that failed.
    if (result.hasError()) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(name), qPrintable(result.errorString()));
        return false;
    }
    std::printf("%s/%s.png\n", qPrintable(folder), qPrintable(name));
    return true;
}

// Waits while the busy indicator shows (the home screen's catalogue check), at most five seconds.
void waitForIdle(qor::Main& main)
{
    QElapsedTimer clock;
    clock.start();
    // The skin is asked for again in each round because the app may have none. With no skin, or
    // with no indicator showing yet, the wait ends at once; code that has only just triggered a
    // load therefore runs the event loop for a while before calling this. Reaching the limit is
    // not reported: the caller simply goes on and shoots what is there.
    while (main.skin() && main.skin()->isBusyIndicatorVisible() && clock.elapsed() < 5000)
        runFor(50);
}

// Scrolls a screen's scroller so that the named item stands near the top.
void scrollTo(runtime::ui::LayoutItem* screen, const QString& objectName)
{
    auto* scroll = screen->childAs<velmora::components::MyScroller>(QStringLiteral("scroll"));
    QQuickItem* item = screen->child(objectName);
    // Mapping into the scroller's content item gives a position that does not depend on how far
    // the screen is scrolled already. Ten pixels less leave a small gap above the item: one that
    // starts at 620 in the content scrolls to 610. If the scroller or the named item is not found,
    // the screen stays where it is.
    if (scroll && item)
        scroll->setVerticalScrollPosition(item->mapToItem(scroll->contentItem(), QPointF(0, 0)).y() - 10);
}

// Builds the "Share" menu from kShareMenu. The menu is created without a parent and returned as a
// plain pointer, so the caller has to hand it on; main() passes it straight to showMenu(). If the
// QML cannot be created, the menu still comes back with its title but without buttons.
velmora::components::ApplicationMenu* shareMenu()
{
    auto* menu = new velmora::components::ApplicationMenu;
    menu->setMenuTitle(QStringLiteral("Share"));
    QQmlComponent component(runtime::ui::sharedEngine());
    // The source comes from the byte array; the URL only gives it a name for error messages and a
    // base for relative references. The component may go out of scope afterwards, as the item it
    // created lives on by itself.
    component.setData(kShareMenu, QUrl(QStringLiteral("qrc:/tools/screentour/ShareMenu.qml")));
    if (auto* column = qobject_cast<QQuickItem*>(component.create())) {
        // Two different parents are needed: the QObject parent deletes the column together with
        // the menu, and the visual parent makes the column appear inside it. With only the first,
        // the buttons would exist but never be drawn.
        column->setParent(menu);
        column->setParentItem(menu);
    }
    return menu;
}

// A copy of the sample's details of the first model type of `category`, as the app reads them back from its file
// (null when the catalogue has none); with `store`, also written to that file, as a download would.
QVariant modelTypeCopy(qor::server::SampleServer& server, int category, bool store)
{
    auto& catalogue = server.store().catalogue();
    // The order of modelTypeIds() decides which model type is "first", so the pictures depend on
    // the order of the sample. Ids of other categories are skipped, and the function returns at
    // the first match without looking at the rest.
    for (int id : catalogue.modelTypeIds()) {
        const auto details = catalogue.modelTypeDetails(id);
        if (int(details->categoryId()) != category)
            continue;
        // The round trip through the codec detaches the result from the catalogue, so a screen may
        // change it freely. It also gives the screen decoded data, not the server's own bean.
        const QVariant copy =
            runtime::amf::decode(runtime::amf::encode(runtime::amf::wrap(qSharedPointerCast<QObject>(details)))).value;
        // The file name is the model's prefix followed by the id, so id 7 is stored under the
        // prefix and "7". The name has to be built exactly like this for the stored copy to be
        // found under the model type's id. The model-type and specification blocks ask for the
        // file; the gallery, 360-degree, picker and product-list blocks use the copy in memory
        // only.
        if (store)
            velmora::datastorage::DataManager::instance().writeData(
                velmora::datastorage::DataStorage::fileCache(),
                qor::model::DataModel::ModelTypeFilePrefix + QString::number(id), copy);
        return copy;
    }
    return QVariant();
}

} // namespace

int main(int argc, char** argv)
{
    // Both variables are read while Qt starts, so they have to be set before the application
    // object exists. The offscreen platform needs no display, and the software backend draws Qt
    // Quick scenes without a graphics card, so the tour can run on a machine that has neither.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    // The controls style can only be chosen before the first QML that imports the controls is
    // loaded, so this stands ahead of the window and the screens.
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // The count is taken after QGuiApplication has removed the options it knows, so exactly the
    // output folder should be left. Wrong usage returns 2, which keeps it apart from 1, the code
    // for a tour in which something failed.
    if (argc != 2) {
        std::fprintf(stderr, "usage: qor-screentour OUTDIR\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);

    // One window serves the whole tour. It is declared outside the blocks, so it outlives each
    // Main that is started on it; a block resizes it and its scope then ends its own Main before
    // the next block begins.
    QQuickWindow window;
    // The application font is set before any screen is created, so text without a family or size
    // of its own is laid out the same way from the first picture on.
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(16);
    QGuiApplication::setFont(font);
    window.setColor(Qt::black);
    window.resize(480, 800);
    window.show();

    // Home loads the catalogue at its first activation: into cache folders of the tour's own, from a sample server
    // on a free port.
    QTemporaryDir storage;
    // The base folders are set once for the whole run, before the first Main starts, so nothing is
    // read from or written to a real user's folders. What one block stores there is still present
    // for later blocks. QTemporaryDir removes the folder when main() returns.
    QDir().mkpath(storage.filePath(QStringLiteral("temp")));
    velmora::datastorage::DataStorage::setBaseFolders(
        {storage.filePath(QStringLiteral("user")), storage.filePath(QStringLiteral("documents")),
         storage.filePath(QStringLiteral("app")), storage.filePath(QStringLiteral("temp"))});
    // This server lives until the end of main(), unlike those in the blocks below, which is why
    // the e-mail block can return to its endpoint after using another one. Port 0 asks the system
    // for a free port, and listen() answers 0 when it fails. In that case the endpoint is left
    // alone and the tour still starts.
    qor::server::SampleServer catalogueServer;
    if (catalogueServer.listen(0) != 0)
        qor::model::DataModel::setEndpointForTests(catalogueServer.endpoint());

    // Collects the outcome of the whole tour. It is only ever combined with further results or set
    // to false, so one failure anywhere is still known at the end.
    bool ok = true;
    {
        // The braces matter: they destroy this Main before another one is started on the same
        // window. The blocks that follow keep the same pattern, and those with a device loop
        // create a new Main in each round.
        qor::Main main;
        main.start(&window);
        ok &= shoot(window, out, QStringLiteral("home"));

        // Screens are looked up by their registered name as text, so a misspelled name is not
        // caught when compiling. This picture is called "placeholder" although it shows the
        // RentACar screen; the rentacar pictures of the last block show the same screen for chosen
        // devices.
        ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("RentACar")));
        ok &= shoot(window, out, QStringLiteral("placeholder"));

        ApplicationManager::ShowPopUp(nullptr, {}, QStringLiteral("Are you sure you want to request a rent car?"),
                                      true);
        ok &= shoot(window, out, QStringLiteral("popup"));
        main.handleBackKey(); // closes the popup as cancelled

        // The indicator is switched on by hand, with no download behind it, so nothing would take
        // it away again. It has to be hidden before the menu is shown, or both would be in the
        // next picture.
        ApplicationManager::showBusyIndicator(true, QStringLiteral("Downloading Content..."));
        ok &= shoot(window, out, QStringLiteral("busy"));
        ApplicationManager::hideBusyIndicator();

        // The menu is closed before the stack is emptied, so this Main ends with no overlay open
        // and only its first view left.
        ApplicationManager::showMenu(shareMenu());
        ok &= shoot(window, out, QStringLiteral("menu"));
        ApplicationManager::hideMenu();
        ApplicationManager::popToFirstView();
    }
    {
        // The showroom over the sample catalogue; row pictures come from the sample server on a free port.
        qor::server::SampleServer server;
        // The server is local to the block, so its endpoint is only good until the closing brace.
        // Later blocks that need a server set an endpoint of their own before starting their Main.
        if (server.listen(0) != 0) {
            auto& model = qor::model::DataModel::instance();
            qor::model::DataModel::setEndpointForTests(server.endpoint());
            useCatalogueOf(server);
            // Walks down the catalogue by position and returns the node a list screen is opened
            // with. An index of -1 means "stop here": node(2, 0) takes category 2 and then its
            // first child, and the item step leaves that result alone, while node(2, 0, 0) goes
            // one level deeper to the first child of that brand. Without categories the walk
            // starts from a null value. Positions are not checked against the list sizes, so they
            // have to exist in the sample.
            const auto node = [&model](int category, int brand = -1, int item = -1) {
                QVariant found = model.categories() ? model.categories()->at(category) : QVariant();
                for (int index : {brand, item}) {
                    const auto children = runtime::amf::listOf(runtime::amf::field(found, QStringLiteral("children")));
                    if (index >= 0 && children)
                        found = children->at(index);
                }
                return found;
            };
            qor::Main main;
            main.start(&window);
            ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("CategorieList")));
            ok &= shoot(window, out, QStringLiteral("showroom"));
            ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("BrandsList")), node(0));
            ok &= shoot(window, out, QStringLiteral("brands-cars"));
            // The cars' brand list is taken off before the trucks' list is pushed, so both are
            // photographed directly above the showroom. The trucks' list then stays, and the
            // models and model types are stacked on it as a user would reach them.
            ApplicationManager::popView();
            ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("BrandsList")), node(2));
            ok &= shoot(window, out, QStringLiteral("brands-trucks"));
            ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("ModelsList")), node(2, 0));
            runFor(1500); // the rows' pictures are downloaded
            ok &= shoot(window, out, QStringLiteral("models"));
            ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("ModelsTypeList")),
                                         node(2, 0, 0));
            runFor(1500); // the rows' pictures are downloaded
            ok &= shoot(window, out, QStringLiteral("modeltypes"));
            ApplicationManager::popToFirstView();
        } else {
            // A server that cannot listen costs only this block: the message says which pictures
            // are absent, the exit code becomes 1 and the tour goes on. The other blocks with a
            // server of their own do the same.
            std::fprintf(stderr, "showroom: the sample server could not listen\n");
            ok = false;
        }
    }
    {
        // The login and registration page: its top, its registration form scrolled into sight, an inline message.
        qor::Main main;
        main.start(&window);
        // Home's own check of the catalogue has to finish first, otherwise its busy indicator
        // could lie over the login page in the picture.
        waitForIdle(main);
        ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("AccountView")));
        ok &= shoot(window, out, QStringLiteral("account"));
        // The cast gives null when another screen is on top. The steps inside, pictures included,
        // are then left out, but the exit code does not change; a missing file is the only sign.
        // The same holds for the other pictures taken inside such a cast.
        if (auto* account = qobject_cast<qor::views::AccountView*>(main.navigator()->activeView())) {
            if (auto* password = account->input(QStringLiteral("password")))
                password->setText(QStringLiteral("secret")); // shows masked
            // The handler is called directly in place of a simulated click, so the picture does
            // not depend on where the label is laid out.
            account->labelForgotPassword_clickHandler();     // with an empty e-mail: the inline message
            ok &= shoot(window, out, QStringLiteral("account-message"));
            // The form lies further down the page. It is scrolled into place only after the
            // message has been photographed, since that belongs to the upper part.
            scrollTo(account, QStringLiteral("accountRegister"));
            ok &= shoot(window, out, QStringLiteral("account-register"));
        }
        // The text comes from the screen's own constant, so the picture follows when the wording
        // changes. The back key then closes the popup; popping the views is a separate step.
        ApplicationManager::ShowPopUp(nullptr, {}, qor::views::AccountView::WrongLoginMessage, false);
        ok &= shoot(window, out, QStringLiteral("account-popup"));
        main.handleBackKey();
        ApplicationManager::popToFirstView();
    }
#ifdef QOR_TOUR_FAKE_TWITTER
    {
        // The Twitter share screen of a news item against the fake service: first waiting for the PIN, then with a
        // stored token, logged in with the status prefilled.
        using qor::testsupport::FakeTwitterServer;
        FakeTwitterServer twitterServer;
        // Declaration order matters here. Each override points at the recorder declared just
        // before it, and local objects are destroyed in reverse, so an override is always gone
        // before the object it refers to. Main comes later still and therefore ends while the
        // store, the opener and the fake server exist.
        runtime::services::RecordingSecureStore store;
        runtime::services::SecureStore::Override storeOverride(&store);
        runtime::services::RecordingUrlOpener opener;
        runtime::services::UrlOpener::Override openerOverride(&opener);
        // These settings are held statically by the Twitter screen, not by this block, so they
        // would stay in force after the fake server is gone. The last line of the block clears
        // them.
        qor::views::Twitter::setClientSettingsForTests(qor::views::Twitter::ClientSettings{
            FakeTwitterServer::ConsumerKey, FakeTwitterServer::ConsumerSecret, twitterServer.service()});
        // A generic object with just a name and a link stands for the news item, so this block
        // needs neither a catalogue nor a download.
        auto news = QSharedPointer<runtime::amf::GenericObject>::create();
        news->setFields(
            QList<QPair<QString, QVariant>>{{QStringLiteral("name"), QStringLiteral("The new QOR Q7 is here")},
                                            {QStringLiteral("link"), QStringLiteral("https://qor.example/news/7")}});
        qor::views::ShareData share;
        // The flag and the item go together: the flag marks the share as one of news, and the item
        // is what is shared. The same ShareData is used for both openings of the screen, so the
        // two pictures differ only in the stored token.
        share.isNews = true;
        share.newsShare = runtime::amf::wrap(runtime::amf::ObjectPtr(news));
        qor::Main main;
        main.start(&window);
        waitForIdle(main);
        const auto twitterScreen = runtime::ui::ViewClass::named(QStringLiteral("Twitter"));
        ApplicationManager::pushView(twitterScreen, QVariant::fromValue(share));
        ok &= shoot(window, out, QStringLiteral("twitter-pin"));
        // The first screen has to go before the token is stored. Pushing the screen again creates
        // its logged-in state from the start, which the instance waiting for a PIN was not opened
        // with.
        ApplicationManager::popView();
        // Store name and key are taken from the screen's own constants, so the entry lies where
        // the screen looks for it. The value is a small JSON object with two text fields.
        store.seed(qor::views::Twitter::StoreName, qor::views::Twitter::TokenKey,
                   QByteArrayLiteral(R"({"key":"1234-accessKey","secret":"access~secret.2"})"));
        ApplicationManager::pushView(twitterScreen, QVariant::fromValue(share));
        runFor(1500); // the check and the picture
        ok &= shoot(window, out, QStringLiteral("twitter"));
        ApplicationManager::popToFirstView();
        qor::views::Twitter::setClientSettingsForTests(std::nullopt);
    }
#endif
    {
        // The share screens: the e-mail composer with a news body and its failure popup (the server on no port),
        // and the Facebook screen while the login waits in the (recorded, never opened) browser.
        qor::Main main;
        main.start(&window);
        waitForIdle(main);
        // The footer is added by the same function the app offers for it, so the picture shows a
        // complete message body and not only the text written here.
        const QString body = QStringLiteral("<p><b>New arrivals</b><br>The new Roadster is here: "
                                            "<a href=\"https://www.qor.example/news/1\">read more</a>.</p>") +
                             qor::views::EmailData::footer();
        ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("EmailView")),
                                     qor::views::EmailData{QStringLiteral("QOR news: New arrivals"), body}.toVariant());
        ok &= shoot(window, out, QStringLiteral("email"));
        // The endpoint is replaced only now, after the catalogue check has finished and the
        // composer has been photographed, so that only the sending fails and not the start of the
        // app.
        qor::model::DataModel::setEndpointForTests(QStringLiteral("http://127.0.0.1:9/QorServer/messagebroker/amf/"));
        if (auto* email = qobject_cast<qor::views::EmailView*>(main.navigator()->activeView())) {
            email->additionalIcon_clickHandler();
            QElapsedTimer clock;
            clock.start();
            // How long a refused connection takes is not fixed, so the loop watches for the popup
            // itself and gives up after five seconds. The picture is taken either way; after a
            // timeout it shows the composer without a popup.
            while (!email->popUp() && clock.elapsed() < 5000)
                runFor(50);
        }
        ok &= shoot(window, out, QStringLiteral("email-failed"));
        // The data model keeps the endpoint beyond this block. Going back to the server that lives
        // for the whole run lets the next Main load its catalogue again.
        qor::model::DataModel::setEndpointForTests(catalogueServer.endpoint());
        ApplicationManager::popToFirstView();
        // The recorder takes the place of the system's browser, so opening the Facebook screen
        // starts no program on the machine that runs the tour. Both objects are declared after
        // main and are therefore removed before it, but the screen is popped while they still
        // stand.
        runtime::services::RecordingUrlOpener browser;
        runtime::services::UrlOpener::Override useBrowser(&browser);
        qor::views::ShareData share;
        share.isShared = true;
        ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("Facebook")), share.toVariant());
        ok &= shoot(window, out, QStringLiteral("facebook"));
        ApplicationManager::popToFirstView();
    }
    {
        // Only the window changes here. No device facts have been injected up to this point, so
        // this picture and the ones before it use the facts the app has by default.
        window.resize(800, 480);
        qor::Main main;
        main.start(&window);
        ok &= shoot(window, out, QStringLiteral("home-landscape"));
    }
    // The home screen of an Android phone (720 x 1280 at 320 dpi, picture buttons 200) and of an Android tablet
    // (1280 x 800 at 160 dpi, the tablet banner and picture buttons 144), each at its own screen size.
    const struct {
        // Here the name is the whole file name, not a suffix as in TourDevice, because one picture
        // is taken per device.
        const char* name;
        runtime::device::DeviceFacts facts;
    } homes[] = {
        {"home-phone", {QStringLiteral("linux 3.4.0-perf"), QStringLiteral("AND 6.4.2"), 320, 720, 1280}},
        {"home-tablet", {QStringLiteral("linux 3.4.0-perf"), QStringLiteral("AND 6.4.2"), 160, 1280, 800}},
    };
    for (const auto& home : homes) {
        // The facts, the tablet test and the window size are settled before the new Main is built,
        // as useDevice() does for the later blocks. A Main from the previous round has already
        // been destroyed at the end of the loop body, so no home screen is carried from the phone
        // to the tablet.
        runtime::device::DeviceFacts::inject(home.facts);
        ApplicationManager::resetTabletTest();
        window.resize(home.facts.screenResolutionX, home.facts.screenResolutionY);
        qor::Main main;
        main.start(&window);
        QElapsedTimer clock;
        clock.start();
        // The same limit as in waitForIdle(): at most about five seconds, checked every 50 ms.
        // Without the wait, the picture could show the indicator in place of the buttons whose
        // sizes it is meant to show.
        while (main.skin() && main.skin()->isBusyIndicatorVisible() && clock.elapsed() < 5000)
            runFor(50);
        ok &= shoot(window, out, QString::fromLatin1(home.name));
    }
    {
        // The login page of a dense Android phone (1080 x 1920 at 480 dpi): 500-wide buttons, wider gaps.
        runtime::device::DeviceFacts::inject(
            {QStringLiteral("linux 3.4.0-perf"), QStringLiteral("AND 6.4.2"), 480, 1080, 1920});
        ApplicationManager::resetTabletTest();
        window.resize(1080, 1920);
        qor::Main main;
        main.start(&window);
        waitForIdle(main);
        ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("AccountView")));
        ok &= shoot(window, out, QStringLiteral("account-dense"));
    }
    {
        // The model-type page of an Android phone (480 x 800 at 240 dpi) over a stored copy of the sample's details,
        // its share menu, a category-3 page, then the colours screen on its side (800 x 480).
        runtime::device::DeviceFacts::inject(
            {QStringLiteral("linux 3.4.0-perf"), QStringLiteral("AND 6.4.2"), 240, 480, 800});
        ApplicationManager::resetTabletTest();
        window.resize(480, 800);
        qor::server::SampleServer server;
        if (server.listen(0) != 0) {
            qor::model::DataModel::setEndpointForTests(server.endpoint());
            // Passing true also writes the details to the file cache, so the page finds the model
            // type already stored. Both calls use this, once for category 1 and once for category
            // 3.
            const auto stored = [&server](int category) { return modelTypeCopy(server, category, true); };
            qor::Main main;
            main.start(&window);
            waitForIdle(main);
            // Kept in a variable because the colours screen further down gets the same car as the
            // details page.
            const QVariant car = stored(1);
            ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("ModelTypeDetails")), car);
            runFor(800);
            ok &= shoot(window, out, QStringLiteral("modeltype"));
            if (auto* page = qobject_cast<qor::views::ModelTypeDetails*>(main.navigator()->activeView())) {
                page->additionalIcon_clickHandler();
                ok &= shoot(window, out, QStringLiteral("modeltype-share"));
                // The menu has to be closed and given time to leave before the page under it is
                // popped, or it could still be seen in the category-3 picture.
                ApplicationManager::hideMenu();
                runFor(500);
            }
            ApplicationManager::popView();
            ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("ModelTypeDetails")), stored(3));
            runFor(800);
            ok &= shoot(window, out, QStringLiteral("modeltype-category3"));
            ApplicationManager::popToFirstView();
            runFor(300);
            // The window is turned while the injected facts still say 480 x 800. It is done after
            // returning to the first view and before the colours screen is pushed, so that screen
            // is laid out for 800 x 480 from its first frame.
            window.resize(800, 480);
            ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("ColorView")), car);
            ok &= shoot(window, out, QStringLiteral("colors"));
            if (auto* colours = qobject_cast<qor::views::ColorView*>(main.navigator()->activeView())) {
                // Index 2 is the third swatch, so at least three are needed. With fewer, nothing
                // is clicked, and the picture below is still taken but shows the colour chosen at
                // the start.
                if (colours->swatches().size() > 2)
                    colours->swatches().at(2)->colorButton_clickHandler();
                ok &= shoot(window, out, QStringLiteral("colors-third"));
            }
            ApplicationManager::popToFirstView();
        } else {
            std::fprintf(stderr, "model type: the sample server could not listen\n");
            ok = false;
        }
    }
    {
        // The gallery of the sample's first car on its side (800 x 480 at 240 dpi), its second tab, a category-2
        // gallery with its one unselected tab, and the video list of that car on a phone held upright (480 x 800).
        runtime::device::DeviceFacts::inject(
            {QStringLiteral("linux 3.4.0-perf"), QStringLiteral("AND 6.4.2"), 240, 800, 480});
        ApplicationManager::resetTabletTest();
        window.resize(800, 480);
        qor::server::SampleServer server;
        if (server.listen(0) != 0) {
            qor::model::DataModel::setEndpointForTests(server.endpoint());
            // Passing false leaves the file cache alone: the gallery works from the copy it is
            // handed.
            const auto stored = [&server](int category) { return modelTypeCopy(server, category, false); };
            qor::Main main;
            main.start(&window);
            waitForIdle(main);
            const QVariant car = stored(1);
            ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("Gallery")), car);
            runFor(800);
            ok &= shoot(window, out, QStringLiteral("gallery"));
            if (auto* gallery = qobject_cast<qor::views::Gallery*>(main.navigator()->activeView())) {
                // Tabs are counted from 0, so 1 is the second. The handler is called directly, as
                // a change of the button bar would, and the pause gives the new tab's pictures
                // time to appear.
                gallery->buttonBar_changeHandler(1);
                runFor(800);
                ok &= shoot(window, out, QStringLiteral("gallery-second-tab"));
            }
            ApplicationManager::popView();
            runFor(300);
            ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("Gallery")), stored(2));
            runFor(800);
            ok &= shoot(window, out, QStringLiteral("gallery-category2"));
            ApplicationManager::popToFirstView();
            runFor(300);
            // The device is turned upright in the middle of the block, with the same Main still
            // running. It happens on the first view, after the galleries have been popped, so only
            // the video list is opened at 480 x 800.
            runtime::device::DeviceFacts::inject(
                {QStringLiteral("linux 3.4.0-perf"), QStringLiteral("AND 6.4.2"), 240, 480, 800});
            window.resize(480, 800);
            // The decoded value is read as a typed bean to reach its video list. If the copy holds
            // no such record, a null list is wrapped and the screen is opened with that.
            const auto details = runtime::amf::recordOf<qor::beans::ModelTypeBean>(car);
            ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("Videos")),
                                         runtime::amf::wrap(details ? details->videos() : runtime::amf::ListPtr()));
            runFor(800);
            ok &= shoot(window, out, QStringLiteral("videos"));
            ApplicationManager::popToFirstView();
        } else {
            std::fprintf(stderr, "gallery: the sample server could not listen\n");
            ok = false;
        }
    }
    {
        // The specification table and the accessories of a stored model type on an Android phone (480 x 800 at
        // 240 dpi): the table with both products picked, the accessories list and one picture full size.
        runtime::device::DeviceFacts::inject(
            {QStringLiteral("linux 3.4.0-perf"), QStringLiteral("AND 6.4.2"), 240, 480, 800});
        ApplicationManager::resetTabletTest();
        window.resize(480, 800);
        qor::server::SampleServer server;
        if (server.listen(0) != 0) {
            qor::model::DataModel::setEndpointForTests(server.endpoint());
            const auto stored = [&server](int category) { return modelTypeCopy(server, category, true); };
            qor::Main main;
            main.start(&window);
            waitForIdle(main);
            const QVariant car = stored(1);
            // The specification screen wants the list of products and not the model type itself,
            // so the record is unpacked here; without a record it gets a wrapped null list. The
            // accessories screen below takes the whole car.
            const auto record = runtime::amf::recordOf<qor::beans::ModelTypeBean>(car);
            ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("Specification")),
                                         runtime::amf::wrap(record ? record->childNodes() : runtime::amf::ListPtr()));
            if (auto* table = qobject_cast<qor::views::Specification*>(main.navigator()->activeView())) {
                const auto products = table->products();
                // The second column gets the last product, and only when there are at least two,
                // so the table does not compare a product with itself: with three products it is
                // index 2. The choice is made in code, so the handler that refreshes the table is
                // called explicitly after it.
                if (table->buttonTwoCompare() && products->size() > 1) {
                    table->buttonTwoCompare()->setSelectedItem(products->at(products->size() - 1));
                    table->updateSelectedItemHandler();
                }
            }
            runFor(500);
            ok &= shoot(window, out, QStringLiteral("specification"));
            ApplicationManager::popToFirstView();
            runFor(300);
            ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("Accessories")), car);
            runFor(1500);
            ok &= shoot(window, out, QStringLiteral("accessories"));
            if (auto* list = qobject_cast<qor::views::Accessories*>(main.navigator()->activeView())) {
                // The rows belong to the list's cells: look for the first one in the item tree.
                std::function<QQuickItem*(QQuickItem*)> firstRow = [&firstRow](QQuickItem* item) -> QQuickItem* {
                    if (item->objectName() == QLatin1String("accessoryRow0"))
                        return item;
                    for (QQuickItem* child : item->childItems()) {
                        if (QQuickItem* found = firstRow(child))
                            return found;
                    }
                    return nullptr;
                };
                // Casting a null result gives null again, so a row that was not found and a row of
                // another type end in the same check below. In either case the picture is taken
                // without the enlarged accessory.
                auto* row = qobject_cast<qor::views::AccessoriesInnerClass0*>(firstRow(list));
                if (row && row->image())
                    list->buttonClicked(row->image()->bitmapImage());
                runFor(300);
                ok &= shoot(window, out, QStringLiteral("accessories-fullsize"));
                // Closes the enlarged picture again, which has to wait until it has been
                // photographed.
                list->mainGroup_clickHandler();
            }
            ApplicationManager::popToFirstView();
        } else {
            std::fprintf(stderr, "specification and accessories: the sample server could not listen\n");
            ok = false;
        }
    }
    // The skins at a phone (480 x 800 at 160 dpi, small), a dense phone (1080 x 1920 at 540 dpi) and a tablet
    // (1280 x 800 at 160 dpi), each at its own screen size, under the action bar's own background.
    const struct {
        const char* name;
        // The densities differ from those of kPhone and kDense, 160 in place of 240 and 540 in
        // place of 480, so these entries cannot be replaced by the shared devices without changing
        // the pictures.
        runtime::device::DeviceFacts facts;
    } skinPages[] = {
        {"skins-phone", {QStringLiteral("linux 3.4.0-perf"), QStringLiteral("AND 6.4.2"), 160, 480, 800}},
        {"skins-dense", {QStringLiteral("linux 3.4.0-perf"), QStringLiteral("AND 6.4.2"), 540, 1080, 1920}},
        {"skins-tablet", {QStringLiteral("linux 3.4.0-perf"), QStringLiteral("AND 6.4.2"), 160, 1280, 800}},
    };
    for (const auto& page : skinPages) {
        runtime::device::DeviceFacts::inject(page.facts);
        ApplicationManager::resetTabletTest();
        window.resize(page.facts.screenResolutionX, page.facts.screenResolutionY);
        qor::Main main;
        main.start(&window);
        waitForIdle(main);
        // A name no screen is registered under: an empty screen with its action bar, so only the skins show.
        ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("Skins")));
        QQmlComponent component(runtime::ui::sharedEngine());
        component.setData(kSkins, QUrl(QStringLiteral("qrc:/tools/screentour/Skins.qml")));
        // The pointer owns the column, as a visual parent alone does not delete it. It is declared
        // after main and the component and therefore goes first, so the column has left the window
        // before the next device's Main starts.
        std::unique_ptr<QQuickItem> gallery(qobject_cast<QQuickItem*>(component.create()));
        // Broken QML ends this round only: the error text is printed with the page's name, the
        // exit code becomes 1 and the next device is tried.
        if (!gallery) {
            std::fprintf(stderr, "%s: %s\n", page.name, qPrintable(component.errorString()));
            ok = false;
            continue;
        }
        gallery->setParentItem(window.contentItem());
        // The column is a child of the window and not of the empty screen, so it has to be moved
        // below the action bar by hand. The bar's height depends on the device, which is why it is
        // read after the screen has been pushed. The raised z value keeps the column above the
        // app's own items.
        gallery->setY(main.navigator()->actionBar()->height());
        gallery->setZ(10);
        ok &= shoot(window, out, QString::fromLatin1(page.name));
    }
    {
        // The account screens of the demo customer, over the sample catalogue and its seeded offers, at a phone
        // (480 x 800 at 240 dpi), a dense phone (1080 x 1920 at 480 dpi) and a tablet (1280 x 800 at 160 dpi).
        qor::server::SampleServer server;
        // The devices share one server and one endpoint, while the catalogue copy, the customer
        // and the Main are set up anew for each.
        const TourDevice devices[] = {kPhone, kDense, kTablet};
        if (server.listen(0) != 0) {
            qor::model::DataModel::setEndpointForTests(server.endpoint());
            for (const auto& device : devices) {
                useDevice(window, device);
                auto& model = qor::model::DataModel::instance();
                useCatalogueOf(server);
                // The customer is set before Main starts, so the app comes up logged in. The model
                // outlives this Main, which is why the last statement of the loop removes the
                // customer again.
                model.setCustomer(server.store().demoCustomer());
                qor::Main main;
                main.start(&window);
                waitForIdle(main);
                const QString suffix = QLatin1Char('-') + QString::fromLatin1(device.name);
                // The pause comes before the wait for a reason: the new screen needs a moment to
                // start its request and show the indicator, and waitForIdle() returns at once when
                // none is showing. Screens opened without data receive a null QVariant.
                const auto open = [&](const char* screen, const QVariant& data = {}) {
                    ApplicationManager::pushView(runtime::ui::ViewClass::named(QString::fromLatin1(screen)), data);
                    runFor(600);
                    waitForIdle(main);
                };
                // Settings stays at the bottom for the whole round. Each screen after it is pushed
                // on top and popped again, except the last, which is cleared together with
                // Settings.
                open("Settings");
                ok &= shoot(window, out, QStringLiteral("settings") + suffix);
                open("EditProfile");
                ok &= shoot(window, out, QStringLiteral("editprofile") + suffix);
                ApplicationManager::popView();
                open("ChangePassword");
                if (auto* password = qobject_cast<qor::views::ChangePassword*>(main.navigator()->activeView())) {
                    // The two new passwords have to differ, "one" against "two", because the
                    // picture is meant to show the inline message and not a change that is sent to
                    // the server.
                    password->input(QStringLiteral("oldPassword"))->setText(QStringLiteral("secret"));
                    password->input(QStringLiteral("newPassword"))->setText(QStringLiteral("one"));
                    password->input(QStringLiteral("confirmPassword"))->setText(QStringLiteral("two"));
                    password->save_clickHandler(); // differing: the inline message
                }
                ok &= shoot(window, out, QStringLiteral("changepassword") + suffix);
                ApplicationManager::popView();
                open("OffersView");
                // The offers need longer than the other screens: with the 600 ms in open() and the
                // 700 ms in shoot() they have at least 2100 ms.
                runFor(800);
                ok &= shoot(window, out, QStringLiteral("offers") + suffix);
                ApplicationManager::popView();
                open("Questionnaire", runtime::amf::wrap(model.question()));
                ok &= shoot(window, out, QStringLiteral("questionnaire") + suffix);
                ApplicationManager::popToFirstView();
                model.setCustomer({});
            }
        } else {
            std::fprintf(stderr, "account screens: the sample server could not listen\n");
            ok = false;
        }
        // Standing outside the listen check, this also runs when the server failed, so the block
        // always leaves the default facts behind. The blocks with device loops below end the same
        // way.
        runtime::device::DeviceFacts::reset();
        ApplicationManager::resetTabletTest();
    }
    {
        // The 360-degree view of an Android phone on its side (800 x 480 at 240 dpi) over the sample's details
        // (a copy as the app reads it): the exterior at its first frame and turned on by three, the interior, and a
        // category-3 model with its one unselected tab.
        runtime::device::DeviceFacts::inject(
            {QStringLiteral("linux 3.4.0-perf"), QStringLiteral("AND 6.4.2"), 240, 800, 480});
        ApplicationManager::resetTabletTest();
        window.resize(800, 480);
        qor::server::SampleServer server;
        if (server.listen(0) != 0) {
            qor::model::DataModel::setEndpointForTests(server.endpoint());
            // Opened from memory, with nothing stored. The two calls below fetch category 1 for
            // the turntable and category 3 for the single tab.
            const auto stored = [&server](int category) { return modelTypeCopy(server, category, false); };
            qor::Main main;
            main.start(&window);
            waitForIdle(main);
            ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("View360")), stored(1));
            ok &= shoot(window, out, QStringLiteral("view360"));
            if (auto* turntable = qobject_cast<qor::views::View360*>(main.navigator()->activeView())) {
                // Each call acts as one press of the left button and moves on by one frame, so
                // three presses give a view that clearly differs from the first picture.
                for (int step = 0; step < 3; ++step)
                    turntable->graphicLeftButton_clickHandler();
                ok &= shoot(window, out, QStringLiteral("view360-turned"));
                // Index 1 is the second tab, the interior. It is photographed last because the
                // turning above belongs to the exterior.
                turntable->buttonBar_changeHandler(1);
                ok &= shoot(window, out, QStringLiteral("view360-interior"));
            }
            ApplicationManager::popToFirstView();
            runFor(300);
            ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("View360")), stored(3));
            ok &= shoot(window, out, QStringLiteral("view360-category3"));
            ApplicationManager::popToFirstView();
        } else {
            std::fprintf(stderr, "360 view: the sample server could not listen\n");
            ok = false;
        }
    }
    // ---- configurator pickers ----
    {
        // The colour and accessory pickers over an offer on the first product of the sample's first car, at a phone
        // (480 x 800 at 240 dpi), a dense phone (1080 x 1920 at 480 dpi) and a tablet (1280 x 800 at 160 dpi): the
        // colour picker on its side at its first colour and at the third, the accessory picker with ticks on two
        // tabs, its second tab, and one picture full size.
        qor::server::SampleServer server;
        const TourDevice devices[] = {kPhone, kDense, kTablet};
        if (server.listen(0) != 0) {
            qor::model::DataModel::setEndpointForTests(server.endpoint());
            for (const auto& device : devices) {
                runtime::device::DeviceFacts::inject(device.facts);
                ApplicationManager::resetTabletTest();
                // Kept apart from the window's current size, because the window is turned for the
                // colour picker and has to return to exactly these values.
                const int w = device.facts.screenResolutionX;
                const int h = device.facts.screenResolutionY;
                window.resize(w, h);
                useCatalogueOf(server);
                // The first product is reached through the typed beans, and each step may come up
                // empty: no record gives a null list, and a null or empty list gives a null
                // product. The check below deals with these cases in one place.
                const auto details = runtime::amf::recordOf<qor::beans::ModelTypeBean>(modelTypeCopy(server, 1, false));
                const auto products = details ? details->childNodes() : runtime::amf::ListPtr();
                const auto product = products && products->sourceSize() > 0
                                         ? runtime::amf::recordOf<qor::beans::ProductBean>(products->source().at(0))
                                         : QSharedPointer<qor::beans::ProductBean>();
                if (!product) {
                    std::fprintf(stderr, "pickers: the sample has no product\n");
                    ok = false;
                    // Leaves the device loop, not just this round, since the same sample would
                    // fail for the next device too. No Main exists yet at this point, and the
                    // facts are still reset after the loop.
                    break;
                }
                // The pickers are opened with the offer alone, so the colours of the model type
                // have to be attached to its product first. Without them the colour picker would
                // have nothing to show from this offer.
                product->setModelTypeHasColors(details->modelHasColors());
                // The offer is held here for the whole round because its colour and accessories
                // are printed once both pickers are done.
                QSharedPointer<qor::beans::OfferBean> offer(new qor::beans::OfferBean);
                offer->setProduct(product);
                const QVariant data = runtime::amf::wrap(qSharedPointerCast<QObject>(offer));
                const QString suffix = QLatin1Char('-') + QString::fromLatin1(device.name);
                qor::Main main;
                main.start(&window);
                waitForIdle(main);

                // The colour picker takes the landscape stage.
                window.resize(qMax(w, h), qMin(w, h));
                ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("SelectionColors")), data);
                ok &= shoot(window, out, QStringLiteral("pickers-colors") + suffix);
                if (auto* colours = qobject_cast<qor::views::SelectionColors*>(main.navigator()->activeView())) {
                    if (colours->swatches().size() > 2)
                        colours->swatches().at(2)->colorButton_clickHandler();
                    ok &= shoot(window, out, QStringLiteral("pickers-colors-third") + suffix);
                    // Ends the picker the way its own button does, after the last picture of it.
                    // The pause then lets it leave before the window is turned back.
                    colours->doneClick();
                }
                runFor(300);
                window.resize(w, h);

                ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("AddAccessory")), data);
                runFor(1500); // the rows' pictures are downloaded
                auto* picker = qobject_cast<qor::views::AddAccessory*>(main.navigator()->activeView());
                // The rows belong to the list's cells: look for them in the item tree.
                std::function<QQuickItem*(QQuickItem*, const QString&)> find =
                    [&find](QQuickItem* item, const QString& name) -> QQuickItem* {
                    if (item->objectName() == name)
                        return item;
                    for (QQuickItem* child : item->childItems()) {
                        if (QQuickItem* found = find(child, name))
                            return found;
                    }
                    return nullptr;
                };
                // Looks the row up afresh at each use. Pointers are not kept, because changing the
                // tab replaces the rows on show. It returns null when the picker is not on top or
                // no such row exists in the item tree, and the callers test for that.
                const auto row = [&](int index) {
                    return picker ? qobject_cast<qor::renderers::CheckBoxItemRenderer*>(
                                        find(picker, QStringLiteral("checkBoxRow%1").arg(index)))
                                  : nullptr;
                };
                if (auto* first = row(0))
                    first->row_clickHandler();
                ok &= shoot(window, out, QStringLiteral("pickers-accessories") + suffix);
                if (picker) {
                    // The tick made on the first tab has to survive this change. The second tab
                    // then gets a tick in its second row, so the offer should collect accessories
                    // from both tabs.
                    picker->buttonBar_changeHandler(1);
                    runFor(1500);
                    if (auto* second = row(1))
                        second->row_clickHandler();
                    ok &= shoot(window, out, QStringLiteral("pickers-accessories-second-tab") + suffix);
                    if (auto* first = row(0))
                        first->picture_clickHandler();
                    runFor(300);
                    ok &= shoot(window, out, QStringLiteral("pickers-accessories-fullsize") + suffix);
                    // The enlarged picture is closed first, and only then is the picker finished,
                    // so that the second call acts on the list and not on the overlay.
                    picker->mainGroup_clickHandler();
                    picker->doneClick();
                }
                runFor(300);
                // A line about the result, not a file name. A count of -1 means the offer has no
                // accessory list, whereas 0 would mean an empty one. The size is cast because %lld
                // needs a type of exactly that width on every platform.
                std::printf("pickers%s: colour %d, accessories %lld\n", qPrintable(suffix), offer->colorId(),
                            offer->accessoriesIds() ? qlonglong(offer->accessoriesIds()->size()) : -1LL);
                ApplicationManager::popToFirstView();
            }
        } else {
            std::fprintf(stderr, "pickers: the sample server could not listen\n");
            ok = false;
        }
        runtime::device::DeviceFacts::reset();
        ApplicationManager::resetTabletTest();
    }
    // ---- body-repair screens ----
    {
        // The body-repair screens of a booking at a phone (480 x 800 at 240 dpi), a dense phone (1080 x 1920 at
        // 480 dpi) and a tablet (1280 x 800 at 160 dpi): the insurer chosen and the approval on, the photos of the
        // car pictures, the photo-source menu and one photo full size.
        qor::server::SampleServer server;
        const TourDevice devices[] = {kPhone, kDense, kTablet};
        // A device with a camera, so that the photo-source menu offers both entries.
        runtime::services::RecordingPhotoSource camera(true);
        runtime::services::PhotoSource::Override cameraOverride(runtime::services::PhotoSource::Kind::Camera, &camera);
        if (server.listen(0) != 0) {
            qor::model::DataModel::setEndpointForTests(server.endpoint());
            for (const auto& device : devices) {
                useDevice(window, device);
                auto& model = qor::model::DataModel::instance();
                useCatalogueOf(server);
                qor::Main main;
                main.start(&window);
                waitForIdle(main);
                const QString suffix = QLatin1Char('-') + QString::fromLatin1(device.name);
                QSharedPointer<qor::beans::AllMaintenanceBean> booking(new qor::beans::AllMaintenanceBean);
                const QColor colours[] = {QColor(0x1F4E8C), QColor(0x8C3A1F), QColor(0x2E7D32), QColor(0x6A1B9A)};
                // Makes four labelled tiles, "Damage 1" to "Damage 4", each 800 x 600 in a colour
                // of its own. Those with i from 0 to 2 go to the car pictures and the last to the
                // identity pictures, so the photo screen below shows three of them.
                for (int i = 0; i < 4; ++i) {
                    QSharedPointer<qor::beans::PhotoBean> photo(new qor::beans::PhotoBean);
                    photo->setIcon(runtime::amf::BytesPtr::create(qor::server::SamplePictures::tile(
                        colours[i], QStringLiteral("Damage %1").arg(i + 1), {800, 600})));
                    photo->setExtension(QStringLiteral("png"));
                    (i < 3 ? booking->carPictures() : booking->idPictures())
                        ->append(runtime::amf::wrap(runtime::amf::ObjectPtr(photo)));
                }
                // Two entries are needed because the second one is taken. The name and the object
                // are both set, so the booking holds the text to show and the insurer it stands
                // for. Without such a list the screen is photographed with no insurer.
                if (model.insurancesList() && model.insurancesList()->size() > 1) {
                    const QVariant insurer = model.insurancesList()->at(1);
                    booking->setInsurance(runtime::amf::field(insurer, QStringLiteral("name")).toString());
                    booking->setInsuranceObject(runtime::amf::objectOf(insurer));
                }
                booking->setApproval(true);
                ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("BodyRepairView")),
                                             runtime::amf::wrap(runtime::amf::ObjectPtr(booking)));
                runFor(600);
                ok &= shoot(window, out, QStringLiteral("bodyrepair") + suffix);
                // Opens the photos through the first category's own handler and not by a push, so
                // the upload screen receives the data the repair screen gives it.
                if (auto* repair = qobject_cast<qor::views::BodyRepairView*>(main.navigator()->activeView()))
                    repair->categoryButton_clickHandler(repair->categories()->at(0));
                runFor(800);
                ok &= shoot(window, out, QStringLiteral("uploadphotos") + suffix);
                if (auto* photos = qobject_cast<qor::views::UploadViewPhotos*>(main.navigator()->activeView())) {
                    photos->ChooseAPhotoFunction();
                    runFor(600);
                    ok &= shoot(window, out, QStringLiteral("uploadphotos-menu") + suffix);
                    // The menu has to be gone before a tile is enlarged, or it would cover the
                    // next picture; the pause covers its way out.
                    ApplicationManager::hideMenu();
                    runFor(600);
                    // The tiles belong to the list's cells: look for the second one in the item tree.
                    std::function<QQuickItem*(QQuickItem*)> find = [&find](QQuickItem* item) -> QQuickItem* {
                        if (item->objectName() == QLatin1String("photoTile1"))
                            return item;
                        for (QQuickItem* child : item->childItems()) {
                            if (QQuickItem* found = find(child))
                                return found;
                        }
                        return nullptr;
                    };
                    // The search counts tiles from 0, so photoTile1 is the second. The tile's own
                    // picture is passed on, as a tap on it would do. If the tile is not found, the
                    // picture below shows the plain list.
                    if (auto* tile = qobject_cast<qor::views::UploadViewPhotosInnerClass0*>(find(photos)))
                        photos->buttonClicked(tile->picture());
                    runFor(300);
                    ok &= shoot(window, out, QStringLiteral("uploadphotos-fullsize") + suffix);
                    photos->mainGroup_clickHandler();
                }
                ApplicationManager::popToFirstView();
                runFor(300);
            }
        } else {
            std::fprintf(stderr, "body-repair screens: the sample server could not listen\n");
            ok = false;
        }
        runtime::device::DeviceFacts::reset();
        ApplicationManager::resetTabletTest();
    }
    // ---- maintenance booking and the customer's vehicles ----
    {
        // The booking's five screens for the demo customer over the sample catalogue, at a phone (480 x 800 at
        // 240 dpi) and a tablet (1280 x 800 at 160 dpi): the first step with a chosen vehicle, the own vehicle list,
        // the vehicle form of an edited vehicle, the service types with two chosen, and the date step.
        qor::server::SampleServer server;
        const TourDevice devices[] = {kPhone, kTablet};
        if (server.listen(0) != 0) {
            qor::model::DataModel::setEndpointForTests(server.endpoint());
            for (const auto& device : devices) {
                useDevice(window, device);
                auto& model = qor::model::DataModel::instance();
                useCatalogueOf(server);
                model.setCustomer(server.store().demoCustomer());
                const auto categories = model.categories();
                // Builds an object with nothing but a name, the form in which brand, year and
                // plate letter are given to the vehicles below. The parameter is a QVariant
                // because years are passed as numbers and the others as text.
                const auto plainItem = [](const QVariant& name) {
                    auto item = QSharedPointer<runtime::amf::GenericObject>::create(QString());
                    item->set(QStringLiteral("name"), name);
                    return runtime::amf::ObjectPtr(item);
                };
                auto vehicles = runtime::collections::ObservableList::create();
                // Both vehicles share the first category as their type. An empty or absent
                // category list gives a null object, so the vehicles are still created, only
                // without a type.
                const auto carType = categories && categories->size() > 0 ? runtime::amf::objectOf(categories->at(0))
                                                                          : runtime::amf::ObjectPtr();
                vehicles->append(runtime::amf::wrap(runtime::amf::ObjectPtr(new qor::beans::CustomerVehiclesBean(
                    carType, plainItem(QStringLiteral("Kestrel")), QStringLiteral("K5"), plainItem(2022.0),
                    QStringLiteral("123456"), plainItem(QStringLiteral("B"))))));
                vehicles->append(runtime::amf::wrap(runtime::amf::ObjectPtr(new qor::beans::CustomerVehiclesBean(
                    carType, plainItem(QStringLiteral("Velar")), QStringLiteral("Tourer Estate"), plainItem(2018.0),
                    QStringLiteral("98765"), plainItem(QStringLiteral("G"))))));
                // The list is set and saved before Main starts, so the booking screens find the
                // customer's vehicles whether they look in the model or in what has been stored.
                // The variable is also used later, when the first vehicle is opened for editing.
                model.setCustomerVehicles(vehicles);
                model.saveCustomerVehicles();
                qor::Main main;
                main.start(&window);
                waitForIdle(main);
                const QString suffix = QLatin1Char('-') + QString::fromLatin1(device.name);
                const auto open = [&](const char* screen, const QVariant& data = {}) {
                    ApplicationManager::pushView(runtime::ui::ViewClass::named(QString::fromLatin1(screen)), data);
                    runFor(600);
                    waitForIdle(main);
                };
                open("Maintenance");
                // The pointer is used again further down, when the booking is read. It stays good
                // because this screen remains on the stack until popToFirstView() at the end of
                // the round.
                auto* maintenance = qobject_cast<qor::views::Maintenance*>(main.navigator()->activeView());
                if (maintenance) {
                    // The chosen vehicle is written straight into the booking, without a visit to
                    // the selection screen, while number and mileage are typed into their fields.
                    // The short run of the event loop afterwards lets bound text catch up.
                    maintenance->booking()->setCustomerVehicleName(QStringLiteral("Kestrel K5"));
                    if (auto* number =
                            maintenance->childAs<velmora::components::VLTextInput>(QStringLiteral("numberTextInput")))
                        number->setText(QStringLiteral("71234567"));
                    if (auto* mileage =
                            maintenance->childAs<velmora::components::VLTextInput>(QStringLiteral("mileageTextInput")))
                        mileage->setText(QStringLiteral("45,200"));
                    runFor(100);
                }
                ok &= shoot(window, out, QStringLiteral("maintenance") + suffix);
                // The same booking goes to the three screens that follow, so they continue what
                // was entered in the first step. If the first step is not on top, they are opened
                // with a null value.
                const QVariant booking =
                    maintenance ? runtime::amf::wrap(runtime::amf::ObjectPtr(maintenance->booking())) : QVariant();
                open("SelectVehicleView", booking);
                ok &= shoot(window, out, QStringLiteral("selectvehicle") + suffix);
                open("AddNewVehicle", vehicles->at(0));
                ok &= shoot(window, out, QStringLiteral("addnewvehicle") + suffix);
                // Two screens lie above the first step by now, the vehicle form and the vehicle
                // list. They are popped one at a time, each with a pause for its transition, to
                // come back to the first step before the services are opened.
                ApplicationManager::popView();
                runFor(300);
                ApplicationManager::popView();
                runFor(300);
                open("MaintenanceServices", booking);
                if (auto* services = qobject_cast<qor::views::MaintenanceServices*>(main.navigator()->activeView())) {
                    // Chooses the first and the third row, so the picture shows chosen and
                    // unchosen rows side by side. A row that does not exist is passed over.
                    for (int index : {0, 2}) {
                        if (auto* row = services->row(index))
                            row->row_clickHandler();
                    }
                    runFor(100);
                }
                ok &= shoot(window, out, QStringLiteral("maintenanceservices") + suffix);
                open("MaintenanceDetails", booking);
                ok &= shoot(window, out, QStringLiteral("maintenancedetails") + suffix);
                ApplicationManager::popToFirstView();
                runFor(300);
                // The customer belongs to the model and not to this Main, so without this the next
                // device and the next block would begin logged in.
                model.setCustomer({});
            }
        } else {
            std::fprintf(stderr, "maintenance screens: the sample server could not listen\n");
            ok = false;
        }
        runtime::device::DeviceFacts::reset();
        ApplicationManager::resetTabletTest();
    }
    // ---- configurator screens ----
    {
        // The product list of a car and its configurator, with an optional charge picked, the charge menu open and
        // the comment panel open, at a phone (480 x 800 at 240 dpi) and a tablet (1280 x 800 at 160 dpi).
        qor::server::SampleServer server;
        const TourDevice devices[] = {kPhone, kTablet};
        if (server.listen(0) != 0) {
            qor::model::DataModel::setEndpointForTests(server.endpoint());
            for (const auto& device : devices) {
                useDevice(window, device);
                const QString suffix = QLatin1Char('-') + QString::fromLatin1(device.name);
                qor::model::DataModel::instance().setCustomer(server.store().demoCustomer());
                qor::Main main;
                main.start(&window);
                waitForIdle(main);
                const QVariant car = modelTypeCopy(server, 1, false);
                ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("ProductList")), car);
                runFor(800);
                ok &= shoot(window, out, QStringLiteral("productlist") + suffix);
                // The car's children are its products. The configurator is opened with the first
                // of them, or with a null value when the car has no such list.
                const auto products = runtime::amf::listOf(runtime::amf::field(car, QStringLiteral("children")));
                ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("BuildMyCar")),
                                             products ? products->at(0) : QVariant());
                runFor(800);
                if (auto* configurator = qobject_cast<qor::views::BuildMyCar*>(main.navigator()->activeView())) {
                    // The choices are written directly into the configurator's own offer, without
                    // going through the picker screens. They must be made before the first
                    // picture, which shows the resulting state.
                    auto* offer = configurator->offerBean();
                    const auto product = runtime::amf::recordOf<qor::beans::ProductBean>(products->at(0));
                    const auto colours =
                        runtime::amf::listOf(runtime::amf::field(car, QStringLiteral("modelHasColors")));
                    if (colours && colours->size() > 0)
                        offer->setSelectedColor(runtime::amf::objectOf(colours->at(0)));
                    // Takes the ids of the first two accessories, so at least two are needed. Only
                    // the ids go into the new list, not the accessories themselves.
                    if (product && product->accessories() && product->accessories()->size() > 1) {
                        auto picked = runtime::collections::ObservableList::create();
                        for (int i : {0, 1})
                            picked->append(runtime::amf::field(product->accessories()->at(i), QStringLiteral("id")));
                        offer->setAccessoriesIds(picked);
                    }
                    ok &= shoot(window, out, QStringLiteral("buildmycar") + suffix);
                    // The charge menu and the comment panel are both shown as menus, so each is
                    // hidden and given 600 ms before the next step. Opening the panel while the
                    // first menu is still there would put both in one picture.
                    configurator->chargers_clickHandler();
                    runFor(600);
                    ok &= shoot(window, out, QStringLiteral("buildmycar-charges") + suffix);
                    ApplicationManager::hideMenu();
                    runFor(600);
                    configurator->confirm_clickHandler();
                    runFor(600);
                    ok &= shoot(window, out, QStringLiteral("buildmycar-comment") + suffix);
                    ApplicationManager::hideMenu();
                    runFor(600);
                }
                ApplicationManager::popToFirstView();
                runFor(300);
                qor::model::DataModel::instance().setCustomer({});
            }
        } else {
            std::fprintf(stderr, "configurator screens: the sample server could not listen\n");
            ok = false;
        }
        runtime::device::DeviceFacts::reset();
        ApplicationManager::resetTabletTest();
    }
    // ---- used vehicles ----
    {
        // The used-vehicle screens over the sample server, on an Android phone (480 x 800 at 240 dpi) and tablet
        // (1280 x 800 at 160 dpi): the two buttons, the cars (photos and a placeholder) and the bikes, the offer
        // question, the photos of a car on their side; on the tablet also Home afterwards, with its picture buttons
        // at the size the used-vehicle screen set.
        const TourDevice devices[] = {kPhone, kTablet};
        qor::server::SampleServer server;
        if (server.listen(0) != 0) {
            qor::model::DataModel::setEndpointForTests(server.endpoint());
            for (const auto& device : devices) {
                // Comparing through QByteArray looks at the characters; comparing the two char
                // pointers directly would only compare addresses.
                const bool tablet = QByteArray(device.name) == "tablet";
                useDevice(window, device);
                auto& model = qor::model::DataModel::instance();
                qor::Main main;
                main.start(&window);
                waitForIdle(main);
                const QString suffix = QLatin1Char('-') + QString::fromLatin1(device.name);
                ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("UsedVehicles")));
                ok &= shoot(window, out, QStringLiteral("used") + suffix);
                // Opens one kind of used vehicle from the screen with the two buttons, so that
                // screen has to be on top when it is called. The waits follow the load: time for
                // the request to start, then for the indicator to go, then for the photos. If
                // another screen is on top, only the waits take place.
                const auto tap = [&](const QString& kind) {
                    if (auto* used = qobject_cast<qor::views::UsedVehicles*>(main.navigator()->activeView()))
                        used->usedVehicles_clickHandler(kind);
                    runFor(600);
                    waitForIdle(main);
                    runFor(1500); // the rows' photos are downloaded
                };
                tap(qor::views::UsedVehicles::CarsKind);
                ok &= shoot(window, out, QStringLiteral("used-cars") + suffix);
                auto* list = qobject_cast<qor::views::UsedView*>(main.navigator()->activeView());
                if (list && !list->rows().isEmpty()) {
                    // A customer is needed for the offer question only. It is set just before the
                    // tap on the row and removed right after the question is closed, so the photos
                    // and the bikes are shown without one.
                    model.setCustomer(server.store().demoCustomer());
                    list->list_changeHandler(list->rows().constFirst()->data());
                    ok &= shoot(window, out, QStringLiteral("used-offer") + suffix);
                    main.handleBackKey(); // the question, cancelled
                    model.setCustomer({});
                    runFor(300);
                    list->showPhotos(list->rows().constFirst()->data());
                    // The stage on its side; the photos are downloaded.
                    if (!tablet)
                        window.resize(800, 480);
                    runFor(1500);
                    ok &= shoot(window, out, QStringLiteral("used-photos") + suffix);
                    ApplicationManager::popView();
                    window.resize(device.facts.screenResolutionX, device.facts.screenResolutionY);
                    runFor(300);
                    // Goes back to the screen with the two buttons, which the next tap() needs on
                    // top in order to open the bikes.
                    list->backImage_clickHandler();
                    runFor(500);
                }
                tap(qor::views::UsedVehicles::BikesKind);
                ok &= shoot(window, out, QStringLiteral("used-bikes") + suffix);
                // Leaves by the screen's own home button and not by popToFirstView(), so the
                // tablet picture below shows Home as a user returns to it.
                if (auto* bikes = qobject_cast<qor::views::UsedView*>(main.navigator()->activeView()))
                    bikes->homeImage_clickHandler();
                if (tablet)
                    ok &= shoot(window, out, QStringLiteral("home-tablet-after-used"));
            }
        } else {
            std::fprintf(stderr, "used vehicles: the sample server could not listen\n");
            ok = false;
        }
        runtime::device::DeviceFacts::reset();
        ApplicationManager::resetTabletTest();
    }
    // ---- assistance and dealers ----
    {
        // The assistance screen (its form, one number's question, the number menu), the dealer list and one dealer
        // with the picture of the place, over the sample catalogue, at a phone (480 x 800 at 240 dpi) and a tablet
        // (1280 x 800 at 160 dpi): assistance-, assistance-call-, assistance-menu-, dealers-, dealer- followed by
        // phone or tablet.
        qor::server::SampleServer server;
        const TourDevice devices[] = {kPhone, kTablet};
        if (server.listen(0) != 0) {
            qor::model::DataModel::setEndpointForTests(server.endpoint());
            for (const auto& device : devices) {
                useDevice(window, device);
                auto& model = qor::model::DataModel::instance();
                useCatalogueOf(server);
                qor::Main main;
                main.start(&window);
                waitForIdle(main);
                const QString suffix = QLatin1Char('-') + QString::fromLatin1(device.name);
                ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("Assistance")));
                runFor(600);
                auto* assistance = qobject_cast<qor::views::Assistance*>(main.navigator()->activeView());
                if (assistance) {
                    // The pair of insurer and region decides what submitting does. The second
                    // entries of both lists lead to a single number and so to a question. Both
                    // lists must hold at least two entries here.
                    assistance->selectInsuranceButton()->setSelectedItem(model.insurancesList()->at(1));
                    assistance->selectARegion()->setSelectedItem(model.regionsList()->at(1));
                }
                ok &= shoot(window, out, QStringLiteral("assistance") + suffix);
                if (assistance) {
                    assistance->submit_clickHandler(); // one number: the question
                    ok &= shoot(window, out, QStringLiteral("assistance-call") + suffix);
                    main.handleBackKey(); // closes the question as cancelled
                    runFor(300);
                    // The first entries of both lists lead to two numbers, so the same button now
                    // opens a menu. The question from before has to be closed by this point, or it
                    // would lie over the form.
                    assistance->selectInsuranceButton()->setSelectedItem(model.insurancesList()->at(0));
                    assistance->selectARegion()->setSelectedItem(model.regionsList()->at(0));
                    assistance->submit_clickHandler(); // Cedar's two Beirut numbers: the menu
                    runFor(600);
                    ok &= shoot(window, out, QStringLiteral("assistance-menu") + suffix);
                    ApplicationManager::hideMenu();
                    runFor(600);
                }
                ApplicationManager::popToFirstView();
                runFor(300);
                ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("Dealerships")));
                runFor(900);
                ok &= shoot(window, out, QStringLiteral("dealers") + suffix);
                ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("DealershipsDetails")),
                                             model.showrooms()->at(0));
                runFor(1500);
                ok &= shoot(window, out, QStringLiteral("dealer") + suffix);
                ApplicationManager::popToFirstView();
                runFor(300);
            }
        } else {
            std::fprintf(stderr, "assistance and dealers: the sample server could not listen\n");
            ok = false;
        }
        runtime::device::DeviceFacts::reset();
        ApplicationManager::resetTabletTest();
    }
    // ---- news and information ----
    {
        // The news list of the sample (the firm's tab and a brand's), one item in full with its share menu, and
        // the information screen with its share menu, at an Android phone (480 x 800 at 240 dpi), a dense phone
        // (1080 x 1920 at 480 dpi) and a tablet (1280 x 800 at 160 dpi): news-, news-brand-, newsdetails-,
        // newsdetails-share-, information- and information-share- followed by phone, dense or tablet.
        const TourDevice devices[] = {kPhone, kDense, kTablet};
        qor::server::SampleServer server;
        if (server.listen(0) != 0) {
            qor::model::DataModel::setEndpointForTests(server.endpoint());
            for (const auto& device : devices) {
                useDevice(window, device);
                auto& model = qor::model::DataModel::instance();
                useCatalogueOf(server);
                qor::Main main;
                main.start(&window);
                waitForIdle(main);
                const QString suffix = QLatin1Char('-') + QString::fromLatin1(device.name);
                ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("News")));
                runFor(300);
                // The first wait gives the screen time to show its indicator, this one lasts until
                // the list has arrived, and the pictures, which can only be requested once the
                // rows exist, get the time after it.
                waitForIdle(main);
                runFor(1500); // the rows' pictures are downloaded
                ok &= shoot(window, out, QStringLiteral("news") + suffix);
                auto* news = qobject_cast<qor::views::News*>(main.navigator()->activeView());
                // Stays null when the news screen is not on top or its list is empty; the details
                // screen is then opened with a null value and still photographed.
                QVariant item;
                if (news) {
                    // Tabs are counted from 0, so this is the third one. The item is read after
                    // the change, so the details show the first item of the brand's list and not
                    // of the firm's.
                    news->buttonBar_changeHandler(2);
                    runFor(1500);
                    ok &= shoot(window, out, QStringLiteral("news-brand") + suffix);
                    if (news->newsList() && news->newsList()->size() > 0)
                        item = news->newsList()->at(0);
                }
                ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("NewsDetails")), item);
                runFor(1500);
                ok &= shoot(window, out, QStringLiteral("newsdetails") + suffix);
                if (auto* details = qobject_cast<qor::views::NewsDetails*>(main.navigator()->activeView())) {
                    details->additionalIcon_clickHandler();
                    ok &= shoot(window, out, QStringLiteral("newsdetails-share") + suffix);
                    // The share menu is closed and given time to leave before the views are
                    // popped, so it is not still on its way out when the information screen opens.
                    ApplicationManager::hideMenu();
                    runFor(500);
                }
                ApplicationManager::popToFirstView();
                runFor(300);
                ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("Information")),
                                             runtime::amf::wrap(model.appStoreInfo()));
                ok &= shoot(window, out, QStringLiteral("information") + suffix);
                if (auto* info = qobject_cast<qor::views::Information*>(main.navigator()->activeView())) {
                    info->share_clickHandler();
                    ok &= shoot(window, out, QStringLiteral("information-share") + suffix);
                    ApplicationManager::hideMenu();
                    runFor(500);
                }
                ApplicationManager::popToFirstView();
                runFor(300);
            }
        } else {
            std::fprintf(stderr, "news and information: the sample server could not listen\n");
            ok = false;
        }
        runtime::device::DeviceFacts::reset();
        ApplicationManager::resetTabletTest();
    }
    // ---- inspection fee and rent a car ----
    {
        // The inspection-fee lookup (empty and filled), its details as the sample server answers them, the
        // reminder's unavailable-service menu, and the rent-a-car form (filled, and with its date panel open), at a
        // phone (480 x 800 at 240 dpi) and a tablet (1280 x 800 at 160 dpi).
        qor::server::SampleServer server;
        const TourDevice devices[] = {kPhone, kTablet};
        if (server.listen(0) != 0) {
            qor::model::DataModel::setEndpointForTests(server.endpoint());
            for (const auto& device : devices) {
                useDevice(window, device);
                auto& model = qor::model::DataModel::instance();
                useCatalogueOf(server);
                model.setCustomer(server.store().demoCustomer());
                qor::Main main;
                main.start(&window);
                waitForIdle(main);
                const QString suffix = QLatin1Char('-') + QString::fromLatin1(device.name);
                ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("Mechanique")));
                runFor(600);
                ok &= shoot(window, out, QStringLiteral("mechanique") + suffix);
                if (auto* form = qobject_cast<qor::views::Mechanique*>(main.navigator()->activeView())) {
                    // Picks an entry of a drop-down by position. QList::value() returns a null
                    // QVariant for a position beyond the end, so a shorter sample list leaves the
                    // field without a choice and does not stop the tour. A control that is not
                    // found is passed over.
                    const auto choose = [form](const char* control, int index) {
                        if (auto* choice = form->childAs<velmora::components::DropDownButton>(control))
                            choice->setSelectedItem(choice->dataProvider()->source().value(index));
                    };
                    choose("vehicleBrand", 1);
                    choose("code", 2);
                    choose("vehicleType", 0);
                    choose("modelYear", 6);
                    choose("enginePower", 1);
                    form->childAs<velmora::components::VLTextInput>("plateNumberTextInput")
                        ->setText(QStringLiteral("482916"));
                    ok &= shoot(window, out, QStringLiteral("mechanique-filled") + suffix);
                    // Sends the form to the sample server. The request gets 800 ms to start and
                    // show its indicator before the wait for its end, and the details screen
                    // should then be the one on top.
                    form->submit_clickHandler();
                    runFor(800);
                    waitForIdle(main);
                    ok &= shoot(window, out, QStringLiteral("mechaniquedetails") + suffix);
                    if (auto* details = qobject_cast<qor::views::MechaniqueDetails*>(main.navigator()->activeView())) {
                        details->childAs<velmora::components::VLTextInput>("enterName")
                            ->setText(QStringLiteral("Rana"));
                        details->checkBox_clickHandler();
                        auto unavailable = QSharedPointer<runtime::amf::GenericObject>::create();
                        unavailable->set(QStringLiteral("status"), -1);
                        // The answer has to be scripted before the button is pressed. It replaces
                        // what the server would reply to this one method with a status of -1,
                        // which makes the details screen show its menu for an unavailable service.
                        server.script(
                            QStringLiteral("registerMecaniqueReminder"),
                            qor::server::Script::resultOf(runtime::amf::wrap(runtime::amf::ObjectPtr(unavailable))));
                        details->submit_clickHandler();
                        runFor(800);
                        ok &= shoot(window, out, QStringLiteral("mechaniquedetails-unavailable") + suffix);
                    }
                }
                ApplicationManager::popToFirstView();
                runFor(300);
                ApplicationManager::pushView(runtime::ui::ViewClass::named(QStringLiteral("RentACar")));
                runFor(600);
                if (auto* rent = qobject_cast<qor::views::RentACar*>(main.navigator()->activeView())) {
                    // Taken before anything is entered, so this picture and the filled one can be
                    // compared.
                    ok &= shoot(window, out, QStringLiteral("rentacar") + suffix);
                    if (auto* vehicle = rent->childAs<velmora::components::DropDownButton>("vehicle"))
                        vehicle->setSelectedItem(vehicle->dataProvider()->source().value(1));
                    rent->fromDate_clickHandler();
                    // Moves the date panel three days on from where it opened, and confirming then
                    // puts that date into the form. The panel has to be opened first, since the
                    // spinner belongs to it.
                    rent->spinnerDate()->stepDay(3);
                    rent->confirm_clickHandler();
                    rent->childAs<velmora::components::VLTextInput>("pickUpLocation")
                        ->setText(QStringLiteral("Beirut airport"));
                    rent->childAs<velmora::components::VLTextInput>("dropOffLocation")
                        ->setText(QStringLiteral("Jounieh"));
                    ok &= shoot(window, out, QStringLiteral("rentacar-filled") + suffix);
                    // The second date panel is left open on purpose for the picture and never
                    // confirmed. It goes away with the screen when the views are popped.
                    rent->toDate_clickHandler();
                    ok &= shoot(window, out, QStringLiteral("rentacar-panel") + suffix);
                }
                ApplicationManager::popToFirstView();
                runFor(300);
                model.setCustomer({});
            }
        } else {
            std::fprintf(stderr, "inspection and rent a car: the sample server could not listen\n");
            ok = false;
        }
    }
    runtime::device::DeviceFacts::reset();
    ApplicationManager::resetTabletTest();
    // The result covers the whole run: 1 if a picture could not be saved or a block had to report
    // a failure, otherwise 0.
    return ok ? 0 : 1;
}
