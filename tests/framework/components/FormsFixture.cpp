/*
 * Supplies form tests with screens, a menu and list rows that take their layout by name, and with
 * helpers that act like a user. An on-screen keyboard is imitated by showing it and shrinking the
 * window. For the skin to react, followKeyboardLikeMain() must be called before openKeyboard().
 * tapInto() focuses a field's inner editor, typeText() then sends keys to the window, and
 * inSight() tells whether an item is still fully visible.
 */
#include "FormsFixture.h"

#include "framework/components/VLTextArea.h"
#include "framework/components/VLTextInput.h"
#include "framework/skins/ApplicationSkin.h"
#include "runtime/amf/Value.h"
#include "runtime/collections/ObservableList.h"

#include <QTest>

namespace formstest {

// "FieldRow" becomes "layouts/FieldRow.ui.qml" within the test module.
QUrl layoutUrl(const QString& name)
{
    return runtime::ui::moduleLayoutUrl(QStringLiteral("tests.framework.forms"),
                                        QStringLiteral("layouts/%1.ui.qml").arg(name));
}

LayoutScreen::LayoutScreen(QQuickItem* parent)
    : AbstractView(parent)
{
    QVariantList vehicles;
    for (const char* name : {"Compact 1.4", "Family 2.0", "Pick-up 3.0"}) {
        auto record = QSharedPointer<runtime::amf::GenericObject>::create(QStringLiteral("RentalCarBean"));
        record->set(QStringLiteral("name"), QString::fromLatin1(name));
        vehicles.append(runtime::amf::wrap(record.staticCast<QObject>()));
    }
    m_vehicles = runtime::amf::wrap(runtime::collections::ObservableList::create(vehicles));
}

LayoutScreen::~LayoutScreen() = default;

runtime::ui::ViewClass LayoutScreen::named(const QString& layout)
{
    // The name is captured by value because the factory can run after the caller's string is gone.
    // Each layout gets its own class name, such as "LayoutScreen_" plus the layout.
    return runtime::ui::ViewClass(QStringLiteral("LayoutScreen_") + layout, [layout] {
        auto* screen = new LayoutScreen;
        screen->m_layout = layout;
        return screen;
    });
}

LayoutMenu::LayoutMenu(const QString& layout, QQuickItem* parent)
    : ApplicationMenu(parent)
    , m_layout(layout)
{
}

LayoutMenu::~LayoutMenu() = default;

LayoutRow::LayoutRow(const QString& layout, QQuickItem* parent)
    : LayoutItem(parent)
    , m_layout(layout)
{
}

LayoutRow::~LayoutRow() = default;

// Ten rows of height 100 make 1000 pixels of content. The renderer ignores its item, so all rows
// share one layout.
FieldListScreen::FieldListScreen(QQuickItem* parent)
    : ListView(parent)
{
    QVariantList items;
    for (int i = 0; i < 10; ++i)
        items.append(QVariantMap{{QStringLiteral("name"), QStringLiteral("Row %1").arg(i)}});
    setDataProvider(runtime::collections::ObservableList::create(items));
    setItemRenderer([](const QVariant&, QQuickItem* cell) {
        auto* row = new LayoutRow(QStringLiteral("FieldRow"), cell);
        row->ensureLayout();
        row->setSize(QSizeF(cell->width(), 100));
        return row;
    });
}

FieldListScreen::~FieldListScreen() = default;

void followKeyboardLikeMain(qor::testsupport::ScreenHarness& harness)
{
    auto* skin = harness.skin();
    // The skin is the context object, so the connection ends with it and the captured pointer
    // cannot dangle. Each further call adds another connection.
    QObject::connect(harness.keyboard(), &runtime::device::SoftKeyboard::visibleChanged, skin, [skin](bool visible) {
        if (visible)
            skin->setKeyboardOpen(true);
        else
            skin->HidekeyboardTextInput();
    });
}

// With a height of 800 and a keyboard of 300, the window ends up 500 high.
void openKeyboard(qor::testsupport::ScreenHarness& harness, int keyboardHeight)
{
    harness.keyboard()->setVisible(true);
    QQuickWindow* window = harness.window();
    window->resize(window->width(), window->height() - keyboardHeight);
    harness.settle();
}

// Only hides the keyboard; the window keeps its reduced height.
void closeKeyboard(qor::testsupport::ScreenHarness& harness)
{
    harness.keyboard()->setVisible(false);
}

// True only for an item that lies wholly inside both window and viewport. In a window 500 high, an
// item from 480 to 520 is not in sight.
bool inSight(const QQuickItem* item, const QQuickItem* viewport)
{
    if (!item || !item->window())
        return false;
    const QRectF rect = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    QRectF visible(QPointF(0, 0), QSizeF(item->window()->size()));
    if (viewport)
        visible &= viewport->mapRectToScene(QRectF(0, 0, viewport->width(), viewport->height()));
    return visible.contains(rect);
}

// Items of other types, and null, come back unchanged.
QQuickItem* editorOf(QQuickItem* field)
{
    if (auto* input = qobject_cast<velmora::components::VLTextInput*>(field))
        return input->textField();
    if (auto* area = qobject_cast<velmora::components::VLTextArea*>(field))
        return area->textArea();
    return field;
}

// Limited to Latin-1 characters; the target must already have focus.
void typeText(QQuickWindow* window, const QString& text)
{
    for (const QChar ch : text)
        QTest::keyClick(window, ch.toLatin1());
}

// Returns false without clicking if the editor's centre lies outside the window, otherwise whether
// the click gave it focus.
bool tapInto(qor::testsupport::ScreenHarness& harness, QQuickItem* field)
{
    QQuickItem* editor = editorOf(field);
    if (!editor)
        return false;
    harness.settle();
    const QPointF centre = editor->mapToScene(QPointF(editor->width() / 2, editor->height() / 2));
    if (!QRectF(QPointF(0, 0), QSizeF(harness.window()->size())).contains(centre))
        return false;
    QTest::mouseClick(harness.window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return editor->hasActiveFocus();
}

} // namespace formstest
