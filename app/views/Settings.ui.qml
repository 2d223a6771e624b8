import QtQuick
import QtQuick.Controls.Basic
import com.velmora.components
import qor.skin
import qor.views
import runtime.ui

// The account menu: four rows with arrows, the push-notification row, the log-out button; the own back button is
// placed in the action bar by the screen.
Item {
    id: root
    required property Settings view
    objectName: "settingsRoot"

    Button {
        id: backImage
        objectName: "backImage"
        visible: false
        padding: 6
        flat: true
        contentItem: Image {
            source: root.view.backIconSource
            fillMode: Image.Pad
        }
        background: Rectangle {
            radius: 8
            color: backImage.down ? "#50000000" : "transparent"
        }
        onClicked: root.view.backImage_clickHandler()
    }

    MyScroller {
        id: scroll
        objectName: "scroll"
        anchors.fill: parent

        Column {
            id: vLayout
            objectName: "vLayout"
            width: scroll.width
            padding: 16
            spacing: 10

            Item {
                id: editProfile
                objectName: "editProfile"
                width: vLayout.width - vLayout.leftPadding - vLayout.rightPadding
                height: Styles.global.fontSize * 3

                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: editProfileArea.pressed ? "#40ffffff" : "#1fffffff"
                    border.color: "#26ffffff"
                }
                Label {
                    objectName: "editProfileLabel"
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Edit Profile"
                    color: "white"
                    font.pixelSize: Styles.global.fontSize
                }
                Image {
                    objectName: "arrowEditProfile"
                    cache: false
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                }
                MouseArea {
                    id: editProfileArea
                    objectName: "editProfileArea"
                    anchors.fill: parent
                    onClicked: root.view.editProfile_clickHandler()
                }
            }

            Item {
                id: changePassword
                objectName: "changePassword"
                width: editProfile.width
                height: editProfile.height

                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: changePasswordArea.pressed ? "#40ffffff" : "#1fffffff"
                    border.color: "#26ffffff"
                }
                Label {
                    objectName: "changePasswordLabel"
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Change Password"
                    color: "white"
                    font.pixelSize: Styles.global.fontSize
                }
                Image {
                    objectName: "arrowChangePassword"
                    cache: false
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                }
                MouseArea {
                    id: changePasswordArea
                    objectName: "changePasswordArea"
                    anchors.fill: parent
                    onClicked: root.view.changePassword_clickHandler()
                }
            }

            Item {
                id: myOffers
                objectName: "myOffers"
                width: editProfile.width
                height: editProfile.height

                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: myOffersArea.pressed ? "#40ffffff" : "#1fffffff"
                    border.color: "#26ffffff"
                }
                Label {
                    objectName: "myOffersLabel"
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: "My Offers"
                    color: "white"
                    font.pixelSize: Styles.global.fontSize
                }
                Image {
                    objectName: "arrowMyOffers"
                    cache: false
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                }
                MouseArea {
                    id: myOffersArea
                    objectName: "myOffersArea"
                    anchors.fill: parent
                    onClicked: root.view.myOffers_clickHandler()
                }
            }

            Item {
                id: questionnaire
                objectName: "questionnaire"
                width: editProfile.width
                height: editProfile.height

                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: questionnaireArea.pressed ? "#40ffffff" : "#1fffffff"
                    border.color: "#26ffffff"
                }
                Label {
                    objectName: "questionnaireLabel"
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Questionnaire"
                    color: "white"
                    font.pixelSize: Styles.global.fontSize
                }
                Image {
                    objectName: "arrowQuestionnaire"
                    cache: false
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                }
                MouseArea {
                    id: questionnaireArea
                    objectName: "questionnaireArea"
                    anchors.fill: parent
                    onClicked: root.view.questionnaire_clickHandler()
                }
            }

            Item {
                id: pushNotificationSwitch
                objectName: "pushNotificationSwitch"
                width: editProfile.width
                height: editProfile.height
                enabled: root.view.pushEnabled
                opacity: enabled ? 1.0 : 0.5

                Label {
                    objectName: "pushLabel"
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x - toggleSwitch.width - 24
                    text: "Push Notifications"
                    color: "white"
                    elide: Text.ElideRight
                    font.pixelSize: Styles.global.fontSize

                    MouseArea {
                        objectName: "pushLabelArea"
                        anchors.fill: parent
                        onClicked: root.view.pushLabel_clickHandler()
                    }
                }
                ToggleSwitch {
                    id: toggleSwitch
                    objectName: "toggleSwitch"
                    anchors.right: parent.right
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            Rectangle {
                objectName: "separator"
                width: editProfile.width
                height: 1
                color: "#40ffffff"
            }

            Button {
                id: logOut
                objectName: "logOut"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(editProfile.width, Math.max(300, editProfile.width / 2))
                height: Styles.of("Button").buttonHeight
                text: "Log Out"
                font.pixelSize: Styles.global.fontSize
                background: ButtonSkin { host: logOut }
                onClicked: root.view.logOut_clickHandler()
            }
        }
    }
}
