import QtQuick

Rectangle {
    property alias topColor: top.color
    property alias bottomColor: bottom.color

    gradient: Gradient {
        GradientStop { id: top; position: 0 }
        GradientStop { id: bottom; position: 1 }
    }
}
