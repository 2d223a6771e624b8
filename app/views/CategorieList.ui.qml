import QtQuick
import qor.views

// The category tiles: two columns upright, four on their side, centred, scrolling when they do not fit.
Item {
    id: root
    required property CategorieList view
    objectName: "categorieListRoot"

    Item {
        objectName: "mainGroup"
        anchors.fill: parent

        Flickable {
            id: scroller
            objectName: "tileScroller"
            anchors.fill: parent
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            contentWidth: Math.max(width, tileLayout.width + 40)
            contentHeight: Math.max(height, tileLayout.height + 60)

            Grid {
                id: tileLayout
                objectName: "tileLayout"
                x: Math.max(20, (scroller.width - width) / 2)
                y: Math.max(30, (scroller.height - height) / 2)
                columns: root.view.viewState === "landscape" ? 4 : 2
                columnSpacing: 24
                rowSpacing: 24
                horizontalItemAlignment: Grid.AlignHCenter
            }
        }
    }
}
