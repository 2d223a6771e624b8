import QtQuick
import QtQuick.Controls
import qor.views

// The one share entry of the comparison screen.
Item {
    id: root
    required property SpecificationShareMenu view
    implicitHeight: entries.implicitHeight

    Column {
        id: entries
        objectName: "shareEntries"
        x: 20
        width: root.width - 40
        topPadding: 10
        bottomPadding: 10
        spacing: 10

        Button {
            objectName: "email"
            width: entries.width
            text: "E-mail"
            font.pixelSize: root.view.buttonFontSize
            onClicked: root.view.email_clickHandler()
        }
    }
}
