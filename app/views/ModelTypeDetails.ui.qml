import QtQuick
import QtQuick.Controls
import qor.views
import runtime.ui

// The model type's picture over the eight feature buttons, two to a row, scrolling when they do not fit; the
// share and home buttons go into the action bar.
Item {
    id: root
    required property ModelTypeDetails view
    objectName: "modelTypeDetailsRoot"

    Button {
        id: additionalIcon
        objectName: "additionalIcon"
        visible: false
        padding: 6
        flat: true
        contentItem: Row {
            spacing: 4
            Image {
                anchors.verticalCenter: parent.verticalCenter
                source: root.view.shareIconSource
                fillMode: Image.Pad
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                text: "Share"
                color: "white"
                font.pixelSize: root.view.shareFontSize
            }
        }
        background: Rectangle {
            radius: 8
            color: additionalIcon.down ? "#50000000" : "transparent"
        }
        onClicked: root.view.additionalIcon_clickHandler()
    }

    Button {
        id: homeImage
        objectName: "homeImage"
        visible: false
        padding: 6
        flat: true
        contentItem: Image {
            source: root.view.homeIconSource
            fillMode: Image.Pad
        }
        background: Rectangle {
            radius: 8
            color: homeImage.down ? "#50000000" : "transparent"
        }
        onClicked: root.view.homeImage_clickHandler()
    }

    Item {
        id: mainGroup
        objectName: "mainGroup"
        anchors.fill: parent
        enabled: root.view.contentEnabled

        Flickable {
            id: scroller
            objectName: "scroller"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: width
            contentHeight: page.height

            Column {
                id: page
                objectName: "page"
                width: scroller.width
                spacing: 16
                bottomPadding: 20

                Image {
                    id: modelImage
                    objectName: "modelImage"
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: root.view.imageWidth
                    height: root.view.imageHeight
                    cache: false
                    smooth: true
                    mipmap: true
                    fillMode: Image.PreserveAspectFit
                    onSourceSizeChanged: root.view.modelImage_completeHandler(sourceSize.width, sourceSize.height)
                }

                Grid {
                    id: features
                    objectName: "features"
                    anchors.horizontalCenter: parent.horizontalCenter
                    columns: root.view.viewState === "landscape" ? 4 : 2
                    columnSpacing: 12
                    rowSpacing: 12

                    Button {
                        id: colorFeature
                        objectName: "color"
                        width: (page.width - 40 - features.columnSpacing * (features.columns - 1)) / features.columns
                        height: Styles.of("Button").buttonHeight
                        text: "COLORS"
                        font.pixelSize: root.view.featureFontSize
                        onClicked: root.view.color_clickHandler()
                    }

                    Button {
                        objectName: "view360"
                        width: colorFeature.width
                        height: Styles.of("Button").buttonHeight
                        text: "360° VIEW"
                        font.pixelSize: root.view.featureFontSize
                        onClicked: root.view.view360_clickHandler()
                    }

                    Button {
                        objectName: "gallery"
                        width: colorFeature.width
                        height: Styles.of("Button").buttonHeight
                        text: "GALLERY"
                        font.pixelSize: root.view.featureFontSize
                        onClicked: root.view.gallery_clickHandler()
                    }

                    Button {
                        objectName: "video"
                        width: colorFeature.width
                        height: Styles.of("Button").buttonHeight
                        enabled: root.view.videoEnabled
                        text: "VIDEOS"
                        font.pixelSize: root.view.featureFontSize
                        onClicked: root.view.video_clickHandler()
                    }

                    Button {
                        objectName: "specifications"
                        width: colorFeature.width
                        height: Styles.of("Button").buttonHeight
                        text: "SPECIFICATIONS"
                        font.pixelSize: root.view.featureFontSize
                        onClicked: root.view.specifications_clickHandler()
                    }

                    Button {
                        objectName: "accessories"
                        width: colorFeature.width
                        height: Styles.of("Button").buttonHeight
                        enabled: root.view.accessoriesEnabled
                        text: "ACCESSORIES"
                        font.pixelSize: root.view.featureFontSize
                        onClicked: root.view.accessories_clickHandler()
                    }

                    Button {
                        objectName: "buildMyCar"
                        width: colorFeature.width
                        height: Styles.of("Button").buttonHeight
                        text: "BUILD MY CAR"
                        font.pixelSize: root.view.smallFeatureFontSize
                        onClicked: root.view.buildMyCar_clickHandler()
                    }

                    Button {
                        objectName: "testDrive"
                        width: colorFeature.width
                        height: Styles.of("Button").buttonHeight
                        text: "TEST DRIVE"
                        font.pixelSize: root.view.smallFeatureFontSize
                        onClicked: root.view.testDrive_clickHandler()
                    }
                }
            }
        }
    }
}
