import QtQuick
import qor.skin

// The action bar's background: two fills that meet at the step (ratio 125 of 255), so the jump from the upper run
// to the lower one stays sharp.
Item {
    id: root
    required property ActionBarSkin view

    Rectangle {
        id: upperFill
        objectName: "upperFill"
        width: root.width
        height: Math.round(root.height * root.view.stepRatio)
        gradient: Gradient {
            GradientStop { position: 0.0; color: root.view.topColor }
            GradientStop { position: 1.0; color: root.view.aboveStepColor }
        }
    }

    Rectangle {
        objectName: "lowerFill"
        y: upperFill.height
        width: root.width
        height: root.height - upperFill.height
        gradient: Gradient {
            GradientStop { position: 0.0; color: root.view.belowStepColor }
            GradientStop { position: 1.0; color: root.view.bottomColor }
        }
    }
}
