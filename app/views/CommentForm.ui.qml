import QtQuick
import QtQuick.Controls
import com.velmora.components
import qor.skin
import qor.views

// The comment input over the OK and Cancel buttons.
Item {
    id: root
    required property CommentForm view
    implicitHeight: content.implicitHeight

    MyScroller {
        id: scroll
        objectName: "scroll"
        width: root.width
        height: content.implicitHeight

        Column {
            id: content
            objectName: "commentContent"
            width: scroll.width
            padding: 20
            spacing: 16

            VLTextInput {
                id: commentText
                objectName: "commentText"
                width: content.width - content.leftPadding - content.rightPadding
                prompt: "Your comment"
            }

            Row {
                objectName: "commentButtons"
                spacing: 20
                anchors.horizontalCenter: parent.horizontalCenter

                Button {
                    id: okCommentButton
                    objectName: "okCommentButton"
                    width: Math.min(200, (commentText.width - 20) / 2)
                    text: "OK"
                    font.pixelSize: root.view.buttonFontSize
                    background: ButtonSkin { host: okCommentButton }
                    onClicked: root.view.okCommentButton_clickHandler()
                }

                Button {
                    id: cancelCommentButton
                    objectName: "cancelCommentButton"
                    width: okCommentButton.width
                    text: "Cancel"
                    font.pixelSize: root.view.buttonFontSize
                    background: ButtonSkin { host: cancelCommentButton }
                    onClicked: root.view.cancelCommentButton_clickHandler()
                }
            }
        }
    }
}
