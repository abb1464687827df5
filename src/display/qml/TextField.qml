import QtQuick

TextInput {
    id: field

    property bool secure
    property bool framed

    signal focusLost

    echoMode: secure ? TextInput.Password : TextInput.Normal
    leftPadding: framed ? 8 : 0
    rightPadding: leftPadding
    verticalAlignment: TextInput.AlignVCenter
    selectByMouse: true
    selectionColor: "#bce0fd"
    selectedTextColor: "#00428b"
    clip: true

    // Not activeFocus: switching to another window, say to copy a text, does not end the editing.
    onFocusChanged: if (!focus) focusLost()

    Rectangle {
        anchors.fill: parent
        z: -1
        visible: field.framed
        radius: 5
        border.color: "#bce0fd"
    }
}
