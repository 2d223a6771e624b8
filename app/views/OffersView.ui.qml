pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import qor.skin
import qor.views
import runtime.ui

// The offers, or the text that there are none, above the new-offer button.
Item {
    id: root
    required property OffersView view
    objectName: "offersRoot"

    Item {
        id: mainGroup
        objectName: "mainGroup"
        anchors.fill: parent
        visible: root.view.contentShown

        ListView {
            id: listOffer
            objectName: "listOffer"
            anchors.top: parent.top
            anchors.topMargin: 8
            width: parent.width
            height: root.view.hasOffers ? Math.min(contentHeight, separator.y - y - 8) : 0
            visible: root.view.hasOffers
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            model: root.view.offersModel

            delegate: Item {
                id: cell
                required property int index
                required property var item
                property Item row: root.view.makeRow(cell, index, item)
                objectName: "cell" + index
                width: ListView.view ? ListView.view.width : 0
                height: row ? row.height : 0
            }
        }

        Label {
            id: offerLabel
            objectName: "offerLabel"
            anchors.top: parent.top
            anchors.topMargin: 24
            width: parent.width
            visible: !root.view.hasOffers
            text: "You have no saved offers yet."
            color: "white"
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Styles.global.fontSize
        }

        Rectangle {
            id: separator
            objectName: "separator"
            anchors.bottom: newOfferButton.top
            anchors.bottomMargin: 16
            width: parent.width
            height: 1
            color: "#40ffffff"
        }

        Button {
            id: newOfferButton
            objectName: "newOfferButton"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.width - 32, Math.max(300, parent.width / 2))
            height: Styles.of("Button").buttonHeight
            text: "New Offer"
            font.pixelSize: Styles.global.fontSize
            background: ButtonSkin { host: newOfferButton }
            onClicked: root.view.newOfferButton_clickHandler()
        }
    }
}
