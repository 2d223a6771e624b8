// The app's skins on the toolkit's controls: each state's look (which parts show, their colours, the alpha), the
// sizes read from the styles, the labels, the tabs a tab bar dresses, and the action bar's gradient with its hard
// step, read back from rendered pixels.

#include "app/model/AssetsModel.h"
#include "app/skin/ActionBarSkin.h"
#include "app/skin/BackButtonSkin.h"
#include "app/skin/ButtonBarButtonSkin.h"
#include "app/skin/ButtonBarSkin.h"
#include "app/skin/ButtonSkin.h"
#include "app/skin/CheckBoxSkin.h"
#include "runtime/ui/LayoutItem.h"
#include "runtime/ui/StyleRegistry.h"

#include <QQmlComponent>
#include <QQmlProperty>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

#include <memory>

using qor::skin::ActionBarSkin;
using qor::skin::ButtonBarButtonSkin;
using qor::skin::ButtonBarSkin;
using qor::skin::ControlSkin;
using runtime::ui::StyleRegistry;

namespace {

// How a row of a state table puts its control into a state: with the real pointer and the control's properties.
struct HostState {
    // The defaults describe the plain "up" state, so a name that matches no case in stateNamed()
    // ends up as "up".
    bool enabled = true;
    bool checked = false;
    bool hovered = false;
    bool pressed = false;
};

// Splits a state name into host properties. "downAndSelected" loses its suffix, leaving "down",
// and gives checked and pressed with enabled still true. "disabled" gives enabled = false and
// nothing else.
HostState stateNamed(const QString& name)
{
    HostState s;
    s.checked = name.endsWith(QLatin1String("AndSelected"));
    const QString base = s.checked ? name.chopped(int(qstrlen("AndSelected"))) : name;
    // Hover and press are separate flags: "down" does not ask for a hover move first, because the
    // press itself is sent at the control's centre.
    s.enabled = base != QLatin1String("disabled");
    s.hovered = base == QLatin1String("over");
    s.pressed = base == QLatin1String("down");
    return s;
}

// Finds a named descendant of the skin and reads one colour from it. The property goes through
// QQmlProperty, so grouped names such as "border.color" work as well as plain ones. With no such
// object the result is an invalid QColor, whose name() is "#000000".
QColor colorOf(QObject* root, const char* objectName, const char* property = "color")
{
    auto* object = root->findChild<QObject*>(QString::fromLatin1(objectName));
    return object ? QQmlProperty::read(object, QString::fromLatin1(property)).value<QColor>() : QColor();
}

// Formats as #AARRGGBB, so a comparison of these lists covers the alpha too. Elsewhere plain
// name() is used, which gives #RRGGBB and leaves the alpha out.
QStringList names(const QList<QColor>& colors)
{
    QStringList out;
    for (const QColor& c : colors)
        out.append(c.name(QColor::HexArgb));
    return out;
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and each of its data rows, so a row
// starts with a new window and freshly set styles. A slot ending in _data fills the table for the
// slot of the same name without the suffix.
class TestSkins : public QObject {
    Q_OBJECT

private:
    // Owns the controls as well: make() parents them to the content item, so resetting the window
    // destroys them.
    std::unique_ptr<QQuickWindow> m_window;
    // The registry is one shared instance, so values set by one test would reach the next if
    // init() and cleanup() did not clear it.
    StyleRegistry& styles = StyleRegistry::instance();

    // Builds a control from a layout snippet (QtQuick, QtQuick.Controls and qor.skin imported) in the window.
    QQuickItem* make(const QByteArray& body)
    {
        QQmlComponent component(runtime::ui::sharedEngine());
        // The component is compiled from memory. The URL only serves as the base address and as
        // the file name in error messages.
        component.setData("import QtQuick\nimport QtQuick.Controls\nimport qor.skin\n" + body, QUrl("qrc:/tst.qml"));
        auto* item = qobject_cast<QQuickItem*>(component.create());
        // Null means the snippet did not compile or its root is not an item. The QML error goes to
        // the log, and the caller's QVERIFY on the result ends the test.
        if (!item) {
            qWarning() << component.errorString();
            return nullptr;
        }
        // Two parents are needed: the QObject parent owns the item and deletes it with the window,
        // while the parent item puts it in the scene so that it is drawn and receives input.
        item->setParent(m_window->contentItem());
        item->setParentItem(m_window->contentItem());
        item->setPosition({20, 20});
        return item;
    }

    // Reads the item in the host's slot and casts it to the expected skin type. The result is null
    // when the slot is empty or holds an item of another type, which is how the tests check that a
    // skin was really installed.
    template <class Skin> static Skin* skinOf(QQuickItem* host, const char* slot = "background")
    {
        return qobject_cast<Skin*>(QQmlProperty::read(host, QString::fromLatin1(slot)).value<QQuickItem*>());
    }

    // Gives scene coordinates, which are what the QTest mouse functions expect for a window. The
    // item needs its final size by then, otherwise the point is not its centre.
    QPoint centreOf(QQuickItem* item) const
    {
        return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    }

    // Puts the host into the state; answers whether a press is held (to be released by the caller).
    bool enter(QQuickItem* host, const HostState& state)
    {
        // The properties are set before the pointer acts, so the move or press meets a control
        // that is already checked or disabled as the row asks.
        host->setProperty("checked", state.checked);
        host->setEnabled(state.enabled);
        if (state.hovered)
            QTest::mouseMove(m_window.get(), centreOf(host));
        // Only the press is sent. The button has to stay down while the caller compares the look,
        // so the release is left to the caller.
        if (state.pressed)
            QTest::mousePress(m_window.get(), Qt::LeftButton, {}, centreOf(host));
        return state.pressed;
    }

    // Makes eight rows, the four base states each with and without "AndSelected". The row's tag
    // equals the state name, so a failure report shows which state broke.
    static void tableOfStates()
    {
        QTest::addColumn<QString>("state");
        for (const char* base : {"up", "over", "down", "disabled"}) {
            QTest::newRow(base) << QString::fromLatin1(base);
            const QByteArray selected = QByteArray(base) + "AndSelected";
            QTest::newRow(selected.constData()) << QString::fromLatin1(selected);
        }
    }

private slots:
    void init()
    {
        // These are the base values that the size checks rely on, such as 64 for the button height
        // and 60 for the bar. A test that needs others overrides them after this point.
        styles.clear();
        styles.setValue("global", "fontSize", 20);
        styles.setValue("CheckBox", "width", 40);
        styles.setValue("CheckBox", "height", 40);
        styles.setValue("CheckBox", "cornerRadius", 6);
        styles.setValue("Button", "buttonHeight", 64);
        styles.setValue("ButtonBar", "height", 60);
        m_window = std::make_unique<QQuickWindow>();
        m_window->resize(600, 400);
        m_window->setColor(Qt::darkGray);
        m_window->show();
        // Input and rendering need a window that is really on screen, so nothing else happens
        // until it is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        QTest::mouseMove(m_window.get(), QPoint(590, 390)); // the pointer starts over no control
    }

    void cleanup()
    {
        // The window goes first, and its skins with it. Skins follow the registry live, so
        // clearing the styles first would make controls about to be destroyed react to the emptied
        // values.
        m_window.reset();
        styles.clear();
    }

    // ---- CheckBoxSkin

    void checkBoxStates_data() { tableOfStates(); }

    void checkBoxStates()
    {
        QFETCH(QString, state);
        // hoverEnabled is set explicitly so that the "over" rows do not depend on the platform's
        // default for hover.
        auto* box = make("CheckBox { id: box; hoverEnabled: true; text: 'Remember me';"
                         " background: CheckBoxSkin { host: box } }");
        QVERIFY(box);
        auto* skin = skinOf<qor::skin::CheckBoxSkin>(box);
        QVERIFY(skin);
        QVERIFY(skin->hasLayout());
        const bool held = enter(box, stateNamed(state));
        // The state may settle only after events have been processed, so this polls. The checks
        // below read the look once and rely on the state having been reached here.
        QTRY_COMPARE(skin->skinState(), state);

        const bool selected = state.endsWith(QLatin1String("AndSelected"));
        auto* check = skin->child("check");
        QVERIFY(check);
        QCOMPARE(check->isVisible(), selected);
        // The check mark comes right after the border in the group.
        auto* group = skin->child("group");
        QVERIFY(group);
        // Siblings with equal z are painted in child order, so this position puts the mark above
        // the border.
        QCOMPARE(group->childItems().indexOf(check), group->childItems().indexOf(skin->child("border")) + 1);

        // Only "upAndSelected" has the dark palette. The over, down and disabled selected states
        // show the check mark on the same light colours as the unselected ones.
        const bool dark = state == QLatin1String("upAndSelected");
        const QStringList entries = {colorOf(skin, "fillEntry0").name(), colorOf(skin, "fillEntry1").name(),
                                     colorOf(skin, "fillEntry2").name(), colorOf(skin, "borderEntry0").name(),
                                     colorOf(skin, "borderEntry1").name()};
        const QStringList darkEntries = {"#363636", "#606060", "#656565", "#828282", "#353535"};
        if (dark)
            QCOMPARE(entries, darkEntries);
        else
            QCOMPARE(entries, QStringList({"#ffffff", "#f0f0f0", "#d6d6d6", "#9a9a9a", "#4d4d4d"}));
        // The mark's colour goes against the fill: white on the dark box, #262626 on the light
        // one. It is compared in unselected states too, although the mark is hidden there.
        QCOMPARE(colorOf(skin, "checkMarkFill", "fillColor").name(), dark ? QString("#ffffff") : QString("#262626"));
        // The disabled states change nothing else: no alpha.
        QCOMPARE(skin->layoutRoot()->opacity(), 1.0);
        // The release lands far from the control, so it does not count as a click, and the held
        // button is not carried into the next row.
        if (held)
            QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, QPoint(590, 390));
    }

    void checkBoxSizeCornersAndLabel()
    {
        // Set before the control is made, so this checks the size a skin takes at creation. The
        // second change further down checks a skin that already exists.
        styles.setValue("CheckBox", "width", 20);
        styles.setValue("CheckBox", "height", 20);
        auto* box = make("CheckBox { id: box; text: 'Remember me'; background: CheckBoxSkin { host: box } }");
        QVERIFY(box);
        auto* skin = skinOf<qor::skin::CheckBoxSkin>(box);
        QVERIFY(skin);
        // The toolkit's own indicator and label are gone; the skin's label shows the text beside the box.
        QVERIFY(!QQmlProperty::read(box, "indicator").value<QQuickItem*>());
        QVERIFY(!QQmlProperty::read(box, "contentItem").value<QQuickItem*>());
        QCOMPARE(box->height(), 20.0);
        QCOMPARE(skin->child("group")->width(), 20.0);
        QCOMPARE(skin->child("border")->property("radius").toReal(), 6.0);
        // The fill's radius is one less than the border's, 6 - 1 = 5, with the radius of 6 coming
        // from init().
        QCOMPARE(skin->child("fill")->property("radius").toReal(), 5.0);
        auto* label = skin->child("labelDisplay");
        QCOMPARE(label->property("text").toString(), QStringLiteral("Remember me"));
        // The label starts no further left than the right edge of the 20 wide box, and the host
        // must be wide enough to hold the label's right end.
        QVERIFY(label->x() >= 20);
        QVERIFY(box->width() >= label->x() + label->width());
        // The styles are followed live, and so is the host's text.
        styles.setValue("CheckBox", "height", 100);
        styles.setValue("CheckBox", "width", 100);
        QCOMPARE(box->height(), 100.0);
        QCOMPARE(skin->child("group")->width(), 100.0);
        box->setProperty("text", QString());
        QCOMPARE(skin->label(), QString());
        // With an empty text the label takes no room, so the host shrinks to the box's own width
        // of 100.
        QCOMPARE(box->width(), 100.0);
    }

    void checkBoxTapTogglesThroughTheSkin()
    {
        auto* box = make("CheckBox { id: box; background: CheckBoxSkin { host: box } }");
        QVERIFY(box);
        auto* skin = skinOf<qor::skin::CheckBoxSkin>(box);
        // A real click at the centre, where the skin lies, shows that the skin lets the input
        // through to the control, which does the toggling itself.
        QTest::mouseClick(m_window.get(), Qt::LeftButton, {}, centreOf(box));
        QCOMPARE(box->property("checked").toBool(), true);
        QTRY_VERIFY(skin->isSelected());
        QVERIFY(skin->child("check")->isVisible());
    }

    // ---- ButtonSkin

    void buttonStates_data()
    {
        // Each row names the picture that must show; the test derives the other one and requires
        // it to be hidden. Only "down" swaps the picture, and only "disabled" lowers the alpha, to
        // 0.6.
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<qreal>("opacity");
        QTest::newRow("up") << "up"
                            << "buttonNotSelectedPic" << 1.0;
        QTest::newRow("over") << "over"
                              << "buttonNotSelectedPic" << 1.0;
        QTest::newRow("down") << "down"
                              << "buttonSelectedPic" << 1.0;
        QTest::newRow("disabled") << "disabled"
                                  << "buttonNotSelectedPic" << 0.6;
    }

    void buttonStates()
    {
        QFETCH(QString, state);
        QFETCH(QString, picture);
        QFETCH(qreal, opacity);
        auto* button = make("Button { id: b; hoverEnabled: true; text: 'Login'; background: ButtonSkin { host: b } }");
        QVERIFY(button);
        auto* skin = skinOf<qor::skin::ButtonSkin>(button);
        QVERIFY(skin);
        const bool held = enter(button, stateNamed(state));
        QTRY_COMPARE(skin->skinState(), state);
        const QString other =
            picture == QLatin1String("buttonSelectedPic") ? "buttonNotSelectedPic" : "buttonSelectedPic";
        QVERIFY(skin->child(picture)->isVisible());
        QVERIFY(!skin->child(other)->isVisible());
        QCOMPARE(skin->layoutRoot()->opacity(), opacity);
        QCOMPARE(skin->child("labelDisplay")->property("text").toString(), QStringLiteral("Login"));
        if (held)
            QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, QPoint(590, 390));
    }

    void buttonHeightAndPicturesFollowTheirSources()
    {
        auto* button = make("Button { id: b; text: 'Save'; background: ButtonSkin { host: b } }");
        QVERIFY(button);
        auto* skin = skinOf<qor::skin::ButtonSkin>(button);
        // The control's own content item must be gone, since the skin draws the label and the text
        // would otherwise appear twice.
        QVERIFY(!QQmlProperty::read(button, "contentItem").value<QQuickItem*>());
        QCOMPARE(button->height(), 64.0);
        // The button already exists here, so the new height has to arrive through the skin's link
        // to the registry.
        styles.setValue("Button", "buttonHeight", 135);
        QCOMPARE(button->height(), 135.0);
        QCOMPARE(skin->child("buttonNotSelectedPic")->property("source").toUrl(),
                 qor::model::AssetsModel::picture("buttonBackground").url());
        QCOMPARE(skin->child("buttonSelectedPic")->property("source").toUrl(),
                 qor::model::AssetsModel::picture("buttonBackgroundSelected").url());
        // A change of the member reaches the shown button.
        const auto before = qor::model::AssetsModel::picture("buttonBackground");
        // The new picture is one the model already holds. The comparison after it reads the same
        // skin, so the new source must have reached a button that is already built.
        QVERIFY(qor::model::AssetsModel::setPicture("buttonBackground", qor::model::AssetsModel::picture("qor")));
        QCOMPARE(skin->child("buttonNotSelectedPic")->property("source").toUrl(),
                 qor::model::AssetsModel::picture("qor").url());
        // The model's pictures are static and outlive the window. cleanup() does not restore them,
        // so the test puts the old one back for those that follow.
        qor::model::AssetsModel::setPicture("buttonBackground", before);
    }

    // ---- ButtonBarSkin and its tabs

    void tabBarDressesEveryTabAndTakesTheStyledHeight()
    {
        auto* bar = make("TabBar { id: bar; width: 500; background: ButtonBarSkin { host: bar }"
                         " TabButton { text: 'ALL' } TabButton { text: 'CARS' } TabButton { text: 'BIKES' } }");
        QVERIFY(bar);
        auto* skin = skinOf<ButtonBarSkin>(bar);
        QVERIFY(skin);
        QCOMPARE(QQmlProperty::read(bar, "contentItem").value<QQuickItem*>()->objectName(),
                 QStringLiteral("dataGroup"));
        QCOMPARE(bar->height(), 60.0);
        QStringList classes;
        QList<QQuickItem*> tabs;
        for (int i = 0; i < 3; ++i) {
            QQuickItem* tab = nullptr;
            // The tab bar is reached through its meta-object by method name, so the test needs no
            // C++ header for the QML type.
            QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem*, tab), Q_ARG(int, i));
            // The snippet gives its tabs no background, so a skin found here must have been
            // installed by the bar's skin.
            auto* tabSkin = skinOf<ButtonBarButtonSkin>(tab);
            QVERIFY(tabSkin);
            classes.append(QString::fromLatin1(tabSkin->metaObject()->className()));
            QCOMPARE(tabSkin->child("labelDisplay")->property("text").toString(), tab->property("text").toString());
            QVERIFY(!QQmlProperty::read(tab, "contentItem").value<QQuickItem*>());
            tabs.append(tab);
        }
        // The skin class depends on the tab's place in the bar: three tabs give the classes
        // numbered 0, 1 and 2 in order.
        QCOMPARE(classes, QStringList({"qor::skin::ButtonBarSkinInnerClass0", "qor::skin::ButtonBarSkinInnerClass1",
                                       "qor::skin::ButtonBarSkinInnerClass2"}));
        // Each tab fills its cell: the bar's height, an equal share of its width, side by side.
        QTRY_COMPARE(tabs.at(0)->height(), 60.0);
        QCOMPARE(tabs.at(1)->width(), tabs.at(0)->width());
        // The tab's position is mapped into the bar's coordinates before comparing. The one pixel
        // of slack allows for rounding when the width does not divide evenly.
        QVERIFY(tabs.at(1)->mapToItem(bar, QPointF()).x() >= tabs.at(0)->width() - 1);
        // A tab added later is dressed too; a new bar height reaches the tabs.
        QQmlComponent tabComponent(runtime::ui::sharedEngine());
        tabComponent.setData("import QtQuick.Controls\nTabButton { text: 'VANS' }", QUrl("qrc:/tab.qml"));
        auto* added = qobject_cast<QQuickItem*>(tabComponent.create());
        QVERIFY(added);
        // The bar becomes the owner, so the added tab is destroyed with the window like the
        // others.
        added->setParent(bar);
        QMetaObject::invokeMethod(bar, "addItem", Q_ARG(QQuickItem*, added));
        // Read without polling: the new tab must already be dressed when addItem returns. Its
        // height below is polled, because layout may come later.
        QVERIFY(skinOf<ButtonBarButtonSkin>(added));
        styles.setValue("ButtonBar", "height", 140);
        QTRY_COMPARE(bar->height(), 140.0);
        QTRY_COMPARE(added->height(), 140.0);
    }

    void tabBarDisabledAtHalfAlpha()
    {
        auto* bar = make("TabBar { id: bar; background: ButtonBarSkin { host: bar } TabButton { text: 'A' } }");
        QVERIFY(bar);
        auto* skin = skinOf<ButtonBarSkin>(bar);
        QCOMPARE(skin->skinState(), QStringLiteral("normal"));
        QQuickItem* tab = nullptr;
        QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem*, tab), Q_ARG(int, 0));
        auto* tabSkin = skinOf<ButtonBarButtonSkin>(tab);
        QCOMPARE(skin->layoutRoot()->opacity(), 1.0);
        QCOMPARE(tabSkin->layoutRoot()->opacity(), 1.0);
        bar->setEnabled(false);
        QCOMPARE(skin->skinState(), QStringLiteral("disabled"));
        QCOMPARE(skin->layoutRoot()->opacity(), 0.5);
        // Disabling the bar dims the tab's skin as well as the bar's own. The pair of checks after
        // it shows that a tab's alpha goes by its bar, not by its own enabled flag.
        QCOMPARE(tabSkin->layoutRoot()->opacity(), 0.5);
        // A disabled tab of an enabled bar keeps its full alpha.
        bar->setEnabled(true);
        tab->setEnabled(false);
        // The state name carries "AndSelected" because the bar's only tab is also its current one.
        QCOMPARE(tabSkin->skinState(), QStringLiteral("disabledAndSelected"));
        QCOMPARE(tabSkin->layoutRoot()->opacity(), 1.0);
    }

    void tabStates_data() { tableOfStates(); }

    void tabStates()
    {
        QFETCH(QString, state);
        // The second tab is there to take the selection; with a single tab, the unselected rows
        // would have nothing else to make current.
        auto* bar = make("TabBar { id: bar; width: 400; background: ButtonBarSkin { host: bar }"
                         " TabButton { text: 'ALL'; hoverEnabled: true } TabButton { text: 'NEW' } }");
        QVERIFY(bar);
        QQuickItem* tab = nullptr;
        QMetaObject::invokeMethod(bar, "itemAt", Q_RETURN_ARG(QQuickItem*, tab), Q_ARG(int, 0));
        HostState host = stateNamed(state);
        // A tab is selected through its bar; the other tab holds the selection otherwise.
        bar->setProperty("currentIndex", host.checked ? 0 : 1);
        // Taken back from the tab, so that enter() writes the value the tab already has and does
        // not disturb the selection made by the bar.
        host.checked = tab->property("checked").toBool();
        QCOMPARE(host.checked, state.endsWith(QLatin1String("AndSelected")));
        auto* skin = skinOf<ButtonBarButtonSkin>(tab);
        // enter() aims at the tab's centre, so the bar must have laid the tab out before the
        // pointer is sent.
        QTRY_COMPARE(tab->width() > 0, true);
        const bool held = enter(tab, host);
        QTRY_COMPARE(skin->skinState(), state);
        // Unlike the check box, a tab is dark when pressed, whether selected or not, and when
        // selected at rest. "overAndSelected" and "disabledAndSelected" keep the blue gradient.
        const bool dark = state == QLatin1String("down") || state == QLatin1String("upAndSelected") ||
                          state == QLatin1String("downAndSelected");
        QCOMPARE(colorOf(skin, "colorGradient1").name(), dark ? QString("#202020") : QString("#5d7fa6"));
        QCOMPARE(colorOf(skin, "colorGradient2").name(), dark ? QString("#3c3c3c") : QString("#2b4d74"));
        if (held)
            QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, QPoint(590, 390));
    }

    // ---- BackButtonSkin

    void backButtonStates_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("bottom");
        QTest::addColumn<QString>("border");
        QTest::addColumn<qreal>("opacity");
        QTest::newRow("up") << "up"
                            << "#5d84b0"
                            << "#2d5a8a"
                            << "#17324f" << 1.0;
        QTest::newRow("over") << "over"
                              << "#5d84b0"
                              << "#2d5a8a"
                              << "#17324f" << 1.0;
        // Pressing turns the gradient into flat black with a lighter border. The over and disabled
        // rows repeat the colours of "up", and disabled differs from it only in its alpha of 0.6.
        QTest::newRow("down") << "down"
                              << "#000000"
                              << "#000000"
                              << "#3c3c3c" << 1.0;
        QTest::newRow("disabled") << "disabled"
                                  << "#5d84b0"
                                  << "#2d5a8a"
                                  << "#17324f" << 0.6;
    }

    void backButtonStates()
    {
        QFETCH(QString, state);
        QFETCH(QString, top);
        QFETCH(QString, bottom);
        QFETCH(QString, border);
        QFETCH(qreal, opacity);
        auto* button =
            make("Button { id: b; hoverEnabled: true; text: 'Back'; background: BackButtonSkin { host: b } }");
        QVERIFY(button);
        auto* skin = skinOf<qor::skin::BackButtonSkin>(button);
        QVERIFY(skin);
        const bool held = enter(button, stateNamed(state));
        QTRY_COMPARE(skin->skinState(), state);
        QCOMPARE(colorOf(skin, "gradTop").name(), top);
        QCOMPARE(colorOf(skin, "gradBottom").name(), bottom);
        // The border colour belongs to a grouped property of the fill, hence the dotted name.
        QCOMPARE(colorOf(skin, "fill", "border.color").name(), border);
        QCOMPARE(skin->layoutRoot()->opacity(), opacity);
        QCOMPARE(skin->child("labelDisplay")->property("text").toString(), QStringLiteral("Back"));
        if (held)
            QTest::mouseRelease(m_window.get(), Qt::LeftButton, {}, QPoint(590, 390));
    }

    // ---- ActionBarSkin

    void actionBarColours_data()
    {
        QTest::addColumn<uint>("chrome");
        QTest::addColumn<qreal>("alpha");
        QTest::addColumn<QStringList>("colours"); // ratios 0, 0, 125, 125, 255
        // Black shows the brightening alone: 255*0.6 = 153 (99), 255*0.1 = 25.5 cut to 25 (19),
        // and 255*0.4 = 102 (66). Darkening by 30 leaves 0.
        QTest::newRow("black") << 0x000000u << 1.0
                               << QStringList({"#ff999999", "#ff999999", "#ff191919", "#ff000000", "#ff666666"});
        // White cannot get brighter, so only the darkened entry differs: 255*0.7 = 178.5, cut to
        // 178 (b2).
        QTest::newRow("white") << 0xFFFFFFu << 1.0
                               << QStringList({"#ffffffff", "#ffffffff", "#ffffffff", "#ffb2b2b2", "#ffffffff"});
        // 0x33: +60 -> 51 + 204*0.6 = 173.4; +10 -> 71.4; -30 -> 35.7; +40 -> 132.6 (each cut to a whole number)
        // 0x66: 193.8, 117.3, 71.4, 163.2; 0x99: 214.2, 163.2, 107.1, 193.8
        QTest::newRow("mid, half alpha") << 0x336699u << 0.5
                                         << QStringList(
                                                {"#80adc1d6", "#80adc1d6", "#804775a3", "#8023476b", "#8084a3c1"});
    }

    void actionBarColours()
    {
        QFETCH(uint, chrome);
        QFETCH(qreal, alpha);
        QFETCH(QStringList, colours);
        // The calculation is checked on its own first, so a failure here points at the formula and
        // one further down at the reading of the styles. An alpha of 0.5 appears as 80, 127.5
        // rounded up, while the colour channels are cut.
        QCOMPARE(names(ActionBarSkin::gradientColors(chrome, alpha)), colours);
        // The skin reads them from the styles and follows their changes.
        ActionBarSkin skin;
        // The skin exists before the values are set, so the comparison also proves that it updates
        // on a change.
        styles.setValue("ActionBar", "chromeColor", chrome);
        styles.setValue("ActionBar", "backgroundAlpha", alpha);
        QCOMPARE(names(skin.colors()), colours);
    }

    void actionBarStepIsSharp_data()
    {
        // The heights put the step on different rows: 255 gives 125 exactly, 64 gives 31.4 and so
        // row 31, 90 gives 44.1 and so row 44.
        QTest::addColumn<uint>("chrome");
        QTest::addColumn<int>("height");
        QTest::newRow("black, 255 high") << 0x000000u << 255;
        QTest::newRow("mid, 64 high") << 0x336699u << 64;
        QTest::newRow("white, 90 high") << 0xFFFFFFu << 90;
    }

    void actionBarStepIsSharp()
    {
        QFETCH(uint, chrome);
        QFETCH(int, height);
        styles.setValue("ActionBar", "chromeColor", chrome);
        styles.setValue("ActionBar", "backgroundAlpha", 1.0);
        // Magenta is far from the colours of the tested gradients, so a spot the skin leaves
        // uncovered stands out in the image.
        m_window->setColor(Qt::magenta);
        // The content item passed as parent owns the skin, so it goes with the window in
        // cleanup().
        auto* skin = new ActionBarSkin(m_window->contentItem());
        skin->setSize(QSizeF(300, height));
        // This skin has no host control, so the test asks for the layout itself and requires it to
        // exist before the window is grabbed.
        QVERIFY(skin->ensureLayout());
        const QImage image = m_window->grabWindow();
        const int step = qRound(height * 125.0 / 255.0);
        // Keeps the division for the tolerance from hitting zero if a very small height rounds the
        // step down to row 0.
        const int rowsPerRun = qMax(1, step);
        const auto near = [](QRgb actual, QColor expected, int tolerance) {
            return qAbs(qRed(actual) - expected.red()) <= tolerance &&
                   qAbs(qGreen(actual) - expected.green()) <= tolerance &&
                   qAbs(qBlue(actual) - expected.blue()) <= tolerance;
        };
        // A row's change along a run, plus rounding.
        const int tolerance = 255 / rowsPerRun + 2;
        const QRgb top = image.pixel(150, 0);
        // The last row above the step and the first row below it are neighbours, so a blended edge
        // between the two colours would fail at least one of the checks.
        const QRgb above = image.pixel(150, step - 1);
        const QRgb below = image.pixel(150, step);
        const QRgb bottom = image.pixel(150, height - 1);
        const QString seen =
            QStringLiteral("top %1, above %2, below %3, bottom %4")
                .arg(QColor(top).name(), QColor(above).name(), QColor(below).name(), QColor(bottom).name());
        QVERIFY2(near(top, skin->topColor(), tolerance), qPrintable(seen));
        QVERIFY2(near(above, skin->aboveStepColor(), tolerance), qPrintable(seen));
        // Held to 2 instead of the wider tolerance, because this row lies right at the start of
        // the lower run, where the colour has hardly begun to change.
        QVERIFY2(near(below, skin->belowStepColor(), 2), qPrintable(seen));
        QVERIFY2(near(bottom, skin->bottomColor(), tolerance), qPrintable(seen));
        // Nothing of the window shows through.
        QVERIFY2(!near(image.pixel(150, height / 2), Qt::magenta, 10), qPrintable(seen));
    }
};

// Supplies main() with the application object that windows need, then runs the private slots. The
// moc include has to follow because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestSkins)
#include "tst_skins.moc"
