import QtQuick

Rectangle {
    id: shape

    property bool horizontal: false
    property alias topColor: top.color
    property alias bottomColor: bottom.color

    gradient: Gradient {
        orientation: shape.horizontal ? Gradient.Horizontal : Gradient.Vertical
        GradientStop { id: top; position: 0 }
        GradientStop { id: bottom; position: 1 }
    }
}
