import QtQuick
import QtQuick.Controls

// One catalogue row: the picture (or brand logo) on the left, the name and price, the brand links, the arrow.
Item {
    id: row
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
        x: view.pictureLeft
        anchors.verticalCenter: parent.verticalCenter
        width: view.pictureMaxWidth
        height: view.pictureMaxHeight > 0 ? Math.min(view.pictureMaxHeight, row.height - 12) : row.height - 12
    }

    Column {
        objectName: "textColumn"
        x: view.nameLeft
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, row.width - view.nameLeft - view.nameRightInset)
        spacing: 4

        Label {
            objectName: "itemName"
            visible: view.nameShown
            width: parent.width
            text: view.nameText
            textFormat: Text.PlainText
            color: "white"
            font.pixelSize: view.nameFontSize > 0 ? view.nameFontSize : 24
            font.bold: view.nameBold
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
        }

        Label {
            objectName: "itemPrice"
            visible: view.priceShown
            width: parent.width
            text: view.priceText
            textFormat: Text.PlainText
            color: "#ffd27f"
            font.pixelSize: view.nameFontSize > 0 ? view.nameFontSize : 24
            elide: Text.ElideRight
        }
    }

    Image {
        id: facebookPicture
        objectName: "facebook"
        visible: view.facebookShown
        source: view.facebookSource
        anchors.right: parent.right
        anchors.rightMargin: view.linkRightInset
        anchors.verticalCenter: parent.verticalCenter

        MouseArea {
            objectName: "facebookArea"
            anchors.fill: parent
            anchors.margins: -6
            onClicked: view.facebook_clickHandler()
        }
    }

    Image {
        objectName: "twitter"
        visible: view.twitterShown
        source: view.twitterSource
        anchors.right: parent.right
        anchors.rightMargin: view.linkRightInset + (view.facebookShown ? facebookPicture.width + 16 : 0)
        anchors.verticalCenter: parent.verticalCenter

        MouseArea {
            objectName: "twitterArea"
            anchors.fill: parent
            anchors.margins: -6
            onClicked: view.twitter_clickHandler()
        }
    }

    Label {
        objectName: "zqd"
        visible: view.zqdShown
        anchors.right: parent.right
        anchors.rightMargin: view.linkRightInset
        anchors.verticalCenter: parent.verticalCenter
        text: "Brand Support"
        color: "white"
        font.pixelSize: Math.max(12, (style.fontSize || 24) - 6)
        font.underline: true

        MouseArea {
            objectName: "zqdArea"
            anchors.fill: parent
            anchors.margins: -8
            onClicked: view.zqd_clickHandler()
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
