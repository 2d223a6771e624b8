import QtQuick
import qor.views

Item {
    id: root
    required property Home view
    objectName: "homeRoot"

    Flickable {
        id: flick
        objectName: "mainGroup"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.height
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: flick.width

            MouseArea {
                id: graphic
                objectName: "graphic"
                width: parent.width
                height: qorImage.height
                onClicked: root.view.graphic_clickHandler()

                Image {
                    id: qorImage
                    objectName: "qorImage"
                    width: parent.width
                    source: root.view.bannerSource
                    height: sourceSize.width > 0 ? width * sourceSize.height / sourceSize.width : 0
                    fillMode: Image.PreserveAspectFit
                }
            }

            Item {
                objectName: "group"
                visible: false
                width: parent.width
                height: Math.max(group2.height + 32, flick.height - graphic.height)

                Item {
                    id: group2
                    objectName: "group2"
                    anchors.centerIn: parent
                    width: tileLayout.width
                    height: tileLayout.height

                    Grid {
                        id: tileLayout
                        objectName: "tileLayout"
                        columns: root.view.tileColumns
                        columnSpacing: root.view.tileSpacing
                        rowSpacing: root.view.tileSpacing
                    }
                }
            }
        }
    }
}
