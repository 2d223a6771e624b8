import QtQuick
import QtQuick.Controls
import com.velmora.components

// The lazy picture: the spinner, the picture drawn over it, and the "Tap To Refresh" label over both.
Item {
    id: root
    required property LazyImage view

    BusyIndicator {
        objectName: "busyIndicator"
        anchors.centerIn: parent
        width: root.view.spinnerSize
        height: root.view.spinnerSize
        visible: root.view.busy
        running: root.view.busy
        palette.dark: root.view.spinnerColor
    }

    Image {
        objectName: "bitmapImage"
        cache: false
        smooth: true
        mipmap: true
        fillMode: Image.PreserveAspectFit
        horizontalAlignment: root.view.pictureAlignment
        anchors.centerIn: parent
        width: root.view.pictureMaxWidth > 0 ? Math.min(root.width, root.view.pictureMaxWidth) : root.width
        height: root.view.pictureMaxHeight > 0 ? (root.height > 0 ? Math.min(root.height, root.view.pictureMaxHeight)
                                                             : root.view.pictureMaxHeight)
                                          : root.height
    }

    Label {
        objectName: "refreshLabel"
        visible: root.view.failed
        text: "Tap To Refresh"
        anchors.centerIn: parent
        width: root.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
        elide: Text.ElideRight
        color: root.view.refreshColor
        font.pixelSize: root.view.refreshFontSize > 0 ? root.view.refreshFontSize : 12
    }

    MouseArea {
        objectName: "retryArea"
        anchors.fill: parent
        enabled: root.view.failed
        onClicked: root.view.retry_clickHandler()
    }
}
