import QtQuick
import QtQuick.Controls
import qor.views
import runtime.ui

// One video: the picture on the left, the name with the arrow after it, the Twitter and Facebook icons on the right.
Item {
    id: root
    required property VideosInnerClass0 view
    objectName: "videoRowRoot"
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

    MouseArea {
        objectName: "rowArea"
        anchors.fill: parent
        onClicked: root.view.row_clickHandler()
    }

    Image {
        id: itemIcon
        objectName: "itemIcon"
        x: 8
        anchors.verticalCenter: parent.verticalCenter
        width: root.view.pictureMaxWidth
        height: root.height - 16
        cache: false
        smooth: true
        fillMode: Image.PreserveAspectFit
    }

    Label {
        id: itemName
        objectName: "itemName"
        anchors.left: itemIcon.right
        anchors.leftMargin: root.view.nameGap
        anchors.verticalCenter: parent.verticalCenter
        width: Math.max(0, twitter.x - x - arrow.width - 2 * root.view.nameGap)
        text: root.view.name
        textFormat: Text.PlainText
        color: "white"
        font.pixelSize: Styles.global.fontSize
        font.bold: true
        wrapMode: Text.WordWrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }

    Image {
        id: arrow
        objectName: "arrow"
        anchors.left: itemName.right
        anchors.leftMargin: root.view.nameGap
        anchors.verticalCenter: parent.verticalCenter
        cache: false
    }

    Item {
        id: twitter
        objectName: "twitter"
        anchors.right: facebook.left
        anchors.rightMargin: root.view.iconSpacing
        anchors.verticalCenter: parent.verticalCenter
        width: twitterIcon.implicitWidth
        height: twitterIcon.implicitHeight

        Image {
            id: twitterIcon
            objectName: "twitterIcon"
            anchors.fill: parent
            cache: false
        }

        MouseArea {
            objectName: "twitterArea"
            anchors.fill: parent
            onClicked: root.view.twitter_clickHandler()
        }
    }

    Item {
        id: facebook
        objectName: "facebook"
        anchors.right: parent.right
        anchors.rightMargin: root.view.facebookRightMargin
        anchors.verticalCenter: parent.verticalCenter
        width: facebookIcon.implicitWidth
        height: facebookIcon.implicitHeight

        Image {
            id: facebookIcon
            objectName: "facebookIcon"
            anchors.fill: parent
            cache: false
        }

        MouseArea {
            objectName: "facebookArea"
            anchors.fill: parent
            onClicked: root.view.facebook_clickHandler()
        }
    }
}
