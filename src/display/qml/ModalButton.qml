import QtQuick

// A worded button for the dark modal views.
MouseArea {
    id: button

    property alias text: label.text
    property string family

    width: 76
    height: 44
    opacity: containsPress ? 0.5 : 1

    Rectangle {
        anchors.fill: parent
        anchors.margins: 6
        radius: height / 2
        color: "#b0303030"
    }

    Text {
        id: label

        anchors.centerIn: parent
        color: "white"
        font { family: button.family; pixelSize: 14; bold: true }
    }
}
