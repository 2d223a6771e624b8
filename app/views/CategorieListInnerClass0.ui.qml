import QtQuick
import QtQuick.Controls
import qor.views

// A category tile: the picture `itemIcon` over the name `itemName`, in the group `vGroup` that takes the touches.
Item {
    id: root
    required property CategorieListInnerClass0 view
    objectName: "tileRoot"
    implicitWidth: vGroup.implicitWidth
    implicitHeight: vGroup.implicitHeight

    Item {
        id: vGroup
        objectName: "vGroup"
        enabled: root.view.groupEnabled
        opacity: enabled ? 1.0 : 0.35
        implicitWidth: Math.max(itemIcon.width, itemName.implicitWidth) + 16
        implicitHeight: column.implicitHeight + 16
        width: root.width
        height: root.height

        Rectangle {
            objectName: "tileBackground"
            anchors.fill: parent
            radius: 14
            color: touchArea.pressed ? "#40ffffff" : "#24ffffff"
            border.color: "#33ffffff"
            border.width: 1
        }

        Column {
            id: column
            anchors.centerIn: parent
            spacing: 6

            Image {
                id: itemIcon
                objectName: "itemIcon"
                width: root.view.iconSize.width
                height: root.view.iconSize.height
                anchors.horizontalCenter: parent.horizontalCenter
                cache: false
                smooth: true
                fillMode: Image.PreserveAspectFit
                onStatusChanged: root.view.itemIcon_statusHandler(status)
            }

            Label {
                id: itemName
                objectName: "itemName"
                anchors.horizontalCenter: parent.horizontalCenter
                text: root.view.name
                textFormat: Text.PlainText
                color: "white"
                font.pixelSize: root.view.nameFontSize > 0 ? root.view.nameFontSize : 27
                font.bold: true
            }
        }

        MouseArea {
            id: touchArea
            objectName: "vGroupArea"
            anchors.fill: parent
            onPressed: root.view.vGroup_mouseDownHandler()
            onExited: root.view.vGroup_mouseOutHandler()
            onCanceled: root.view.vGroup_mouseOutHandler()
            onClicked: root.view.vGroup_mouseUpHandler()
        }
    }
}
