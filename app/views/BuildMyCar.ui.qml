import QtQuick
import QtQuick.Controls
import com.velmora.components
import qor.skin
import qor.views
import runtime.ui

// The three choice buttons over the summary (product, colour, accessories, charges, total) and the save button,
// on one scrolling page. A tap on a section does what its button does; the product section takes no taps.
Item {
    id: root
    required property BuildMyCar view
    objectName: "buildMyCarRoot"

    Item {
        id: mainGroup
        objectName: "mainGroup"
        anchors.fill: parent

        MyScroller {
            id: scroll
            objectName: "scroll"
            anchors.fill: parent

            Column {
                id: content
                objectName: "content"
                width: scroll.width
                topPadding: 16
                bottomPadding: 24
                spacing: 14

                Row {
                    id: choices
                    objectName: "choices"
                    x: 10
                    spacing: 8
                    readonly property real buttonWidth: (content.width - 20 - 2 * spacing) / 3

                    Button {
                        id: buttonSelectColors
                        objectName: "buttonSelectColors"
                        width: choices.buttonWidth
                        text: "Color"
                        font.pixelSize: root.view.buttonFontSize
                        background: ButtonSkin { host: buttonSelectColors }
                        onClicked: root.view.buttonSelectColors_clickHandler()
                    }

                    Button {
                        id: accessories
                        objectName: "accessories"
                        width: choices.buttonWidth
                        text: "Accessories"
                        font.pixelSize: root.view.buttonFontSize
                        background: ButtonSkin { host: accessories }
                        onClicked: root.view.accessories_clickHandler()
                    }

                    Button {
                        id: chargers
                        objectName: "chargers"
                        width: choices.buttonWidth
                        text: "Charges"
                        font.pixelSize: root.view.buttonFontSize
                        background: ButtonSkin { host: chargers }
                        onClicked: root.view.chargers_clickHandler()
                    }
                }

                BuildMyCarModelYearItem {
                    objectName: "buildMyCarModelYearItem"
                    width: content.width
                    offerBean: root.view.offerBean
                    listName: "Vehicle"
                    paddingTop: 6
                    paddingLeft: 12
                }

                BuildMyCarSelectColorsItem {
                    objectName: "buildMyCarSelectColorsItem"
                    width: content.width
                    offerBean: root.view.offerBean
                    listName: "Color"
                    paddingTop: 6
                    paddingLeft: 12

                    MouseArea {
                        objectName: "colorsArea"
                        anchors.fill: parent
                        onClicked: root.view.buttonSelectColors_clickHandler()
                    }
                }

                BuildMyCarAccessoryItem {
                    objectName: "buildMyCarAccessoryItem"
                    width: content.width
                    offerBean: root.view.offerBean
                    listName: "Accessories"
                    paddingTop: 6
                    paddingLeft: 12

                    MouseArea {
                        objectName: "accessoriesArea"
                        anchors.fill: parent
                        onClicked: root.view.accessories_clickHandler()
                    }
                }

                BuildMyCarChargersItem {
                    objectName: "buildMyCarChargersItem"
                    width: content.width
                    offerBean: root.view.offerBean
                    listName: "Charges"
                    paddingTop: 6
                    paddingLeft: 12

                    MouseArea {
                        objectName: "chargesArea"
                        anchors.fill: parent
                        onClicked: root.view.chargers_clickHandler()
                    }
                }

                BuildMyCarTotalItem {
                    objectName: "totalItem"
                    width: content.width
                    offerBean: root.view.offerBean
                    listName: "Total"
                    paddingTop: 10
                    paddingLeft: 12

                    MouseArea {
                        objectName: "totalArea"
                        anchors.fill: parent
                        onClicked: root.view.accessories_clickHandler()
                    }
                }

                Button {
                    id: confirm
                    objectName: "confirm"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: root.view.confirmWidth
                    text: "Save My Offer"
                    font.pixelSize: Styles.global.fontSize
                    background: ButtonSkin { host: confirm }
                    onClicked: root.view.confirm_clickHandler()
                }
            }
        }
    }
}
