pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import qor.views
import runtime.ui

// A summary section: the heading, then its rows (a name on the left, its price text on the right).
Item {
    id: root
    required property BuildMyCarItem view
    objectName: "sectionRoot"
    implicitHeight: vGroup.implicitHeight

    Column {
        id: vGroup
        objectName: "vGroup"
        width: root.width
        topPadding: root.view.paddingTop
        spacing: 10

        Label {
            objectName: "heading"
            x: root.view.paddingLeft
            width: vGroup.width - x
            text: root.view.listName
            textFormat: Text.PlainText
            color: "#FFFFFF"
            font.bold: true
            font.italic: true
            font.pixelSize: root.view.headingFontSize
        }

        Column {
            id: itemGroup
            objectName: "itemGroup"
            visible: root.view.itemGroupShown
            width: vGroup.width
            spacing: 5

            Repeater {
                model: root.view.rows

                Item {
                    id: line
                    required property int index
                    required property var modelData
                    objectName: "row" + index
                    width: itemGroup.width
                    height: Math.max(rowName.implicitHeight, rowPrice.implicitHeight)

                    Label {
                        id: rowName
                        objectName: "rowName"
                        x: root.view.paddingLeft + 5
                        width: Math.max(0, line.width - x - rowPrice.implicitWidth - 20)
                        text: line.modelData.name
                        textFormat: Text.PlainText
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        color: "#FFFFFF"
                        font.pixelSize: Styles.global.fontSize
                    }

                    Label {
                        id: rowPrice
                        objectName: "rowPrice"
                        anchors.right: line.right
                        anchors.rightMargin: 10
                        visible: text.length > 0
                        text: line.modelData.price
                        textFormat: Text.PlainText
                        color: "#FFFFFF"
                        font.pixelSize: Styles.global.fontSize
                    }
                }
            }
        }
    }
}
