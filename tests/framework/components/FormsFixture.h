#pragma once

// Screens, menu contents and list rows made from the layouts under tests/framework/components/layouts, and what the
// app's main class does with the soft keyboard, for the form-control tests.

#include "tests/support/ScreenHarness.h"
#include "tests/support/TestFonts.h"

#include "framework/components/ApplicationMenu.h"
#include "framework/views/AbstractMainView.h"
#include "framework/views/AbstractView.h"
#include "framework/views/ListView.h"
#include "runtime/ui/LayoutItem.h"
#include "runtime/ui/ViewClass.h"

#include <QtQml/qqmlregistration.h>

namespace formstest {

QUrl layoutUrl(const QString& name);

// The first screen of the test application: a placeholder, so that nothing of the app's home screen runs.
inline const runtime::ui::ViewClass kStartScreen = runtime::ui::ViewClass::named(QStringLiteral("FormsTestStart"));

// A screen whose layout is layouts/<name>.ui.qml.
class LayoutScreen : public velmora::views::AbstractView {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Screens are made by the navigator.")
    Q_PROPERTY(QVariant vehicles READ vehicles NOTIFY vehiclesChanged)
public:
    explicit LayoutScreen(QQuickItem* parent = nullptr);
    ~LayoutScreen() override;
    static runtime::ui::ViewClass named(const QString& layout);
    int updates() const { return m_updates; }
    Q_INVOKABLE void updateSelectedItemHandler() { ++m_updates; }
    // Three vehicle records (GenericObjects with a "name"), for layouts that bind a drop-down to them.
    QVariant vehicles() const { return m_vehicles; }

signals:
    void vehiclesChanged();

protected:
    QUrl layoutUrl() const override { return formstest::layoutUrl(m_layout); }

private:
    QString m_layout;
    int m_updates = 0;
    QVariant m_vehicles;
};

// A bottom-menu content with a layout of its own.
class LayoutMenu : public velmora::components::ApplicationMenu {
    Q_OBJECT
public:
    explicit LayoutMenu(const QString& layout, QQuickItem* parent = nullptr);
    ~LayoutMenu() override;

protected:
    QUrl layoutUrl() const override { return formstest::layoutUrl(m_layout); }

private:
    QString m_layout;
};

// A list row with a layout of its own.
class LayoutRow : public runtime::ui::LayoutItem {
    Q_OBJECT
public:
    explicit LayoutRow(const QString& layout, QQuickItem* parent = nullptr);
    ~LayoutRow() override;

protected:
    QUrl layoutUrl() const override { return formstest::layoutUrl(m_layout); }

private:
    QString m_layout;
};

// A list screen of ten items whose rows are LayoutRows of layouts/FieldRow.ui.qml.
class FieldListScreen : public velmora::views::ListView {
    Q_OBJECT
public:
    explicit FieldListScreen(QQuickItem* parent = nullptr);
    ~FieldListScreen() override;
};

// What the app's main class does: the soft-keyboard flag is set when the keyboard opens, and the skin's
// HidekeyboardTextInput runs when it closes. Connected before any field listens, as in the app.
void followKeyboardLikeMain(qor::testsupport::ScreenHarness& harness);

// The keyboard comes up and the window shrinks to the space above it, as the app's stage does; and back.
void openKeyboard(qor::testsupport::ScreenHarness& harness, int keyboardHeight = 350);
void closeKeyboard(qor::testsupport::ScreenHarness& harness);

// Whether `item` lies wholly inside the visible part of `viewport` and of the window.
bool inSight(const QQuickItem* item, const QQuickItem* viewport);

// A mouse click on the centre of the field's text control; false when it is not on the window.
bool tapInto(qor::testsupport::ScreenHarness& harness, QQuickItem* field);

// Types `text` into the window's focused item, one key at a time.
void typeText(QQuickWindow* window, const QString& text);

// The text control inside a VLTextInput or VLTextArea.
QQuickItem* editorOf(QQuickItem* field);

} // namespace formstest
