import QtQuick
import QtQuick.Controls
import runtime.ui
import qor.skin

// The picture button: the label over the not-pressed picture, or over the pressed one in "down"; the disabled
// look is the whole skin at alpha 0.6.
Item {
    id: root
    required property ButtonSkin view
    opacity: root.view.skinState === "disabled" ? 0.6 : 1
    layer.enabled: opacity < 1
    implicitWidth: labelDisplay.implicitWidth + 32
    implicitHeight: Styles.of("Button").buttonHeight

    BorderImage {
        objectName: "buttonNotSelectedPic"
        anchors.fill: parent
        visible: root.view.skinState !== "down"
        source: root.view.notSelectedPicture
        border { left: 12; right: 12; top: 12; bottom: 12 }
    }

    BorderImage {
        objectName: "buttonSelectedPic"
        anchors.fill: parent
        visible: root.view.skinState === "down"
        source: root.view.selectedPicture
        border { left: 12; right: 12; top: 12; bottom: 12 }
    }

    Label {
        id: labelDisplay
        objectName: "labelDisplay"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 16)
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
        text: root.view.label
        color: "white"
        font.pixelSize: Styles.global.fontSize
    }
}
