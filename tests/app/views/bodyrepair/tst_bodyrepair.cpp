// The body-repair screens over a booking record: the four categories and their button texts, the insurer and the
// approval written into the booking (by a category button or Save, not by back) and shown again on the rebuilt
// screen, the approval row's taps, the photo-source menu with and without a camera, photos taken and chosen
// (real picture files through the recording photo sources) and deleted in the booking's own lists, URL photos
// through "_ViewPhotos" and its clearing in the background, the full-size view (the 2000-pixel bound, the taps
// that close it, removal as that object, hold to save) and camera answers that come after the screen has gone.

#include "app/Main.h"
#include "app/beans/AllMaintenanceBean.h"
#include "app/beans/PhotoBean.h"
#include "app/model/DataModel.h"
#include "app/views/BodyRepairView.h"
#include "app/views/BodyRepairViewInnerClass0.h"
#include "app/views/UploadViewPhotos.h"
#include "app/views/UploadViewPhotosInnerClass0.h"
#include "app/views/UploadViewPhotosMenu.h"
#include "framework/components/ApplicationBaseMenu.h"
#include "framework/components/ApplicationMenu.h"
#include "framework/components/CameraUtil.h"
#include "framework/components/DropDownButton.h"
#include "framework/components/GallerySavingPicture.h"
#include "framework/components/ToggleSwitch.h"
#include "framework/renderers/ButtonItemRenderer.h"
#include "framework/skins/ApplicationSkin.h"
#include "framework/utils/CacheManager.h"
#include "framework/views/AbstractMainView.h"
#include "framework/views/ApplicationManager.h"
#include "framework/views/FullSizePicture.h"
#include "runtime/amf/Value.h"
#include "runtime/device/AppLifecycle.h"
#include "runtime/services/PhotoSource.h"
#include "runtime/ui/OneShotTimer.h"
#include "runtime/ui/ViewNavigator.h"
#include "tests/support/CatalogueTree.h"
#include "tests/support/ScreenHarness.h"
#include "tests/support/TempFolders.h"
#include "tests/support/ItemTree.h"

#include <QBuffer>
#include <QDirIterator>
#include <QImageReader>
#include <QImageWriter>
#include <QPropertyAnimation>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace qor;
using qor::beans::AllMaintenanceBean;
using qor::beans::PhotoBean;
using qor::model::DataModel;
using qor::testsupport::plain;
using qor::testsupport::TempFolders;
using qor::views::BodyRepairView;
using qor::views::BodyRepairViewInnerClass0;
using qor::views::UploadViewPhotos;
using qor::views::UploadViewPhotosInnerClass0;
using runtime::amf::ObjectPtr;
using runtime::collections::ListPtr;
using runtime::collections::ObservableList;
using runtime::services::PhotoSource;
using runtime::services::RecordingPhotoSource;
using runtime::ui::ManualOneShotTimer;
using runtime::ui::ViewClass;
using velmora::components::DropDownButton;
using velmora::components::ToggleSwitch;
using velmora::renderers::ButtonItemRenderer;
using velmora::utils::CacheKey;
using velmora::utils::CacheManager;
using velmora::views::FullSizePicture;

using Booking = QSharedPointer<AllMaintenanceBean>;
using qor::testsupport::centreOf;

namespace {

// The app on an offscreen window with the recording photo library and camera, the catalogue's insurers set.
struct App {
    // The flag reaches only the recording camera; the photo library is built with its default.
    // App(false) therefore gives a device that can choose photos but not take them.
    explicit App(bool cameraAvailable = true)
        : camera(cameraAvailable)
    {
        // The order matters to the tests: choicesWrittenAndShownAgain reads the record at index 1
        // as Cedar Assurance.
        QVariantList insurers;
        for (const auto& [id, name] :
             {QPair<int, QString>{1, "Atlas Insurance"}, {2, "Cedar Assurance"}, {3, "Harbour Mutual"}})
            insurers.append(plain({{"id", double(id)}, {"name", name}}));
        // The list goes into the shared DataModel instance, so an App must be built after init()
        // has reset that model and before a screen that offers the insurers is opened.
        DataModel::instance().setInsurancesList(ObservableList::create(insurers));
    }

    qor::testsupport::ScreenHarness& harness() { return app.harness; }
    // Both conditions are needed. The open flag alone can hold while the menu is still sliding,
    // and a tap worked out from an entry's position would then miss it.
    bool menuSettled() const
    {
        return app.harness.skin()->isMenuOpen() &&
               app.harness.skin()->menuEffect()->state() == QAbstractAnimation::Stopped;
    }
    // Pushes the screen with the booking as its data and lets the layout settle, so that later
    // clicks land on final positions. The result is null if the pushed screen is of another class,
    // which is why callers check it.
    BodyRepairView* openBodyRepair(const Booking& booking)
    {
        auto* screen = qobject_cast<BodyRepairView*>(app.harness.push(
            ViewClass::named(QStringLiteral("BodyRepairView")), runtime::amf::wrap(ObjectPtr(booking))));
        app.harness.settle();
        return screen;
    }
    // Null while no item of that name and class exists. The rows may appear some time after the
    // push, so tests poll this instead of reading it once.
    BodyRepairViewInnerClass0* row(int index) const
    {
        return qobject_cast<BodyRepairViewInnerClass0*>(app.harness.find(QStringLiteral("categoryRow%1").arg(index)));
    }
    // The index is the tile's present place in the list, not a fixed photo: once the second of
    // three photos is deleted, tile(1) shows the former third. Null while there is no such tile.
    UploadViewPhotosInnerClass0* tile(int index) const
    {
        return qobject_cast<UploadViewPhotosInnerClass0*>(app.harness.find(QStringLiteral("photoTile%1").arg(index)));
    }
    // Opens category `index` through its row's button.
    UploadViewPhotos* openCategory(int index)
    {
        // Needs the body-repair screen on top. It waits up to two seconds for the row and gives up
        // with null if the row never comes or its button cannot be clicked.
        if (!QTest::qWaitFor([this, index] { return row(index) != nullptr; }, 2000) ||
            !app.harness.click(row(index)->child(QStringLiteral("button"))))
            return nullptr;
        // Read straight after the click, with no waiting, so the button must push the photo screen
        // within the click itself. If another screen is on top the result is null.
        auto* screen = app.harness.activeAs<UploadViewPhotos>();
        app.harness.settle();
        return screen;
    }
    // Taps `add`, then the menu entry of that name.
    bool addFrom(const QString& source)
    {
        // The entries are looked up only once the menu has stopped moving. False here means that
        // the add button could not be clicked or that the menu did not settle in time.
        if (!app.harness.click(QStringLiteral("add")) || !QTest::qWaitFor([this] { return menuSettled(); }))
            return false;
        // Two is the longest menu, library and camera. Without a camera the second lookup finds
        // nothing and is skipped, so asking for the camera entry there ends in false.
        for (int i = 0; i < 2; ++i) {
            QQuickItem* entry = app.harness.find(QStringLiteral("photoSource%1").arg(i));
            if (entry && entry->property("name").toString() == source)
                return app.harness.click(entry->findChild<QQuickItem*>(QStringLiteral("button")));
        }
        return false;
    }

    // The order of these members is a rule. The overrides take the addresses of the two sources,
    // and the application comes last, so it starts with the overrides in place. Destruction runs
    // backwards: first the application, then the overrides, then the sources they point to.
    RecordingPhotoSource library;
    RecordingPhotoSource camera;
    PhotoSource::Override libraryOverride{PhotoSource::Kind::Library, &library};
    PhotoSource::Override cameraOverride{PhotoSource::Kind::Camera, &camera};
    qor::testsupport::CatalogueApp app;
};

Booking newBooking()
{
    return Booking(new AllMaintenanceBean);
}

// Builds a one-colour picture and returns it as encoded file bytes, without touching the disk. The
// format is a Qt image writer name such as "png" or "jpeg".
QByteArray encoded(QSize size, const char* format, QColor colour = QColor(30, 90, 160))
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(picture);
    return bytes;
}

// Makes a photo as the booking holds it after a pick: bytes and a file type, but no URL. The
// extension is only stored; it does not change how the bytes are encoded.
QVariant photoOf(const QByteArray& bytes, const QString& extension = QStringLiteral("png"))
{
    // A new bean on each call, so two photos made from equal bytes are still different objects.
    // deletePhoto depends on that.
    QSharedPointer<PhotoBean> photo(new PhotoBean);
    photo->setIcon(runtime::amf::BytesPtr::create(bytes));
    photo->setExtension(extension);
    return runtime::amf::wrap(ObjectPtr(photo));
}

// Writes a real file for a photo source to hand over. The encoding follows the format argument,
// not the ending of the name. The path is empty if writing fails, and the file lasts only as long
// as the caller's temporary folder.
QString writePicture(const QTemporaryDir& dir, QSize size, const char* format, const QString& name)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(QColor(200, 60, 40));
    const QString path = dir.filePath(name);
    return QImageWriter(path, format).write(picture) ? path : QString();
}

// Measures the picture by decoding the stored bytes, so it shows what would really be sent. A
// value that is no photo, or a photo without bytes, gives an invalid size that matches no expected
// one.
QSize decodedSize(const QVariant& photo)
{
    const auto record = runtime::amf::recordOf<PhotoBean>(photo);
    if (!record || !record->icon())
        return {};
    return QImage::fromData(*record->icon()).size();
}

// Returns the booking's own list, so appending to it changes the booking. The order 0 car, 1 ID, 2
// insurance, 3 driving licence must match the order of the screen's categories; categories()
// compares the two.
ListPtr listOfCategory(const Booking& booking, int index)
{
    switch (index) {
    case 0:
        return booking->carPictures();
    case 1:
        return booking->idPictures();
    case 2:
        return booking->insurancePictures();
    default:
        return booking->drivingLicensePictures();
    }
}

// Counts files at any depth under the root, but only those ending in .jpg; a picture saved under
// another ending would not be counted.
int savedPictures(const QString& root)
{
    int count = 0;
    QDirIterator it(root, {QStringLiteral("*.jpg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        ++count;
    }
    return count;
}

} // namespace

// Qt Test pairs each slot with its _data slot and runs the test once per row, with init() before
// and cleanup() after each run. Each test keeps its App as a local, so the application is gone
// before cleanup() clears the shared state.
class TestBodyRepair : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void categories_data();
    void categories();
    void choicesWrittenAndShownAgain_data();
    void choicesWrittenAndShownAgain();
    void insuranceKeptWithoutChoice();
    void approvalRowTaps_data();
    void approvalRowTaps();
    void photoSourceMenu_data();
    void photoSourceMenu();
    void takeAndChoose_data();
    void takeAndChoose();
    void failedOrCancelledPickAddsNothing_data();
    void failedOrCancelledPickAddsNothing();
    void deletePhoto_data();
    void deletePhoto();
    void urlPhotosAndBackground();
    void fullSizeBound_data();
    void fullSizeBound();
    void tapsWhileOpen_data();
    void tapsWhileOpen();
    void overlayRemovedAsThatObject();
    void holdToSave_data();
    void holdToSave();
    void cameraAnswerAfterLeaving_data();
    void cameraAnswerAfterLeaving();

private:
    // Replaced for each run, so files left by one row are not counted in the next. holdToSave
    // searches its root for saved pictures.
    std::unique_ptr<TempFolders> m_folders;
};

// The folders come first, so that whatever is set up afterwards finds them in place, and the model
// starts without data from an earlier run.
void TestBodyRepair::init()
{
    m_folders = std::make_unique<TempFolders>();
    DataModel::resetForTesting();
}

void TestBodyRepair::cleanup()
{
    // The cache instance outlives each test. Pictures left in this group would upset the exact
    // entry counts that other tests compare, such as the single entry in urlPhotosAndBackground.
    CacheManager::instance().clearCache(UploadViewPhotos::PictureGroup);
    DataModel::resetForTesting();
    // Released last, after the cache and the model have let go of their data.
    m_folders.reset();
}

// ---- the body-repair screen

void TestBodyRepair::categories_data()
{
    // The indexes of the categories that already hold a photo when the screen opens.
    QTest::addColumn<QList<int>>("withPhotos");
    QTest::newRow("no photos") << QList<int>{};
    QTest::newRow("car pictures") << QList<int>{0};
    QTest::newRow("id and driving licence") << QList<int>{1, 3};
    QTest::newRow("all four") << QList<int>{0, 1, 2, 3};
}

void TestBodyRepair::categories()
{
    QFETCH(QList<int>, withPhotos);
    App app;
    const Booking booking = newBooking();
    // Filled before the screen is opened, because the button texts are checked as they are first
    // built.
    for (int index : withPhotos)
        listOfCategory(booking, index)->append(photoOf(encoded({40, 30}, "png")));
    auto* screen = app.openBodyRepair(booking);
    QVERIFY(screen);
    QCOMPARE(screen->title(), QStringLiteral("BODY REPAIR"));
    QCOMPARE(screen->booking(), booking);
    // Written in the order of listOfCategory, since the loop uses one index for the name, the list
    // and the row.
    const QStringList names = {"Take Car Pictures", "Take ID Pictures", "Take Insurance Declaration Pictures",
                               "Take Driving License Pictures"};
    QCOMPARE(screen->categories()->size(), 4);
    for (int i = 0; i < 4; ++i) {
        const QVariant category = screen->categories()->at(i);
        QCOMPARE(runtime::amf::field(category, QStringLiteral("name")).toString(), names.at(i));
        // The booking's list object itself.
        QCOMPARE(runtime::amf::listOf(runtime::amf::field(category, QStringLiteral("photos"))),
                 listOfCategory(booking, i));
        // The category data is there at once, but its row item may be created later, so only this
        // check waits.
        QTRY_VERIFY(app.row(i));
        QCOMPARE(app.row(i)->name(), names.at(i));
        // The text depends on whether the category has photos. With {1, 3}, rows 1 and 3 read
        // "Upload/View Photos" while rows 0 and 2 read "Upload Photos".
        QCOMPARE(app.row(i)->child(QStringLiteral("button"))->property("text").toString(),
                 withPhotos.contains(i) ? QStringLiteral("Upload/View Photos") : QStringLiteral("Upload Photos"));
    }
}

void TestBodyRepair::choicesWrittenAndShownAgain_data()
{
    // The way of leaving the screen, and whether it must write the choices into the booking.
    QTest::addColumn<QString>("leave");
    QTest::addColumn<bool>("written");
    QTest::newRow("a category's button") << "category" << true;
    QTest::newRow("save") << "save" << true;
    QTest::newRow("back") << "back" << false;
}

void TestBodyRepair::choicesWrittenAndShownAgain()
{
    QFETCH(QString, leave);
    QFETCH(bool, written);
    App app;
    const Booking booking = newBooking();
    auto* screen = app.openBodyRepair(booking);
    QVERIFY(screen);
    // The insurer through the drop-down's menu, the approval through the switch itself.
    QVERIFY(app.harness().click(screen->selectInsuranceButton()->child(QStringLiteral("button"))));
    QTRY_VERIFY(app.menuSettled());
    // The entry is looked up by its label rather than by position. Children of the data group that
    // are not item renderers cast to null and are passed over.
    ButtonItemRenderer* pick = nullptr;
    for (QQuickItem* child : screen->selectInsuranceButton()->dataGroup()->childItems()) {
        auto* row = qobject_cast<ButtonItemRenderer*>(child);
        if (row && row->label() == QLatin1String("Cedar Assurance"))
            pick = row;
    }
    QVERIFY(pick);
    QVERIFY(app.harness().click(pick->child(QStringLiteral("button"))));
    QTRY_VERIFY(!app.harness().skin()->isMenuOpen());
    // The open flag can drop before the closing effect has ended. The switch is tapped only after
    // both, so that the tap meets the form and not the moving menu.
    QTRY_VERIFY(app.harness().skin()->menuEffect()->state() == QAbstractAnimation::Stopped);
    QVERIFY(app.harness().click(screen->toggleSwitch()));
    QTRY_VERIFY(screen->toggleSwitch()->isSelected());
    // Taken from the model to compare the record object itself: the booking must refer to this
    // very insurer, not just carry its name.
    const ObjectPtr cedar = runtime::amf::objectOf(DataModel::instance().insurancesList()->at(1));

    if (leave == QLatin1String("category")) {
        // The list is still empty here, yet the title reads "Upload/View Photos": it is the
        // category's name with that fixed text, unlike the row's button, whose text follows the
        // content.
        auto* photos = app.openCategory(2);
        QVERIFY(photos);
        QCOMPARE(photos->title(), QStringLiteral("Take Insurance Declaration Pictures Upload/View Photos"));
        QCOMPARE(photos->photos(), booking->insurancePictures());
    } else if (leave == QLatin1String("save")) {
        QVERIFY(app.harness().click(QStringLiteral("save")));
        // One remaining view means that the body-repair screen has been popped and only the first
        // screen is left.
        QTRY_COMPARE(app.harness().navigator()->length(), 1);
    } else {
        app.harness().pressBackKey();
        QTRY_COMPARE(app.harness().navigator()->length(), 1);
    }
    // Name, record and approval are written together or not at all. After back, all three still
    // have the values of a new booking.
    QCOMPARE(booking->insurance(), written ? QStringLiteral("Cedar Assurance") : QString());
    QCOMPARE(booking->insuranceObject(), written ? cedar : ObjectPtr());
    QCOMPARE(booking->approval(), written);

    // The screen is built again from the booking: both choices show again.
    if (leave == QLatin1String("category")) {
        // Watches the first screen so the test can tell that it was really destroyed. What is
        // checked next must then come from the booking and not from leftover widgets.
        QPointer<BodyRepairView> old = screen;
        app.harness().pressBackKey();
        QTRY_VERIFY(app.harness().activeAs<BodyRepairView>());
        screen = app.harness().activeAs<BodyRepairView>();
        QTRY_VERIFY(!old);
    } else {
        // After Save or back there is no body-repair screen left to return to, so a new one is
        // opened on the same booking.
        screen = app.openBodyRepair(booking);
    }
    QCOMPARE(runtime::amf::objectOf(screen->selectInsuranceButton()->selectedItem()), written ? cedar : ObjectPtr());
    QCOMPARE(screen->selectInsuranceButton()->label(),
             written ? QStringLiteral("Cedar Assurance") : QStringLiteral("Select Insurance Company"));
    QCOMPARE(screen->toggleSwitch()->isSelected(), written);

    // Saved again without a new choice, the booking keeps what it had.
    screen->save_clickHandler();
    QCOMPARE(booking->insurance(), written ? QStringLiteral("Cedar Assurance") : QString());
    QCOMPARE(booking->insuranceObject(), written ? cedar : ObjectPtr());
}

void TestBodyRepair::insuranceKeptWithoutChoice()
{
    App app;
    const Booking booking = newBooking();
    booking->setInsurance(QStringLiteral("Earlier Insurer")); // a name without its record: nothing to select
    booking->setApproval(true);
    auto* screen = app.openBodyRepair(booking);
    QVERIFY(screen);
    // An invalid variant and a wrapped null both count as no selection, so either is accepted.
    QVERIFY(!screen->selectInsuranceButton()->selectedItem().isValid() ||
            runtime::amf::isNull(screen->selectInsuranceButton()->selectedItem()));
    QVERIFY(screen->toggleSwitch()->isSelected());
    // The approval changes from true to false while no insurer is picked. Save must write the
    // first and leave the second alone, which shows that the two are handled separately.
    QVERIFY(app.harness().click(screen->toggleSwitch()));
    QTRY_VERIFY(!screen->toggleSwitch()->isSelected());
    QVERIFY(app.harness().click(QStringLiteral("save")));
    QTRY_COMPARE(app.harness().navigator()->length(), 1);
    QCOMPARE(booking->insurance(), QStringLiteral("Earlier Insurer"));
    QVERIFY(!booking->insuranceObject());
    QVERIFY(!booking->approval());
}

void TestBodyRepair::approvalRowTaps_data()
{
    // The taps in order, and the state they end in. Each tap must flip the switch exactly once, so
    // "row" then "switch" goes from off to on and back to off. If a tap on the switch also counted
    // for the row, it would flip twice and the first case would end as off.
    QTest::addColumn<QStringList>("taps");
    QTest::addColumn<bool>("selected");
    QTest::newRow("the switch") << QStringList{"switch"} << true;
    QTest::newRow("the row beside the switch") << QStringList{"row"} << true;
    QTest::newRow("row, then switch") << QStringList{"row", "switch"} << false;
    QTest::newRow("switch twice") << QStringList{"switch", "switch"} << false;
}

void TestBodyRepair::approvalRowTaps()
{
    QFETCH(QStringList, taps);
    QFETCH(bool, selected);
    App app;
    const Booking booking = newBooking();
    auto* screen = app.openBodyRepair(booking);
    QVERIFY(screen);
    ToggleSwitch* toggle = screen->toggleSwitch();
    QQuickItem* row = app.harness().find(QStringLiteral("approvalRow"));
    QVERIFY(toggle && row);
    for (const QString& tap : taps) {
        app.harness().settle();
        if (tap == QLatin1String("switch")) {
            QVERIFY(app.harness().click(toggle));
        } else {
            // Right of the switch, inside the form row.
            const QPointF point(toggle->x() + toggle->width() + (row->width() - toggle->width()) / 2,
                                row->height() / 2);
            // The point lies past the switch by half of the row's other width. With a switch at x
            // 10 and 60 wide in a row 300 wide, that is 10 + 60 + 120 = 190. The click goes to the
            // window, so normal event delivery decides which item receives it.
            QTest::mouseClick(app.harness().window(), Qt::LeftButton, {}, row->mapToScene(point).toPoint());
        }
        // A fixed pause, as the table names only the final state and there is nothing to poll for
        // between two taps.
        QTest::qWait(50);
    }
    QCOMPARE(toggle->isSelected(), selected);
    QVERIFY(!booking->approval()); // nothing is written before a category's button or Save
    // Called directly instead of through the button, so the value written can be compared at once,
    // without waiting for the screen to leave.
    screen->save_clickHandler();
    QCOMPARE(booking->approval(), selected);
}

// ---- adding photos

void TestBodyRepair::photoSourceMenu_data()
{
    // Whether the device has a camera, and the entries the menu must show, in order.
    QTest::addColumn<bool>("camera");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("with a camera") << true << QStringList{"Choose From Library", "Capture A Photo"};
    QTest::newRow("without a camera") << false << QStringList{"Choose From Library"};
}

void TestBodyRepair::photoSourceMenu()
{
    QFETCH(bool, camera);
    QFETCH(QStringList, entries);
    App app(camera);
    app.openBodyRepair(newBooking());
    auto* screen = app.openCategory(0);
    QVERIFY(screen);
    QVERIFY(app.harness().click(QStringLiteral("add")));
    QTRY_VERIFY(app.menuSettled());
    QCOMPARE(screen->chooseAPhoto()->objectName(), QStringLiteral("chooseAPhoto"));
    QCOMPARE(app.harness().skin()->appMenu()->menuTitle(), QStringLiteral("Choose A Photo"));
    QStringList shown;
    // Looks one place beyond the longest expected menu, so that an unwanted third entry would show
    // up in the comparison.
    for (int i = 0; i < 3; ++i) {
        if (QQuickItem* entry = app.harness().find(QStringLiteral("photoSource%1").arg(i)))
            shown.append(entry->property("name").toString());
    }
    QCOMPARE(shown, entries);
    // Each entry closes the menu and opens its source.
    QVERIFY(app.harness().click(app.harness().find(QStringLiteral("photoSource0"))->findChild<QQuickItem*>("button")));
    QTRY_VERIFY(!app.harness().skin()->isMenuOpen());
    // The count rises once per opened source, so a value of 1 also rules out a double opening, and
    // the camera must stay untouched.
    QCOMPARE(app.library.requests(), 1);
    QCOMPARE(app.camera.requests(), 0);
    if (camera) {
        // The menu is opened a second time below, so its closing effect has to finish first;
        // otherwise addFrom would tap while it still moves.
        QTRY_VERIFY(app.harness().skin()->menuEffect()->state() == QAbstractAnimation::Stopped);
        QVERIFY(app.addFrom(QStringLiteral("Capture A Photo")));
        QTRY_VERIFY(!app.harness().skin()->isMenuOpen());
        QCOMPARE(app.camera.requests(), 1);
    }
}

void TestBodyRepair::takeAndChoose_data()
{
    // The size is that of the file handed over, "sent" the size of the picture kept in the
    // booking, and the extension the type recorded beside it.
    QTest::addColumn<int>("category");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("sent");
    QTest::addColumn<QString>("extension");
    QTest::newRow("car, library png") << 0 << "Choose From Library" << QByteArray("png") << QSize(640, 480)
                                      << QSize(640, 480) << "png";
    QTest::newRow("id, camera jpeg") << 1 << "Capture A Photo" << QByteArray("jpeg") << QSize(800, 600)
                                     << QSize(800, 600) << "jpeg";
    // Both sides are multiplied by 0.32: 3000 becomes 960 and 2000 becomes 640, so the shape is
    // kept. The other rows are small enough to stay as they are.
    QTest::newRow("insurance, large library jpeg, reduced")
        << 2 << "Choose From Library" << QByteArray("jpeg") << QSize(3000, 2000) << QSize(960, 640) << "jpeg";
    QTest::newRow("driving licence, camera bmp")
        << 3 << "Capture A Photo" << QByteArray("bmp") << QSize(120, 90) << QSize(120, 90) << "bmp";
}

void TestBodyRepair::takeAndChoose()
{
    QFETCH(int, category);
    QFETCH(QString, source);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(QSize, sent);
    QFETCH(QString, extension);

    // Holds the picked files, so it must live until they have been read.
    QTemporaryDir dir;
    App app;
    const Booking booking = newBooking();
    const QVariant earlier = photoOf(encoded({50, 50}, "png"));
    listOfCategory(booking, category)->append(earlier);
    app.openBodyRepair(booking);
    auto* screen = app.openCategory(category);
    QVERIFY(screen);
    // Only the source that the tapped entry opens may be answered; the other one has no open
    // request.
    RecordingPhotoSource& answering = source == QLatin1String("Capture A Photo") ? app.camera : app.library;
    // Two rounds show that a second pick works after the first and that it appends instead of
    // replacing. With the earlier photo already there, the list grows to 2 and then to 3.
    for (int round = 0; round < 2; ++round) {
        QTRY_VERIFY(app.harness().skin()->menuEffect()->state() == QAbstractAnimation::Stopped);
        QVERIFY(app.addFrom(source));
        QVERIFY(answering.isOpen());
        // Each round has its own file name, p0 and p1, so the second pick does not overwrite the
        // first file.
        answering.answerPicked(writePicture(dir, size, format.constData(),
                                            QStringLiteral("p%1.%2").arg(round).arg(QString::fromLatin1(format))));
        // The photo is not necessarily in the list when the answer returns, so its arrival is
        // polled.
        QTRY_COMPARE(listOfCategory(booking, category)->size(), 2 + round);
    }
    QTRY_VERIFY(!app.harness().skin()->isBusyIndicatorVisible());
    QCOMPARE(app.harness().popups().count(), 0);
    // Appended in the booking's own list, after the photo it had, each with the bytes and the file type.
    const ListPtr photos = listOfCategory(booking, category);
    QCOMPARE(screen->photos(), photos);
    QCOMPARE(photos->at(0), earlier);
    for (int i = 1; i < 3; ++i) {
        const auto photo = runtime::amf::recordOf<PhotoBean>(photos->at(i));
        QVERIFY(photo);
        QCOMPARE(decodedSize(photos->at(i)), sent);
        QBuffer buffer(photo->icon().data());
        // The stored bytes are JPEG whatever was picked, while the extension keeps the type of the
        // source file. The last row therefore ends with JPEG bytes and the extension "bmp".
        QCOMPARE(QImageReader(&buffer).format(), QByteArray("jpeg"));
        QCOMPARE(photo->extension(), extension);
        QVERIFY(photo->iconUrl().isNull());
    }
    // The tiles show the decoded pictures.
    QTRY_VERIFY(app.tile(2) && app.tile(2)->hasPicture());
    // The tile holds a reference into the cache manager, not the image, so the size is read
    // through the manager.
    QCOMPARE(CacheManager::instance().picture(app.tile(2)->picture()).size(), sent);
    // The tile's height is the same 200 for each row of the table, from 120 x 90 up to 960 x 640.
    QCOMPARE(app.tile(2)->height(), 200.0);
    QCOMPARE(CacheManager::instance().entryCount(UploadViewPhotos::PictureGroup), 0); // bytes stay out of the group

    // Back on the rebuilt body-repair screen the category offers its photos.
    app.harness().pressBackKey();
    // The earlier screen was built before the photos were added; this one reads the list again.
    QTRY_VERIFY(app.harness().activeAs<BodyRepairView>());
    QTRY_VERIFY(app.row(category));
    QCOMPARE(app.row(category)->buttonLabel(), QStringLiteral("Upload/View Photos"));
}

void TestBodyRepair::failedOrCancelledPickAddsNothing_data()
{
    // How the source answers, and the message expected; an empty message stands for no popup at
    // all.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    QTest::newRow("cancelled") << "cancel" << QString();
    QTest::newRow("failed") << "fail" << velmora::components::CameraUtil::SelectAnotherMessage;
    QTest::newRow("not a picture") << "garbage" << velmora::components::CameraUtil::SelectAnotherMessage;
}

void TestBodyRepair::failedOrCancelledPickAddsNothing()
{
    QFETCH(QString, answer);
    QFETCH(QString, message);
    QTemporaryDir dir;
    App app;
    const Booking booking = newBooking();
    app.openBodyRepair(booking);
    QVERIFY(app.openCategory(0));
    QVERIFY(app.addFrom(QStringLiteral("Choose From Library")));
    if (answer == QLatin1String("cancel")) {
        app.library.answerCancelled();
    } else if (answer == QLatin1String("fail")) {
        app.library.answerFailed();
    } else {
        // The name ends in .png but the content is plain text, so the pick can be refused only by
        // trying to decode it.
        QFile file(dir.filePath(QStringLiteral("notes.png")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        app.library.answerPicked(file.fileName());
    }
    if (message.isEmpty()) {
        // Nothing happens after a cancel that could be waited for, so a short fixed wait gives a
        // wrong popup the time to appear.
        QTest::qWait(50);
        QCOMPARE(app.harness().popups().count(), 0);
    } else {
        QVERIFY(app.harness().popups().waitForPopup());
        QCOMPARE(app.harness().popups().message(), message);
    }
    // In each case the busy indicator must be gone as well, or the user would be left with a
    // blocked screen.
    QVERIFY(!app.harness().skin()->isBusyIndicatorVisible());
    QCOMPARE(booking->carPictures()->size(), 0);
}

void TestBodyRepair::deletePhoto_data()
{
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("remaining");
    QTest::newRow("OK removes that photo") << true << 2;
    QTest::newRow("Cancel keeps it") << false << 3;
}

void TestBodyRepair::deletePhoto()
{
    QFETCH(bool, ok);
    QFETCH(int, remaining);
    App app;
    const Booking booking = newBooking();
    // Three photos of the same bytes and type: the one deleted is found by identity, not by value.
    const QByteArray bytes = encoded({60, 40}, "png");
    const QVariant first = photoOf(bytes);
    const QVariant second = photoOf(bytes);
    const QVariant third = photoOf(bytes);
    // The middle photo is the one deleted, so that removing the first or the last match by mistake
    // would give a different list.
    booking->idPictures()->setSource({first, second, third});
    app.openBodyRepair(booking);
    QVERIFY(app.openCategory(1));
    QTRY_VERIFY(app.tile(1));
    QCOMPARE(app.tile(1)->photo(), second);
    QVERIFY(app.harness().click(app.tile(1)->child(QStringLiteral("deleteButton"))));
    QVERIFY(app.harness().popups().waitForPopup());
    QCOMPARE(app.harness().popups().message(), QStringLiteral("Are you sure you want to delete this picture?"));
    QVERIFY(app.harness().popups().hasCancel());
    // The photo may leave the list only after the answer. Cancel must leave all three in place.
    QVERIFY(ok ? app.harness().popups().pressOk() : app.harness().popups().pressCancel());
    QCOMPARE(booking->idPictures()->size(), remaining);
    if (ok) {
        QCOMPARE(booking->idPictures()->source(), (QVariantList{first, third}));
        // The list comparison may treat photos with equal content as equal, so the object is
        // compared too: the third photo must have moved from index 2 to index 1.
        QVERIFY(runtime::amf::objectOf(booking->idPictures()->at(1)) == runtime::amf::objectOf(third));
        // The screen follows the list by itself: the last tile goes, and the second tile takes
        // over the third photo.
        QTRY_VERIFY(!app.tile(2));
        QTRY_COMPARE(app.tile(1)->photo(), third);
    }
}

void TestBodyRepair::urlPhotosAndBackground()
{
    App app;
    const Booking booking = newBooking();
    const QString url = QStringLiteral("http://127.0.0.1:1/QorServer/images/damage-1.png");
    QImage stored(900, 600, QImage::Format_RGB32);
    stored.fill(Qt::darkGreen);
    // The picture is put in the cache under its URL before the screen opens, so the tile finds it
    // there and the test needs no server.
    CacheManager::instance().addToCache(CacheKey::url(url), stored, UploadViewPhotos::PictureGroup);
    QSharedPointer<PhotoBean> remote(new PhotoBean);
    remote->setIconUrl(url);
    QSharedPointer<PhotoBean> empty(new PhotoBean);
    // One photo with only a URL and one with neither URL nor bytes, so both tiles can be checked
    // in the same list.
    booking->carPictures()->setSource({runtime::amf::wrap(ObjectPtr(remote)), runtime::amf::wrap(ObjectPtr(empty))});
    app.openBodyRepair(booking);
    QVERIFY(app.openCategory(0));
    // The URL photo comes from its group, without a picture file; a photo without URL or bytes shows nothing.
    QTRY_VERIFY(app.tile(0) && app.tile(0)->hasPicture());
    QCOMPARE(app.tile(0)->image()->group(), UploadViewPhotos::PictureGroup);
    QVERIFY(app.tile(0)->image()->folder().isEmpty());
    QCOMPARE(CacheManager::instance().picture(app.tile(0)->picture()).size(), QSize(900, 600));
    QTRY_VERIFY(app.tile(1));
    QVERIFY(!app.tile(1)->hasPicture());
    app.tile(1)->picture_clickHandler(); // nothing to show full size
    QVERIFY(!app.harness().activeAs<UploadViewPhotos>()->fullSizeOpen());

    // Sent to the background, the app drops the group.
    QCOMPARE(CacheManager::instance().entryCount(UploadViewPhotos::PictureGroup), 1);
    // Simulates the system suspending the app. The group is compared directly afterwards, so it
    // has to be cleared while the state change is being handled.
    app.harness().application()->lifecycle()->simulate(Qt::ApplicationSuspended);
    QCOMPARE(CacheManager::instance().entryCount(UploadViewPhotos::PictureGroup), 0);
    // Brings the application back to the active state before the App is torn down.
    app.harness().application()->lifecycle()->simulate(Qt::ApplicationActive);
}

// ---- the full-size picture

void TestBodyRepair::fullSizeBound_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("shown");
    // Width alone decides. At 2000 the picture keeps its size; at 2001 both sides are multiplied
    // by 0.4, giving 800.4, shown as 800, and 160. The 600 x 2400 picture is taller than 2000 and
    // still is not reduced.
    QTest::newRow("2000 wide: full size") << QSize(2000, 400) << QSize(2000, 400);
    QTest::newRow("2001 wide: 0.4") << QSize(2001, 400) << QSize(800, 160);
    QTest::newRow("2400 x 1400: 0.4") << QSize(2400, 1400) << QSize(960, 560);
    QTest::newRow("narrow and tall") << QSize(600, 2400) << QSize(600, 2400);
}

void TestBodyRepair::fullSizeBound()
{
    QFETCH(QSize, size);
    QFETCH(QSize, shown);
    App app;
    const Booking booking = newBooking();
    booking->carPictures()->append(photoOf(encoded(size, "png")));
    app.openBodyRepair(booking);
    auto* screen = app.openCategory(0);
    QVERIFY(screen);
    QTRY_VERIFY(app.tile(0) && app.tile(0)->hasPicture());
    app.harness().settle();
    QVERIFY(app.harness().click(app.tile(0)->child(QStringLiteral("pictureArea"))));
    QVERIFY(screen->fullSizeOpen());
    // Compares the size of the picture handed to the overlay, which is independent of the size of
    // the window.
    QCOMPARE(screen->fullSizePicture()->sourceSize(), QSizeF(shown));
    QCOMPARE(screen->fullSizePicture()->parentItem(), app.harness().find(QStringLiteral("mainGroup")));
    // The list and the add button are disabled while the overlay shows, so a tap meant to close it
    // cannot also delete a photo or open the menu. tapsWhileOpen checks that they are enabled
    // again.
    QVERIFY(!app.harness().find(QStringLiteral("list"))->isEnabled());
    QVERIFY(!app.harness().find(QStringLiteral("add"))->isEnabled());
    screen->ChooseAPhotoFunction(); // no menu while the picture shows
    QVERIFY(!app.harness().skin()->isMenuOpen());
}

void TestBodyRepair::tapsWhileOpen_data()
{
    QTest::addColumn<QString>("tap");
    QTest::newRow("beside the picture") << "beside";
    QTest::newRow("on the add button") << "add";
    QTest::newRow("short tap on the picture") << "picture";
}

void TestBodyRepair::tapsWhileOpen()
{
    QFETCH(QString, tap);
    App app;
    const Booking booking = newBooking();
    // A narrow picture, which leaves room beside it for the tap near the left edge.
    booking->carPictures()->append(photoOf(encoded({300, 900}, "png")));
    app.openBodyRepair(booking);
    auto* screen = app.openCategory(0);
    QVERIFY(screen);
    QTRY_VERIFY(app.tile(0) && app.tile(0)->hasPicture());
    // Opens the overlay through the handler with the tile's picture; the tap on the tile itself is
    // covered by fullSizeBound.
    screen->buttonClicked(app.tile(0)->picture());
    // A guarded pointer, since the overlay is deleted while the test still refers to it; it turns
    // null at that moment.
    QPointer<FullSizePicture> overlay = screen->fullSizePicture();
    QVERIFY(overlay);
    app.harness().settle();
    QQuickItem* group = app.harness().find(QStringLiteral("mainGroup"));
    QPoint point;
    if (tap == QLatin1String("beside"))
        point = group->mapToScene(QPointF(10, group->height() / 2)).toPoint();
    else if (tap == QLatin1String("add"))
        point = centreOf(app.harness().find(QStringLiteral("add")));
    else
        point = centreOf(overlay);
    // A press and release without delay, too short to count as a hold, so even on the picture
    // itself it closes the view.
    QTest::mouseClick(app.harness().window(), Qt::LeftButton, {}, point);
    // Closed, and the tap went no further: no menu opened.
    QVERIFY(!screen->fullSizeOpen());
    QCOMPARE(screen->fullSizePosition(), 0);
    // The screen forgets the overlay at once, but the object is deleted later, so only this check
    // waits.
    QTRY_VERIFY(!overlay);
    QVERIFY(!app.harness().skin()->isMenuOpen());
    QVERIFY(app.harness().find(QStringLiteral("list"))->isEnabled());
    QVERIFY(app.harness().find(QStringLiteral("add"))->isEnabled());
    // Closing the view leaves the booking alone.
    QCOMPARE(booking->carPictures()->size(), 1);
}

void TestBodyRepair::overlayRemovedAsThatObject()
{
    App app;
    const Booking booking = newBooking();
    booking->carPictures()->append(photoOf(encoded({400, 300}, "png")));
    app.openBodyRepair(booking);
    auto* screen = app.openCategory(0);
    QVERIFY(screen);
    QTRY_VERIFY(app.tile(0) && app.tile(0)->hasPicture());
    QQuickItem* mainGroup = app.harness().find(QStringLiteral("mainGroup"));
    screen->buttonClicked(app.tile(0)->picture());
    QPointer<FullSizePicture> overlay = screen->fullSizePicture();
    QVERIFY(overlay);
    // Before the order is changed, the remembered position is the overlay's real index; the rest
    // of the test rests on this.
    QCOMPARE(mainGroup->childItems().indexOf(overlay), screen->fullSizePosition());
    // Another child goes in front of the overlay in the child order: the remembered index no longer names it.
    auto* other = new QQuickItem(mainGroup);
    // Moves the others up by one. If list, add and overlay stood at 0, 1 and 2, they now stand at
    // 1, 2 and 3, and the remembered 2 names the add button. Removing by index would take that
    // away instead of the overlay.
    other->stackBefore(mainGroup->childItems().constFirst());
    QPointer<QQuickItem> otherGuard(other);
    // Guarded pointers show whether one of these was deleted, and the parent checks below show
    // whether one was merely taken out of the group.
    QPointer<QQuickItem> list = app.harness().find(QStringLiteral("list"));
    QPointer<QQuickItem> add = app.harness().find(QStringLiteral("add"));
    screen->mainGroup_clickHandler();
    QTRY_VERIFY(!overlay);
    QVERIFY(otherGuard);
    QVERIFY(list && add);
    QCOMPARE(list->parentItem(), mainGroup);
    QCOMPARE(add->parentItem(), mainGroup);
    QVERIFY(!screen->fullSizeOpen());
}

void TestBodyRepair::holdToSave_data()
{
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK saves") << true;
    QTest::newRow("Cancel saves nothing") << false;
}

void TestBodyRepair::holdToSave()
{
    QFETCH(bool, ok);
    App app;
    QPointer<ManualOneShotTimer> timer;
    // Must be set before the press, as the long-press timer is made through this factory. The
    // timer belongs to the parent passed in, and the test only watches it.
    app.harness().application()->setLongPressTimerFactory([&timer](QObject* parent) {
        timer = new ManualOneShotTimer(parent);
        return timer.data();
    });
    const Booking booking = newBooking();
    booking->carPictures()->append(photoOf(encoded({400, 300}, "png")));
    app.openBodyRepair(booking);
    auto* screen = app.openCategory(0);
    QVERIFY(screen);
    QTRY_VERIFY(app.tile(0) && app.tile(0)->hasPicture());
    screen->buttonClicked(app.tile(0)->picture());
    QPointer<FullSizePicture> overlay = screen->fullSizePicture();
    app.harness().settle();
    const QPoint centre = centreOf(overlay);
    // Pressed and not released, as the hold is what the timer measures.
    QTest::mousePress(app.harness().window(), Qt::LeftButton, {}, centre);
    QVERIFY(timer && timer->isActive());
    // Moves the manual timer on by 1000 ms without real waiting. The question must be there right
    // away, because the next line reads it without polling.
    timer->advance(1000);
    QCOMPARE(app.harness().popups().message(), QStringLiteral("Do you want to save this picture?"));
    // Released only after the question has appeared. This release ends a hold and must not be
    // taken for the short tap that closes the view.
    QTest::mouseRelease(app.harness().window(), Qt::LeftButton, {}, centre);
    QVERIFY(screen->fullSizeOpen()); // a held press does not close it
    QVERIFY(ok ? app.harness().popups().pressOk() : app.harness().popups().pressCancel());
    // Either answer closes the view; only the saving depends on which one it was.
    QVERIFY(!screen->fullSizeOpen());
    QTRY_VERIFY(!overlay);
    // Searches the temporary folders of this run. One .jpg is expected after OK although the photo
    // was made as a PNG.
    QCOMPARE(savedPictures(m_folders->root()), ok ? 1 : 0);
    if (ok) {
        // After OK a second popup follows the question and reports the result; after Cancel there
        // is none.
        QVERIFY(app.harness().popups().waitForPopup());
        QCOMPARE(app.harness().popups().message(), velmora::components::GallerySavingPicture::SavedMessage);
    } else {
        QCOMPARE(app.harness().popups().count(), 0);
    }
    QCOMPARE(booking->carPictures()->size(), 1);
}

// ---- answers after the screen has gone

void TestBodyRepair::cameraAnswerAfterLeaving_data()
{
    // The source that is still open when the user leaves, and whether the screen object is already
    // destroyed when the answer comes.
    QTest::addColumn<QString>("source");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("library, screen leaving") << "Choose From Library" << false;
    QTest::newRow("camera, screen leaving") << "Capture A Photo" << false;
    QTest::newRow("camera, screen deleted") << "Capture A Photo" << true;
}

void TestBodyRepair::cameraAnswerAfterLeaving()
{
    QFETCH(QString, source);
    QFETCH(bool, deleted);
    QTemporaryDir dir;
    // Written in advance, so the late answer is a valid picture; if nothing is added, the reason
    // is the departed screen and not a bad file.
    const QString file = writePicture(dir, {320, 240}, "png", QStringLiteral("late.png"));
    App app;
    const Booking booking = newBooking();
    app.openBodyRepair(booking);
    // Guarded, because the screen is deleted during the test in each case.
    QPointer<UploadViewPhotos> screen = app.openCategory(0);
    QVERIFY(screen);
    QVERIFY(app.addFrom(source));
    RecordingPhotoSource& answering = source == QLatin1String("Capture A Photo") ? app.camera : app.library;
    QVERIFY(answering.isOpen());
    if (deleted) {
        app.harness().pressBackKey();
        QTRY_VERIFY(!screen);
    } else {
        // The action bar's back: the screen is off the navigator and waits for its deletion.
        velmora::views::ApplicationManager::popView();
        QVERIFY(screen);
        QVERIFY(screen->isRemoved());
    }
    QVERIFY(app.harness().activeAs<BodyRepairView>());
    // The picker or camera answers now: nothing is added, nothing shows.
    answering.answerPicked(file);
    // The expected result is that nothing happens, so a fixed wait gives a late decode or popup
    // the chance to show itself.
    QTest::qWait(100);
    QVERIFY(!app.harness().skin()->isBusyIndicatorVisible());
    QCOMPARE(booking->carPictures()->size(), 0);
    QCOMPARE(app.harness().popups().count(), 0);
    // Exactly one cancel: the request ends with the screen, and the late answer does not end it a
    // second time.
    QCOMPARE(answering.cancels(), 1); // the wait ended with the screen
    QTRY_VERIFY(!screen);
    QTRY_VERIFY(app.row(0));
    // The rebuilt row still offers only uploading, which confirms from the user's side that the
    // late photo did not reach the booking.
    QCOMPARE(app.row(0)->buttonLabel(), QStringLiteral("Upload Photos"));
}

// The test class with its Q_OBJECT is defined in this source, so its generated moc code has to be
// included here, after the class.
QTEST_MAIN(TestBodyRepair)
#include "tst_bodyrepair.moc"
