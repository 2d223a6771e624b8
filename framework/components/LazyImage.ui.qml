import QtQuick
import QtQuick.Controls

// The lazy picture: the spinner, the picture drawn over it, and the "Tap To Refresh" label over both.
Item {
    id: root

    BusyIndicator {
        objectName: "busyIndicator"
        anchors.centerIn: parent
        width: view.spinnerSize
        height: view.spinnerSize
        visible: view.busy
        running: view.busy
        palette.dark: view.spinnerColor
    }

    Image {
        objectName: "bitmapImage"
        cache: false
        smooth: true
        mipmap: true
        fillMode: Image.PreserveAspectFit
        horizontalAlignment: view.pictureAlignment
        anchors.centerIn: parent
        width: view.pictureMaxWidth > 0 ? Math.min(root.width, view.pictureMaxWidth) : root.width
        height: view.pictureMaxHeight > 0 ? (root.height > 0 ? Math.min(root.height, view.pictureMaxHeight)
                                                             : view.pictureMaxHeight)
                                          : root.height
    }

    Label {
        objectName: "refreshLabel"
        visible: view.failed
        text: "Tap To Refresh"
        anchors.centerIn: parent
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: view.refreshColor
        font.pixelSize: view.refreshFontSize > 0 ? view.refreshFontSize : 12
    }

    MouseArea {
        objectName: "retryArea"
        anchors.fill: parent
        enabled: view.failed
        onClicked: view.retry_clickHandler()
    }
}
