import QtQuick
import qor.skin

// Behind the tab bar's tabs: the bar's styled height; nothing drawn of its own. The disabled bar is at alpha 0.5
// (its tabs take the same alpha from the skin).
Item {
    id: root
    required property ButtonBarSkin view
    opacity: root.view.skinState === "disabled" ? 0.5 : 1
    implicitHeight: root.view.barHeight
}
