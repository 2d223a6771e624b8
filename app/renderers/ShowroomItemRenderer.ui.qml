import QtQuick
import QtQuick.Controls
import qor.renderers
import runtime.ui

// One catalogue row: the picture (or brand logo) on the left, the name and price, the brand links, the arrow.
Item {
    id: root
    required property ShowroomItemRenderer view
    objectName: "rowRoot"
    clip: true

    Rectangle {
        objectName: "rowBackground"
        anchors.fill: parent
        anchors.topMargin: 3
        anchors.bottomMargin: 3
        radius: 8
        color: "#1fffffff"
        border.color: "#26ffffff"
        border.width: 1
    }

    // The LazyImage `lazyImageClass` is made inside this holder.
    Item {
        objectName: "lazyImageHolder"
        x: root.view.pictureLeft
        anchors.verticalCenter: parent.verticalCenter
        width: root.view.pictureMaxWidth
        height: root.view.pictureMaxHeight > 0 ? Math.min(root.view.pictureMaxHeight, root.height - 12) : root.height - 12
    }

    Column {
        objectName: "textColumn"
        x: root.view.nameLeft
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, root.width - root.view.nameLeft - root.view.nameRightInset)
        spacing: 4

        Label {
            objectName: "itemName"
            visible: root.view.nameShown
            width: parent.width
            text: root.view.nameText
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: root.view.nameFontSize > 0 ? root.view.nameFontSize : 24
            font.bold: root.view.nameBold
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Label {
            objectName: "itemPrice"
            visible: root.view.priceShown
            width: parent.width
            text: root.view.priceText
            textFormat: Text.PlainText
            color: "#ffd27f"
            font.pixelSize: root.view.nameFontSize > 0 ? root.view.nameFontSize : 24
            elide: Text.ElideRight
        }
    }

    Image {
        id: facebookPicture
        objectName: "facebook"
        visible: root.view.facebookShown
        source: root.view.facebookSource
        anchors.right: parent.right
        anchors.rightMargin: root.view.linkRightInset
        anchors.verticalCenter: parent.verticalCenter

        MouseArea {
            objectName: "facebookArea"
            anchors.fill: parent
            anchors.margins: -6
            onClicked: root.view.facebook_clickHandler()
        }
    }

    Image {
        objectName: "twitter"
        visible: root.view.twitterShown
        source: root.view.twitterSource
        anchors.right: parent.right
        anchors.rightMargin: root.view.linkRightInset + (root.view.facebookShown ? facebookPicture.width + 16 : 0)
        anchors.verticalCenter: parent.verticalCenter

        MouseArea {
            objectName: "twitterArea"
            anchors.fill: parent
            anchors.margins: -6
            onClicked: root.view.twitter_clickHandler()
        }
    }

    Label {
        objectName: "zqd"
        visible: root.view.zqdShown
        anchors.right: parent.right
        anchors.rightMargin: root.view.linkRightInset
        anchors.verticalCenter: parent.verticalCenter
        text: "Brand Support"
        color: "white"
        font.pixelSize: Math.max(12, Styles.global.fontSize - 6)
        font.underline: true

        MouseArea {
            objectName: "zqdArea"
            anchors.fill: parent
            anchors.margins: -8
            onClicked: root.view.zqd_clickHandler()
        }
    }

    Image {
        objectName: "arrow"
        cache: false
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.verticalCenter: parent.verticalCenter
    }
}
