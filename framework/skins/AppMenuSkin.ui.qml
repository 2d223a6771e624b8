import QtQuick
import com.velmora.skins

// The bottom menu's container: the dimmed background, the title bar and the content group, placed and coloured by
// AppMenuSkin's properties.
Item {
    id: root
    required property AppMenuSkin view
    objectName: "appMenuSkin"
    state: root.view.currentState
    states: [
        State { name: "normal" },
        State { name: "disabled"; PropertyChanges { target: root; opacity: 0.5 } }
    ]

    Rectangle {
        id: background
        objectName: "background"
        anchors.fill: parent
        visible: root.view.backgroundVisible
        color: "transparent"

        Rectangle {
            objectName: "bgFill"
            anchors.fill: parent
            color: root.view.backgroundFill
        }
        MouseArea {
            objectName: "backgroundArea"
            anchors.fill: parent
            onClicked: root.view.background_clickHandler()
        }
    }

    Rectangle {
        objectName: "title"
        x: 0
        y: root.view.titleY
        width: parent.width
        height: root.view.titleHeight
        gradient: Gradient {
            GradientStop { objectName: "topFil"; position: 0.0; color: root.view.topFill }
            GradientStop { objectName: "bottomFil"; position: 1.0; color: root.view.bottomFill }
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 1
            color: "#1a000000"
        }
        Text {
            objectName: "menuTitle"
            anchors.fill: parent
            text: root.view.menuTitle
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            color: "#ffffff"
            font.pixelSize: root.view.titleFontSize
            font.bold: true
        }
        MouseArea {
            objectName: "titleArea"
            anchors.fill: parent
            onClicked: root.view.title_clickHandler()
        }
    }

    // The content's panel reaches the bottom edge; a tap on it does not close the menu.
    Rectangle {
        objectName: "contentPanel"
        x: 0
        width: parent.width
        y: contentGroup.y
        height: parent.height - contentGroup.y
        color: "#f4f5f7"
        MouseArea {
            anchors.fill: parent
        }
    }

    Item {
        id: contentGroup
        objectName: "contentGroup"
        x: 0
        y: root.view.contentY
        width: parent.width
        height: root.view.contentHeight
        clip: true
    }
}
