import QtQuick
import com.velmora.components

// A list row with a field 40 below its top.
Item {
    implicitHeight: 100
    VLTextInput { objectName: "rowField"; x: 10; y: 40; width: 240 }
}
