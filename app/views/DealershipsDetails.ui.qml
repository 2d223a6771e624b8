pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls.Basic
import qor.skin
import qor.views
import runtime.ui

// The dealer's address and brands, the map and call buttons, the opening hours and the picture of the place, in
// one column that scrolls.
Item {
    id: root
    required property DealershipsDetails view
    objectName: "dealershipsDetailsRoot"

    Flickable {
        id: mainGroup
        objectName: "mainGroup"
        anchors.fill: parent
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        contentHeight: page.height

        Column {
            id: page
            objectName: "page"
            x: Math.round((mainGroup.width - width) / 2)
            width: Math.min(mainGroup.width - 32, 900)
            topPadding: 16
            bottomPadding: 20
            spacing: 10

            Label {
                objectName: "locationName"
                text: "Location"
                color: "white"
                font.pixelSize: root.view.headingFontSize
                font.bold: true
            }

            Label {
                objectName: "cityAdress"
                width: page.width
                text: root.view.cityAdress
                textFormat: Text.PlainText
                color: "white"
                wrapMode: Text.WordWrap
                font.pixelSize: Styles.global.fontSize
            }

            Label {
                objectName: "showroomBrands"
                width: page.width
                text: root.view.showroomBrands
                textFormat: Text.PlainText
                color: "#ffd27f"
                wrapMode: Text.WordWrap
                font.pixelSize: Styles.global.fontSize
            }

            Row {
                objectName: "buttons"
                spacing: 12

                Button {
                    id: showOnMap
                    objectName: "showOnMap"
                    width: (page.width - 12) / 2
                    height: Styles.of("Button").buttonHeight
                    text: "Show On Map"
                    font.pixelSize: root.view.buttonFontSize
                    background: ButtonSkin { host: showOnMap }
                    onClicked: root.view.showOnMap_clickHandler()
                }

                Button {
                    id: contactStore
                    objectName: "contactStore"
                    width: (page.width - 12) / 2
                    height: Styles.of("Button").buttonHeight
                    text: "Call"
                    font.pixelSize: root.view.buttonFontSize
                    background: ButtonSkin { host: contactStore }
                    onClicked: root.view.contactStore_clickHandler()
                }
            }

            Label {
                objectName: "locationHours"
                text: "Opening Hours"
                color: "white"
                font.pixelSize: root.view.headingFontSize
                font.bold: true
            }

            ListView {
                id: hoursList
                objectName: "hoursList"
                width: page.width
                height: contentHeight
                interactive: false
                model: root.view.hoursModel

                delegate: Item {
                    id: cell
                    required property int index
                    required property var item
                    property Item row: root.view.makeRow(cell, index, item)
                    objectName: "hoursCell" + index
                    width: ListView.view ? ListView.view.width : 0
                    height: row ? row.height : 0
                }
            }

            // The LazyImage `lazyImageClass` is made inside this holder, above the press area.
            Item {
                objectName: "lazyImageHolder"
                width: page.width
                height: Math.round(page.width * 0.6)

                MouseArea {
                    objectName: "pictureArea"
                    anchors.fill: parent
                    onPressed: root.view.picture_pressHandler()
                    onReleased: root.view.picture_releaseHandler()
                    onCanceled: root.view.picture_releaseHandler()
                }
            }
        }
    }
}
