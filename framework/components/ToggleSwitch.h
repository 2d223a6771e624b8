#pragma once

// A sliding yes-or-no switch (a check box drawn by ToggleSwitchSkin): a strip with the two labels and a thumb
// between them, moved by a tap or by dragging.
//
//   auto* toggle = new ToggleSwitch(rowHolder);
//   toggle->setSelectedLabel(tr("KM"));            // "Yes" and "No" by default
//   toggle->refresh(storedValue);                    // sets `selected`, slides, notifies nobody
//   connect(toggle, &ToggleSwitch::change, this, &Maintenance::unit_changeHandler);
//
// `change` is the check box's change notification: sent after a press on the switch ends in a change of
// `selected`. `selectedChanged` follows every change, whoever makes it.

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

namespace velmora::skins {
class ToggleSwitchSkin;
}

namespace velmora::components {

class ToggleSwitch : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool selected READ isSelected WRITE setSelected NOTIFY selectedChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    Q_PROPERTY(QString selectedLabel READ selectedLabel WRITE setSelectedLabel NOTIFY selectedLabelChanged)
    Q_PROPERTY(QString deselectedLabel READ deselectedLabel WRITE setDeselectedLabel NOTIFY deselectedLabelChanged)
public:
    explicit ToggleSwitch(QQuickItem* parent = nullptr);
    ~ToggleSwitch() override;

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    // Sets `selected` (the strip slides to that side); sends no change notification.
    Q_INVOKABLE void refresh(bool selected);

    // The check box's own label, beside the switch.
    QString label() const { return m_label; }
    void setLabel(const QString& label);
    QString selectedLabel() const { return m_selectedLabel; }
    void setSelectedLabel(const QString& label);
    QString deselectedLabel() const { return m_deselectedLabel; }
    void setDeselectedLabel(const QString& label);

    velmora::skins::ToggleSwitchSkin* skin() const { return m_skin; }

    // The skin's side: a press ended with this value; notifies when it changed the switch.
    void commitFromSkin(bool selected);

signals:
    void change();
    void selectedChanged();
    void labelChanged();
    void selectedLabelChanged();
    void deselectedLabelChanged();

private:
    Q_DISABLE_COPY(ToggleSwitch)

    bool m_selected = false;
    QString m_label;
    QString m_selectedLabel = QStringLiteral("Yes");
    QString m_deselectedLabel = QStringLiteral("No");
    velmora::skins::ToggleSwitchSkin* m_skin = nullptr;
};

} // namespace velmora::components
