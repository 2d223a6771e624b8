#pragma once

// A full-width choice button. Its label first reads as a prompt (in italics, base font size - 1); a tap opens the
// bottom menu with one row per OTHER item of `dataProvider` (the selected one is left out), under the button's
// current label as title. The tapped item becomes `selectedItem`, the label shows its `labelField` (default
// "name") upright at base font size + 3, the menu closes and the update handler runs.
//
//   DropDownButton {                               // in a layout (import com.velmora.components)
//       objectName: "vehicle"
//       label: "Select a vehicle"                  // the prompt
//       dataProvider: view.rentalCars              // a ListPtr (or a plain list) of records or plain objects
//       onUpdateSelectedItem: root.view.updateSelectedItemHandler()
//   }
//
//   auto* vehicle = childAs<velmora::components::DropDownButton>("vehicle");   // from the screen's C++
//   vehicle->setUpdateSelectedItemHandler(this, &RentACar::updateSelectedItemHandler);
//   vehicle->setSelectedItem(bean->vehicle());     // a preset: no menu, no handler
//   vehicle->selectedItem();                       // null until a pick
//
// Items are records (ObjectPtr: compared by identity), GenericObjects, plain maps, texts or numbers (by value).
// In a RowLayout/ColumnLayout the button asks for the full width through Layout.fillWidth.

#include "framework/components/ApplicationMenu.h"
#include "runtime/collections/ObservableList.h"
#include "runtime/core/GuardedCallback.h"
#include "runtime/ui/LayoutItem.h"

#include <QPointer>
#include <QVariant>

#include <functional>
#include <QtQml/qqmlregistration.h>

namespace velmora::events {
class ButtonClickedEvent;
}

namespace velmora::components {

class DropDownButton : public runtime::ui::LayoutItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant dataProvider READ dataProviderValue WRITE setDataProviderValue NOTIFY dataProviderChanged)
    Q_PROPERTY(QString labelField READ labelField WRITE setLabelField NOTIFY labelFieldChanged)
    Q_PROPERTY(QVariant selectedItem READ selectedItem WRITE setSelectedItem NOTIFY selectedItemChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(int fontSize READ fontSize NOTIFY lookChanged)
    Q_PROPERTY(bool italic READ italic NOTIFY lookChanged)

public:
    using Handler = std::function<void()>;
    static constexpr int kPromptFontDecrement = 1;
    static constexpr int kChosenFontIncrement = 3;

    explicit DropDownButton(QQuickItem* parent = nullptr);
    ~DropDownButton() override;

    runtime::collections::ListPtr dataProvider() const { return m_dataProvider; }
    void setDataProvider(const runtime::collections::ListPtr& list);
    // A ListPtr, or a plain list (wrapped in a new list); anything else clears it.
    QVariant dataProviderValue() const;
    void setDataProviderValue(const QVariant& value);

    QString labelField() const { return m_labelField; }
    void setLabelField(const QString& field);

    QVariant selectedItem() const { return m_selectedItem; }
    // As a pick, without the menu and without the update handler. The same item again changes nothing; null is
    // stored without changing the label or the look.
    void setSelectedItem(const QVariant& item);

    QString label() const { return m_label; }
    // A new prompt: the selection and the look stay.
    void setLabel(const QString& label);
    int fontSize() const { return m_fontSize; }
    bool italic() const { return m_italic; }

    // Called without arguments after the user picked an item; dropped when `context` is destroyed.
    void setUpdateSelectedItemHandler(const QObject* context, Handler handler);
    template <class Receiver> void setUpdateSelectedItemHandler(Receiver* receiver, void (Receiver::*method)())
    {
        setUpdateSelectedItemHandler(receiver, [receiver, method] { (receiver->*method)(); });
    }
    void clearUpdateSelectedItemHandler();
    bool hasUpdateSelectedItemHandler() const { return m_handler.isAlive(); }

    // The list of rows and the menu content made at the last tap (null once the menu has gone).
    QQuickItem* dataGroup() const { return m_dataGroup; }
    ApplicationMenu* menu() const { return m_menu; }

    // Records by identity, texts and numbers by value; null equals null.
    static bool isSameItem(const QVariant& a, const QVariant& b);

    // The tap: makes the menu content and shows it (nothing opens while another bottom menu is open).
    Q_INVOKABLE void button_clickHandler();
    // A row of the menu was tapped.
    void dataGroup_buttonClickedHandler(velmora::events::ButtonClickedEvent& event);

signals:
    void dataProviderChanged();
    void labelFieldChanged();
    void selectedItemChanged(const QVariant& oldValue, const QVariant& newValue);
    void labelChanged();
    void lookChanged();
    // After a pick, right after the update handler (for layouts: onUpdateSelectedItem: view.handler()).
    void updateSelectedItem();

protected:
    QUrl layoutUrl() const override
    {
        return runtime::ui::moduleLayoutUrl("com.velmora.components", "DropDownButton.ui.qml");
    }
    void layoutReady() override;
    void componentComplete() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    ApplicationMenu* makeMenu();
    void stretchToParent();

    runtime::collections::ListPtr m_dataProvider;
    QString m_labelField = QStringLiteral("name");
    QVariant m_selectedItem;
    QString m_label;
    int m_fontSize = 0;
    bool m_italic = true;
    runtime::core::GuardedCallback<> m_handler; // bound to its context, else to the button
    QPointer<QQuickItem> m_dataGroup;
    QPointer<ApplicationMenu> m_menu;
    QMetaObject::Connection m_parentWidthConnection;

    Q_DISABLE_COPY(DropDownButton)
};

} // namespace velmora::components
