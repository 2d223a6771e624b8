import QtQuick
import QtQuick.Controls
import qor.views

// While the login waits in the browser the screen says where to go on; the rest happens in popups.
Item {
    id: root
    required property Facebook view
    objectName: "facebookRoot"

    Label {
        id: loginMessage
        objectName: "loginMessage"
        anchors.centerIn: parent
        width: parent.width - 60
        visible: root.view.loggingIn
        text: "Log in to Facebook in your browser.\nThe post is shared as soon as you are logged in."
        color: "white"
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: root.view.messageFontSize
    }
}
