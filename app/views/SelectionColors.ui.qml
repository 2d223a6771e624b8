import QtQuick
import QtQuick.Controls
import qor.skin
import qor.views
import runtime.ui

// On white: the colour's name over the product's picture in that colour, the swatches under it, Done at the bottom.
Rectangle {
    id: root
    required property SelectionColors view
    objectName: "selectionColorsRoot"
    color: "#FFFFFF"

    Item {
        objectName: "mainGroup"
        anchors.fill: parent

        Label {
            id: titleText
            objectName: "titleText"
            anchors.top: parent.top
            anchors.topMargin: 8
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            textFormat: Text.PlainText
            text: root.view.colorName
            color: "#1a1a1a"
            font.pixelSize: root.view.titleFontSize
        }

        Item {
            id: pictureArea
            objectName: "pictureArea"
            anchors.top: titleText.bottom
            anchors.bottom: dataGroup.top
            anchors.margins: 6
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
            anchors.bottom: doneBar.top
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

        Item {
            id: doneBar
            objectName: "doneBar"
            anchors.bottom: parent.bottom
            width: parent.width
            height: doneButton.height + 16

            Button {
                id: doneButton
                objectName: "doneButton"
                anchors.centerIn: parent
                width: Math.min(root.view.doneButtonWidth, doneBar.width - 20)
                text: "Done"
                font.pixelSize: Styles.global.fontSize
                background: ButtonSkin { host: doneButton }
                onClicked: root.view.doneClick()
            }
        }
    }
}
