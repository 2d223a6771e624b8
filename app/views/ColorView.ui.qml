import QtQuick
import QtQuick.Controls
import qor.views

// On white: the colour's name and the availability note over the vehicle's picture, the swatches under it.
Rectangle {
    id: root
    required property ColorView view
    objectName: "colorViewRoot"
    color: "#FFFFFF"

    Item {
        objectName: "mainGroup"
        anchors.fill: parent

        Column {
            id: heading
            objectName: "heading"
            anchors.top: parent.top
            anchors.topMargin: 10
            width: parent.width
            spacing: 4

            Label {
                objectName: "titleText"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: root.view.colorName
                color: "#1a1a1a"
                font.pixelSize: root.view.titleFontSize
            }

            Label {
                objectName: "availableLabel"
                width: parent.width
                visible: root.view.availableVisible
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Colour availability may vary; please ask your dealer."
                color: "#5a5a5a"
            }
        }

        Item {
            id: pictureArea
            objectName: "pictureArea"
            anchors.top: heading.bottom
            anchors.bottom: dataGroup.top
            anchors.margins: 8
            width: parent.width

            Image {
                objectName: "carImage"
                anchors.centerIn: parent
                width: Math.min(pictureArea.width, root.view.carImageWidth)
                height: Math.min(pictureArea.height, root.view.carImageHeight)
                cache: false
                smooth: true
                mipmap: true
                fillMode: Image.PreserveAspectFit
                onSourceSizeChanged: root.view.carImage_completeHandler(sourceSize.width, sourceSize.height)
            }
        }

        Item {
            id: dataGroup
            objectName: "dataGroup"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 12
            width: parent.width
            height: tileLayout.height

            Grid {
                id: tileLayout
                objectName: "tileLayout"
                anchors.horizontalCenter: parent.horizontalCenter
                columns: root.view.columnCount
                columnSpacing: 0
                rowSpacing: 6
            }
        }
    }
}
