// The picture button: its size from the styles (following a run-time change of the class selector), its pictures
// per state, its label, and its tap.

#include "framework/components/ImageButton.h"
#include "framework/skins/IconButtonSkin.h"
#include "framework/utils/CacheManager.h"
#include "framework/utils/EmbeddedPicture.h"
#include "framework/utils/Utils.h"
#include "runtime/ui/StyleRegistry.h"
#include "tests/support/ItemWindow.h"

#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using qor::testsupport::ItemWindow;
using velmora::components::ImageButton;
using velmora::utils::CacheManager;
using velmora::utils::EmbeddedPicture;
using velmora::utils::Utils;

namespace {

// Puts picture buttons into a real window, sends mouse events to that window, and checks the size,
// skin state, picture and label that follow. Sizes come from the StyleRegistry and pictures from
// the CacheManager's "_Global" group; both outlive a single test, so init() empties the first and
// cleanup() the second. makeButton() creates the buttons under the window's content item, and
// shown() asks the cache manager which picture a button displays. Comparing cacheKey values then
// tells whether it is the very same picture, not just a similar one.
const EmbeddedPicture kUp(QStringLiteral(":/assets/icons/Showroom.png"));
const EmbeddedPicture kDown(QStringLiteral(":/assets/selectedicon/showroomSelected.png"));

// Encodes a plain 30 x 30 picture in memory, so the tests get real PNG bytes of a known colour
// without a file. The buffer has to be open for writing before the image is saved into it.
runtime::amf::BytesPtr pngOf(const QColor& color)
{
    QImage image(30, 30, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return runtime::amf::BytesPtr::create(bytes);
}

} // namespace

class TestImageButton : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ItemWindow> m_window;
    runtime::ui::StyleRegistry& styles = runtime::ui::StyleRegistry::instance();

    // An invalid QVariant leaves that style unset. Passing {} for a picture therefore tests a
    // button without it, while leaving the argument out gives the default picture.
    ImageButton* makeButton(const QString& label = {}, const QVariant& up = QVariant::fromValue(kUp),
                            const QVariant& down = QVariant::fromValue(kDown))
    {
        auto* button = new ImageButton(m_window->contentItem());
        button->setLabel(label);
        if (up.isValid())
            button->setStyle("upImage", up);
        if (down.isValid())
            button->setStyle("downImage", down);
        return button;
    }

    static QImage shown(ImageButton* button) { return CacheManager::instance().picture(button->skin()->image()); }
    // The window's mouse functions take window coordinates, so the item's middle is mapped to the
    // scene. A 144 x 144 button at x 300 gives (372, 72).
    static QPoint centreOf(QQuickItem* item)
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

private slots:
    void init()
    {
        styles.clear();
        // The base font size from which the label's default is derived: 24 - 4 = 20 in
        // label_data().
        styles.setValue("global", "fontSize", 24);
        m_window = std::make_unique<ItemWindow>(QSize(800, 800), QColor("#f4f5f7"));
        QVERIFY(m_window->showExposed());
        QTest::mouseMove(m_window.get(), QPoint(790, 790)); // the pointer starts over no button
    }

    void cleanup()
    {
        // The window goes first and takes its buttons with it, so no button is left when the group
        // that holds their pictures is emptied.
        m_window.reset();
        CacheManager::instance().clearCache(QStringLiteral("_Global"));
    }

    void sizeFollowsALiveStyleChange()
    {
        Utils::setStyleManager(ImageButton::StyleSelector, "width", 144);
        Utils::setStyleManager(ImageButton::StyleSelector, "height", 144);
        auto* first = makeButton(QStringLiteral("Showroom"));
        auto* second = makeButton(QStringLiteral("News"));
        second->setX(300);
        QCOMPARE(first->size(), QSizeF(144, 144));
        QCOMPARE(second->size(), QSizeF(144, 144));
        QCOMPARE(first->skin()->size(), QSizeF(144, 144));

        // the application-wide size changes while the buttons are shown (the used-vehicle screen on a tablet)
        Utils::setStyleManager(ImageButton::StyleSelector, "width", 288);
        Utils::setStyleManager(ImageButton::StyleSelector, "height", 288);
        QCOMPARE(first->size(), QSizeF(288, 288));
        QCOMPARE(second->size(), QSizeF(288, 288));
        auto* image = first->skin()->image();
        QCOMPARE(image->width(), 288.0);
        // Picture and label share the button's height between them, so their sum must be the full
        // 288 after the change too.
        QCOMPARE(image->height() + first->skin()->labelDisplay()->height(), 288.0);
        // a button made afterwards takes the new size too
        QCOMPARE(makeButton()->size(), QSizeF(288, 288));

        // a button's own style wins over the class selector's, and later class changes pass it by
        first->setStyle("width", 100);
        QCOMPARE(first->width(), 100.0);
        Utils::setStyleManager(ImageButton::StyleSelector, "width", 200);
        QCOMPARE(first->width(), 100.0);
        QCOMPARE(second->width(), 200.0);
        // Without its own width the button falls back to the class selector's present value, 200,
        // which was set while its own 100 was hiding it. It does not return to the 288 it had
        // before.
        first->clearStyle("width");
        QCOMPARE(first->width(), 200.0);
    }

    void withoutSizeStylesTheButtonTakesThePicturesSize()
    {
        auto* button = makeButton();
        QCOMPARE(button->size(), QSizeF(288, 288)); // the module tile's own pixels, no label
        auto* tiny = makeButton({}, QVariant::fromValue(pngOf(Qt::red)), {});
        // Pictures given as bytes may be ready later, so their size is polled; the embedded
        // picture above is compared right after the button is made.
        QTRY_COMPARE(shown(tiny).size(), QSize(30, 30));
        QTRY_COMPARE(tiny->skin()->image()->implicitWidth(), 30.0);
        QCOMPARE(tiny->size(), QSizeF(30, 30));
        auto* empty = makeButton({}, {}, {});
        QCOMPARE(empty->size(), QSizeF(21, 21)); // the skin's smallest size
    }

    void picturePerState()
    {
        styles.setValue(ImageButton::StyleSelector, "width", 150);
        styles.setValue(ImageButton::StyleSelector, "height", 150);
        auto* button = makeButton(QStringLiteral("Showroom"));
        auto& cache = CacheManager::instance();
        // Looked up under the key of the embedded picture, after the button was made. A null image
        // would make the comparison below meaningless, so it is ruled out first.
        const QImage up = cache.cached(velmora::utils::CacheKey::picture(kUp), "_Global");
        QVERIFY(!up.isNull());
        QCOMPARE(shown(button).cacheKey(), up.cacheKey());
        QCOMPARE(button->skin()->skinState(), QStringLiteral("up"));

        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, centreOf(button));
        QCOMPARE(button->skin()->skinState(), QStringLiteral("down"));
        // Looked up after the press, when the skin has switched to this picture.
        const QImage down = cache.cached(velmora::utils::CacheKey::picture(kDown), "_Global");
        QCOMPARE(shown(button).cacheKey(), down.cacheKey());
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, centreOf(button));
        QCOMPARE(button->skin()->skinState(), QStringLiteral("over")); // the pointer is still over it
        // The picture does not go back on release: "over" shows the down picture as well, and the
        // up picture returns when the pointer leaves.
        QCOMPARE(shown(button).cacheKey(), down.cacheKey());
        QTest::mouseMove(m_window.get(), QPoint(700, 700));
        QCOMPARE(button->skin()->skinState(), QStringLiteral("up"));
        QCOMPARE(shown(button).cacheKey(), up.cacheKey());

        button->setEnabled(false);
        QCOMPARE(button->skin()->skinState(), QStringLiteral("disabled"));
        // There is no picture of its own for the disabled state: it shows the down picture at half
        // opacity.
        QCOMPARE(shown(button).cacheKey(), down.cacheKey());
        QCOMPARE(button->skin()->layoutRoot()->opacity(), 0.5);
    }

    // With no down picture set, pressing must change the skin's state but not the picture, so the
    // same cacheKey is expected before and during the press.
    void withoutDownImageTheUpImageServesBoth()
    {
        auto* button = makeButton({}, QVariant::fromValue(kUp), {});
        const qint64 up = shown(button).cacheKey();
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, centreOf(button));
        QCOMPARE(button->skin()->skinState(), QStringLiteral("down"));
        QCOMPARE(shown(button).cacheKey(), up);
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, centreOf(button));
    }

    void pictureBytesAreShownThroughTheCache()
    {
        const auto red = pngOf(Qt::red);
        const auto blue = pngOf(Qt::blue);
        auto* button = makeButton({}, QVariant::fromValue(red), QVariant::fromValue(blue));
        QTRY_COMPARE(shown(button).pixelColor(5, 5), QColor(Qt::red));
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, centreOf(button));
        QTRY_COMPARE(shown(button).pixelColor(5, 5), QColor(Qt::blue));
        // Released away from the button, so the state goes straight to "up" and not to "over",
        // which would keep the blue picture.
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, QPoint(700, 700));
        QCOMPARE(button->skin()->skinState(), QStringLiteral("up"));
        QTRY_COMPARE(shown(button).pixelColor(5, 5), QColor(Qt::red));
        // Both pictures stay in the group under keys made from their bytes, although the button
        // shows one at a time.
        QVERIFY(CacheManager::instance().contains(velmora::utils::CacheKey::bytes(red), "_Global"));
        QVERIFY(CacheManager::instance().contains(velmora::utils::CacheKey::bytes(blue), "_Global"));
    }

    void label_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("expectedFont");
        QTest::addColumn<int>("expectedLines");
        // A font size or line count of 0 counts as not set, so the defaults apply: 24 - 4 = 20 and
        // one line.
        QTest::newRow("no label") << QString() << 0 << 0 << 20 << 1;
        QTest::newRow("defaults: base - 4, one line") << "Rent a car" << 0 << 0 << 20 << 1;
        QTest::newRow("own font size and lines") << "Used vehicles for sale" << 12 << 2 << 12 << 2;
    }

    void label()
    {
        QFETCH(QString, text);
        QFETCH(int, fontSize);
        QFETCH(int, lines);
        QFETCH(int, expectedFont);
        QFETCH(int, expectedLines);
        styles.setValue(ImageButton::StyleSelector, "width", 144);
        styles.setValue(ImageButton::StyleSelector, "height", 144);
        auto* button = makeButton(text);
        button->setFontSize(fontSize);
        button->setUseMaxDisplayLine(lines);
        auto* labelDisplay = button->skin()->labelDisplay();
        auto* image = button->skin()->image();
        // The label item exists even without a text; it is hidden, and the picture then takes its
        // share of the height.
        QCOMPARE(labelDisplay->isVisible(), !text.isEmpty());
        QCOMPARE(labelDisplay->property("text").toString(), text);
        QCOMPARE(labelDisplay->property("font").value<QFont>().pixelSize(), expectedFont);
        QCOMPARE(labelDisplay->property("maximumLineCount").toInt(), expectedLines);
        // without a label the picture takes the whole button
        QCOMPARE(image->height(), text.isEmpty() ? 144.0 : 144.0 - labelDisplay->height());
        // The label's bottom edge sits on the button's bottom edge in each data row, also when the
        // label is hidden.
        QCOMPARE(labelDisplay->y() + labelDisplay->height(), 144.0);
    }

    void tapIsTheButtonsTap()
    {
        auto* button = makeButton(QStringLiteral("News"));
        QSignalSpy clicked(button, &ImageButton::clicked);
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centreOf(button));
        // One press and release over the button is one tap. The later checks expect this count to
        // stay at 1, so a tap sent by mistake would show there.
        QCOMPARE(clicked.size(), 1);

        // released away from the button: no tap
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, centreOf(button));
        QTest::mouseMove(m_window.get(), QPoint(700, 700));
        // Leaving the button with the mouse button still down already ends the press, before the
        // release arrives.
        QVERIFY(!button->isPressed());
        QCOMPARE(button->skin()->skinState(), QStringLiteral("up"));
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, QPoint(700, 700));
        QCOMPARE(clicked.size(), 1);

        button->setEnabled(false);
        // A disabled button gets the same click at the same place and must send no signal.
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centreOf(button));
        QCOMPARE(clicked.size(), 1);
        QVERIFY(button->useCache() == false);
    }

    void renderToPng()
    {
        // a look at the real thing: three module buttons, one pressed, one disabled
        styles.setValue(ImageButton::StyleSelector, "width", 200);
        styles.setValue(ImageButton::StyleSelector, "height", 200);
        auto* showroom = makeButton(QStringLiteral("Showroom"));
        showroom->setPosition({40, 40});
        auto* news = makeButton(
            QStringLiteral("News"), QVariant::fromValue(EmbeddedPicture(QStringLiteral(":/assets/icons/News.png"))),
            QVariant::fromValue(EmbeddedPicture(QStringLiteral(":/assets/selectedicon/newsSelected.png"))));
        news->setPosition({300, 40});
        auto* disabled = makeButton(QStringLiteral("Used vehicles for sale"));
        disabled->setUseMaxDisplayLine(2);
        disabled->setPosition({560, 40});
        disabled->setEnabled(false);
        // The mouse button is held down while the window is grabbed, and released after that, so
        // the picture shows the pressed state.
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, centreOf(news));

        const QImage grab = m_window->grabWindow();
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, centreOf(news));
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/renders");
        QDir().mkpath(dir);
        QVERIFY(grab.save(dir + QStringLiteral("/imagebuttons.png")));
        // the up tile is navy at its centre, the pressed one white, the disabled one paler than navy
        const QColor up = grab.pixelColor(40 + 100, 40 + 60);
        // Each tile is 200 wide, so x is 300 + 100 = 400, the middle of the second one; y is 15
        // below its top edge, where the up tile is sampled 60 below.
        const QColor down = grab.pixelColor(300 + 100, 40 + 15);
        // The colours are compared with a margin, not for equality, because the tiles are scaled
        // for the screen. The colour's name is printed on failure.
        QVERIFY2(up.blue() > up.red() + 40, qPrintable(up.name()));
        QVERIFY2(down.red() > 200 && down.green() > 200, qPrintable(down.name()));
    }
};

QTEST_MAIN(TestImageButton)
#include "tst_imagebutton.moc"
