import QtQuick
import QtQuick.Controls
import qor.views
import runtime.ui

// The picture on the left; the name, the date and the description beside it; the arrow on the right.
Item {
    id: root
    required property NewsInnerClass0 view

    MouseArea {
        objectName: "rowArea"
        anchors.fill: parent
        onClicked: root.view.row_clickHandler()
    }

    Item {
        id: imageHolder
        objectName: "imageHolder"
        x: root.view.pictureLeft
        y: 8
        width: root.view.textLeft - root.view.pictureLeft - 10
        height: root.height - 16
    }

    Label {
        objectName: "nameLabel"
        x: root.view.textLeft
        y: 8
        width: root.width - root.view.textLeft - root.view.textRight
        text: root.view.name
        color: "white"
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: Styles.global.fontSize
        font.bold: true
    }

    Label {
        objectName: "dateLabel"
        x: root.view.textLeft
        y: root.view.dateTop
        width: root.width - root.view.textLeft - root.view.textRight
        text: root.view.dateText
        color: "#f0c040"
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: root.view.descriptionFontSize
    }

    Label {
        objectName: "descriptionLabel"
        x: root.view.textLeft
        y: root.view.descriptionTop
        width: root.width - root.view.textLeft - root.view.textRight
        height: root.height - root.view.descriptionTop - 6
        text: root.view.description
        color: "#d0d8e0"
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
        textFormat: Text.PlainText
        font.pixelSize: root.view.descriptionFontSize
    }

    Image {
        objectName: "arrow"
        anchors.right: parent.right
        anchors.rightMargin: 6
        anchors.verticalCenter: parent.verticalCenter
        source: root.view.arrowSource
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 1
        color: "#3a4350"
    }
}
