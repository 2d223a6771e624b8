import QtQuick
import QtQuick.Controls.Basic
import com.velmora.components
import qor.skin
import qor.views
import runtime.ui

// The insurer and region choices over Submit, then the hotline and the location button, in one centred column
// that scrolls when it does not fit.
Item {
    id: root
    required property Assistance view
    objectName: "assistanceRoot"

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
            width: Math.min(mainGroup.width - 40, 720)
            topPadding: 20
            bottomPadding: 20
            spacing: 14

            Label {
                objectName: "assistanceLabel"
                width: page.width
                text: "Choose your insurance company and your region to find its assistance numbers."
                color: "white"
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: Styles.global.fontSize
            }

            Column {
                objectName: "selectInsuranceLabel"
                width: page.width
                spacing: 6

                Label {
                    objectName: "insuranceCaption"
                    text: "Insurance company"
                    color: "white"
                    font.pixelSize: Styles.global.fontSize
                    font.bold: true
                }
                DropDownButton {
                    objectName: "selectInsuranceButton"
                    width: page.width
                    label: "Select your insurance company"
                    dataProvider: root.view.insurances
                }
            }

            Column {
                objectName: "selectRegionLabel"
                width: page.width
                spacing: 6

                Label {
                    objectName: "regionCaption"
                    text: "Region"
                    color: "white"
                    font.pixelSize: Styles.global.fontSize
                    font.bold: true
                }
                DropDownButton {
                    objectName: "selectARegion"
                    width: page.width
                    label: "Select a region"
                    dataProvider: root.view.regions
                }
            }

            Button {
                id: submit
                objectName: "submit"
                anchors.horizontalCenter: page.horizontalCenter
                width: root.view.wideButtons ? 500 : Math.min(page.width, 360)
                height: Styles.of("Button").buttonHeight
                enabled: root.view.canSubmit
                text: "Find Numbers"
                font.pixelSize: Styles.global.fontSize
                background: ButtonSkin { host: submit }
                onClicked: root.view.submit_clickHandler()
            }

            Rectangle {
                objectName: "separator"
                width: page.width
                height: 1
                color: "#40ffffff"
            }

            Button {
                id: hotline
                objectName: "hotline"
                anchors.horizontalCenter: page.horizontalCenter
                width: root.view.wideButtons ? 500 : Math.min(page.width, 360)
                height: Styles.of("Button").buttonHeight
                text: "Hotline " + root.view.hotlineNumber
                font.pixelSize: Styles.global.fontSize
                background: ButtonSkin { host: hotline }
                onClicked: root.view.hotline_clickHandler()
            }

            Button {
                id: graphicBig
                objectName: "graphicBig"
                anchors.horizontalCenter: page.horizontalCenter
                width: Math.min(page.width, 360)
                height: 110 + Styles.global.fontSize
                background: ButtonSkin { host: graphicBig }
                Image {
                    objectName: "locationIcon"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    anchors.topMargin: 14
                    source: root.view.locationIconSource
                }
                Label {
                    objectName: "locationLabel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 14
                    text: "Send My Location"
                    color: "white"
                    font.pixelSize: Styles.global.fontSize
                }
                onClicked: root.view.graphicBig_clickHandler()
            }
        }
    }
}
