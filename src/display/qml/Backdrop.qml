import QtQuick

// The ground of a modal view: no input reaches what lies beneath it.
Rectangle {
    /// The app's font.
    property string family

    signal closed

    color: "black"

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: wheel => wheel.accepted = true
    }
}
