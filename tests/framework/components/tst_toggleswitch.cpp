// The sliding switch: taps, drags past the middle of the course, the change notification, refresh, label sizes.

#include "framework/components/ToggleSwitch.h"
#include "framework/skins/ToggleSwitchSkin.h"
#include "runtime/ui/StyleRegistry.h"
#include "tests/support/ItemWindow.h"

#include <QDir>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using qor::testsupport::ItemWindow;
using velmora::components::ToggleSwitch;
using velmora::skins::ToggleSwitchSkin;

namespace {

// The value is even so that kTravel / 2 is exactly 50 when the drag rows cast it to int; the rows
// one pixel to either side of the middle, 51 and 49, are then exact too.
constexpr qreal kTravel = 100; // the fixture's switch travels exactly this far

} // namespace

// Each test gets a fresh window and switch from init(), works the switch with synthetic mouse
// events in window coordinates, and reads the outcome back through its skin. The strip position is
// the common measure: 0 when selected, -travel() when deselected. A press followed by a move of dx
// pixels shifts the strip by dx from where it rested, held within those two ends.
class TestToggleSwitch : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ItemWindow> m_window;
    // Use it only between init() and cleanup(): it is created under the content item of the window
    // that cleanup() destroys.
    ToggleSwitch* m_toggle = nullptr;

    ToggleSwitchSkin* skin() const { return m_toggle->skin(); }
    // Looks a part of the skin up by name. The callers use the result straight away, so the name
    // has to match one the skin knows.
    QQuickItem* part(const char* name) const { return skin()->child(QString::fromLatin1(name)); }

    // The centre of the frame, in window coordinates.
    QPoint frameCentre() const
    {
        auto* frame = part("switchButton");
        // QTest sends mouse events in window coordinates, so the centre is mapped out of the
        // frame's own coordinates and rounded to a whole pixel.
        return frame->mapToScene(QPointF(frame->width() / 2, frame->height() / 2)).toPoint();
    }

    // Waits, with the event loop running, until the slide is over and then checks the resting
    // place: 0 for a selected switch, -100 for a deselected one of the fixture's width. Comparing
    // the position while the strip still slides would catch it somewhere in between.
    void settle() const
    {
        QTRY_VERIFY(!skin()->isSliding());
        QCOMPARE(skin()->stripPosition(), m_toggle->isSelected() ? 0.0 : -skin()->travel());
    }

    // Offsets are measured from the press point, not from the previous step, so drag(3) presses at
    // the centre, moves to +3 and releases there. The move to dx comes before the release, so the
    // switch sees a move even when via is empty.
    void drag(int dx, const QList<int>& via = {})
    {
        const QPoint start = frameCentre();
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, start);
        for (int step : via)
            QTest::mouseMove(m_window.get(), start + QPoint(step, 0));
        QTest::mouseMove(m_window.get(), start + QPoint(dx, 0));
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, start + QPoint(dx, 0));
    }

private slots:
    // Runs once, before the first init(), so each switch is created with the same global font size
    // already in place.
    void initTestCase() { runtime::ui::StyleRegistry::instance().setValue("global", "fontSize", 16); }

    // Qt Test calls this before each test function and again before each data row, so a row starts
    // from a deselected switch at rest.
    void init()
    {
        m_window = std::make_unique<ItemWindow>(QSize(400, 200));
        m_toggle = new ToggleSwitch(m_window->contentItem());
        m_toggle->setPosition({150, 80});
        // a frame wide enough for both labels, so the travel is a round number
        skin()->setSwitchWidth(skin()->thumbWidth() + kTravel);
        QVERIFY(m_window->showExposed());
        // The travel is the frame width less the thumb width: a frame of thumbWidth() + 100 leaves
        // 100. The positions expected by the drag tests rest on this.
        QCOMPARE(skin()->travel(), kTravel);
        settle();
    }

    void cleanup() { m_window.reset(); }

    void defaults()
    {
        QCOMPARE(m_toggle->selectedLabel(), QStringLiteral("Yes"));
        QCOMPARE(m_toggle->deselectedLabel(), QStringLiteral("No"));
        QVERIFY(!m_toggle->isSelected());
        // The defaults have to reach the skin's text fields as well as the properties of the
        // switch.
        QCOMPARE(part("selectedLabelField")->property("text").toString(), QStringLiteral("Yes"));
        QCOMPARE(part("deselectedLabelField")->property("text").toString(), QStringLiteral("No"));
        QCOMPARE(skin()->skinState(), QStringLiteral("up"));
        QCOMPARE(part("switchButton")->property("radius").toReal(), 5.0);
        QCOMPARE(part("maskRect")->width(), part("switchButton")->width());
        QCOMPARE(m_toggle->width(), m_toggle->implicitWidth()); // the switch takes the skin's size
    }

    void tapsToggle()
    {
        QSignalSpy change(m_toggle, &ToggleSwitch::change);
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, frameCentre());
        QVERIFY(m_toggle->isSelected());
        QCOMPARE(change.size(), 1);
        // Lets the strip come to rest at 0 first, so the second tap meets a switch that is not
        // sliding.
        settle();
        QCOMPARE(skin()->skinState(), QStringLiteral("overAndSelected")); // the pointer is still over it

        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, frameCentre());
        QVERIFY(!m_toggle->isSelected());
        QCOMPARE(change.size(), 2);
        settle();
    }

    // Two rules meet in these rows. A release within 2 pixels of the press is a tap and toggles in
    // either direction; beyond that it is a drag, and the side the strip is left on decides.
    void drags_data()
    {
        QTest::addColumn<bool>("from");
        QTest::addColumn<int>("dx");
        QTest::addColumn<bool>("to");

        QTest::newRow("1 px is a tap") << false << 1 << true;
        QTest::newRow("2 px is a tap") << false << 2 << true;
        QTest::newRow("-2 px is a tap") << true << -2 << false;
        // The strip goes from -100 to -97, far short of the middle at -50, so the switch stays off
        // although a shorter movement of 2 pixels would have toggled it.
        QTest::newRow("3 px is a drag that stays") << false << 3 << false;
        // -100 + 51 = -49, one pixel past the middle, so the switch turns on.
        QTest::newRow("just right of the middle") << false << int(kTravel / 2 + 1) << true;
        // -100 + 50 = -50. The exact middle counts as deselected, and the next row reaches the
        // same point from the other side with the same result.
        QTest::newRow("exactly at the middle") << false << int(kTravel / 2) << false;
        QTest::newRow("selected to the middle") << true << -int(kTravel / 2) << false;
        QTest::newRow("selected, just right of the middle") << true << -int(kTravel / 2 - 1) << true;
        // -100 + 300 is held at 0, the selected end.
        QTest::newRow("far past the end") << false << 300 << true;
        QTest::newRow("further to its own side") << true << 40 << true;
    }

    void drags()
    {
        QFETCH(bool, from);
        QFETCH(int, dx);
        QFETCH(bool, to);
        m_toggle->refresh(from);
        settle();
        // The spies are attached after the starting side is set, so they count only what the drag
        // causes; refresh(true) changes the selection too.
        QSignalSpy change(m_toggle, &ToggleSwitch::change);
        QSignalSpy selectedChanged(m_toggle, &ToggleSwitch::selectedChanged);

        drag(dx);
        QCOMPARE(m_toggle->isSelected(), to);
        // one change notification per change the user made, none when it ends where it began
        QCOMPARE(change.size(), from != to ? 1 : 0);
        QCOMPARE(selectedChanged.size(), from != to ? 1 : 0);
        settle(); // the strip always slides to its side, also after a drag that changed nothing
    }

    void stripFollowsThePointerWithinItsCourse()
    {
        const QPoint start = frameCentre();
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, start);
        QCOMPARE(skin()->skinState(), QStringLiteral("down"));
        QTest::mouseMove(m_window.get(), start + QPoint(30, 0));
        // -100 + 30 = -70: the strip follows the pointer one to one, without waiting for the
        // release.
        QCOMPARE(skin()->stripPosition(), -kTravel + 30);
        QTest::mouseMove(m_window.get(), start + QPoint(500, 0)); // beyond the window's edge: still followed
        QCOMPARE(skin()->stripPosition(), 0.0);
        // -100 - 60 = -160 is held at -100, and the 50 pixels downwards have no effect.
        QTest::mouseMove(m_window.get(), start + QPoint(-60, 50));
        QCOMPARE(skin()->stripPosition(), -kTravel);
        QTest::mouseMove(m_window.get(), start + QPoint(70, 90));
        // The position is worked out from the press point each time, so the two moves past the
        // ends leave no drift: -100 + 70 = -30. That lies right of -50, hence selected on release.
        QCOMPARE(skin()->stripPosition(), -kTravel + 70);
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, start + QPoint(70, 90));
        QVERIFY(m_toggle->isSelected());
        settle();
    }

    void refreshSlidesWithoutNotification()
    {
        QSignalSpy change(m_toggle, &ToggleSwitch::change);
        m_toggle->refresh(true);
        QVERIFY(m_toggle->isSelected());
        // The selection flips at once while the strip still has to travel, so this is checked
        // before settle() waits the slide out.
        QVERIFY(skin()->isSliding());
        settle();
        m_toggle->setSelected(false); // any change of selected slides the strip
        settle();
        // Neither refresh() nor setSelected() emits change(); in these tests it comes from the
        // user's own taps and drags.
        QCOMPARE(change.size(), 0);
    }

    void onlyAPressOnTheFrameCounts()
    {
        m_toggle->setLabel(QStringLiteral("Push notifications"));
        auto* label = part("labelDisplay");
        QTRY_VERIFY(label->isVisible());
        // The switch is wider than frame and label together, so the label lies beside the frame,
        // and a click on its centre lands within the switch but off the frame.
        QVERIFY(m_toggle->width() > part("switchButton")->width() + label->implicitWidth());
        QSignalSpy change(m_toggle, &ToggleSwitch::change);
        const QPoint onLabel = label->mapToScene(QPointF(label->width() / 2, label->height() / 2)).toPoint();
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, onLabel);
        QVERIFY(!m_toggle->isSelected());
        QCOMPARE(change.size(), 0);
    }

    void disabledSwitchIgnoresPresses()
    {
        m_toggle->setEnabled(false);
        QCOMPARE(skin()->skinState(), QStringLiteral("disabled"));
        QCOMPARE(skin()->layoutRoot()->opacity(), 0.7);
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, frameCentre());
        QVERIFY(!m_toggle->isSelected());
        // Disabling blocks the pointer, not the program: refresh() still selects the switch, and
        // the skin moves to the disabled form of the selected state at the same opacity.
        m_toggle->refresh(true);
        QCOMPARE(skin()->skinState(), QStringLiteral("disabledAndSelected"));
        QCOMPARE(skin()->layoutRoot()->opacity(), 0.7);
        m_toggle->setEnabled(true);
        QCOMPARE(skin()->layoutRoot()->opacity(), 1.0);
    }

    void labelGroupsShareTheWiderWidth()
    {
        // Takes back the fixed width given in init(), so that the labels decide how wide the frame
        // becomes.
        skin()->setSwitchWidth(0);
        m_toggle->setSelectedLabel(QStringLiteral("Kilometres"));
        m_toggle->setDeselectedLabel(QStringLiteral("mi"));
        auto* selectedField = part("selectedLabelField");
        auto* deselectedField = part("deselectedLabelField");
        QCOMPARE(selectedField->property("text").toString(), QStringLiteral("Kilometres"));
        QCOMPARE(deselectedField->property("text").toString(), QStringLiteral("mi"));

        auto* selectedGroup = part("selectedGroup");
        auto* deselectedGroup = part("deselectedGroup");
        const qreal thumb = skin()->thumbWidth();
        QCOMPARE(selectedGroup->width(), deselectedGroup->width());
        QCOMPARE(deselectedGroup->x(), selectedGroup->width());
        // Each group ends half a thumb short of the frame's width. With a thumb of 30 and a frame
        // of 130 a group is 115 wide, and the travel is 100: the border between the groups sits at
        // 115 when selected and at 15 when deselected, half a thumb from the frame's end both
        // times.
        QCOMPARE(selectedGroup->width(), part("switchButton")->width() - thumb / 2);
        QVERIFY(selectedGroup->width() >= selectedField->implicitWidth() + thumb / 2);
        // the wider label shows whole beside the thumb on its side
        QVERIFY(selectedField->x() >= 0);
        QVERIFY(selectedField->x() + selectedField->width() <= selectedGroup->width() - thumb / 2);
        settle(); // the strip was placed again for the new travel
        m_toggle->refresh(true);
        settle();
    }

    void renderToPng()
    {
        // a look at the real thing: off, on, with its own label, disabled, and held in the middle of a drag
        m_window->resize(420, 300);
        m_window->setColor(QColor("#f4f5f7"));
        m_toggle->setPosition({20, 20});
        auto* on = new ToggleSwitch(m_window->contentItem());
        on->setPosition({20, 70});
        on->refresh(true);
        auto* labelled = new ToggleSwitch(m_window->contentItem());
        labelled->setPosition({20, 120});
        labelled->setSelectedLabel(QStringLiteral("KM"));
        labelled->setDeselectedLabel(QStringLiteral("Miles"));
        labelled->setLabel(QStringLiteral("Mileage unit"));
        auto* disabled = new ToggleSwitch(m_window->contentItem());
        disabled->setPosition({20, 170});
        disabled->setLabel(QStringLiteral("Push notifications"));
        disabled->setEnabled(false);
        // refresh(true) starts a slide, and a grab taken before it ends would show this switch
        // part of the way.
        QTRY_VERIFY(!on->skin()->isSliding());

        const QPoint start = frameCentre();
        QTest::mousePress(m_window.get(), Qt::LeftButton, {}, start);
        QTest::mouseMove(m_window.get(), start + QPoint(int(kTravel / 2), 0));
        // Grabbed between press and release, so the first switch is caught with its strip at -50.
        const QImage grab = m_window->grabWindow();
        QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, start + QPoint(int(kTravel / 2), 0));
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/renders");
        QDir().mkpath(dir);
        QVERIFY(grab.save(dir + QStringLiteral("/toggleswitches.png")));

        // the selected switch shows its blue side, the deselected one its grey side
        auto colourAt = [&](ToggleSwitch* toggle, qreal fx) {
            auto* frame = toggle->skin()->child(QStringLiteral("switchButton"));
            // Takes the colour at a fraction fx of the frame's width, 3 pixels below its top edge.
            // Scene coordinates serve as image coordinates, which needs a grab with one pixel per
            // scene unit.
            return grab.pixelColor(frame->mapToScene(QPointF(frame->width() * fx, 3)).toPoint());
        };
        // The sample points lie towards the end away from the thumb: the left end of a selected
        // switch, the right end of a deselected one. The checks compare colour channels with a
        // margin instead of asking for exact colours.
        const QColor onSide = colourAt(on, 0.1);
        const QColor offSide = colourAt(labelled, 0.9);
        QVERIFY2(onSide.blue() > onSide.red() + 60, qPrintable(onSide.name()));
        QVERIFY2(qAbs(offSide.red() - offSide.blue()) < 30, qPrintable(offSide.name()));
    }
};

QTEST_MAIN(TestToggleSwitch)
#include "tst_toggleswitch.moc"
