import QtQuick

Backdrop {
    id: alert

    property string title
    property string message
    property var buttons: []
    property string choice

    signal answered

    function answer(button) {
        choice = button
        answered()
    }

    component Line: Text {
        width: parent.width
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.family: alert.family
    }

    color: "#66000000"

    Keys.onReturnPressed: if (buttons.length === 1) answer(buttons[0])

    Rectangle {
        anchors.centerIn: parent
        width: 270
        height: texts.height + 40 + choices.height
        radius: 12

        Column {
            id: texts

            x: 16
            y: 20
            width: parent.width - 32
            spacing: 6

            Line { text: alert.title; font.pixelSize: 17; font.bold: true }
            Line { text: alert.message; font.pixelSize: 13; maximumLineCount: 8; elide: Text.ElideRight }
        }

        Row {
            id: choices

            anchors.bottom: parent.bottom
            height: 44

            Repeater {
                model: alert.buttons

                MouseArea {
                    required property int index
                    required property string modelData

                    width: 270 / alert.buttons.length
                    height: choices.height
                    onClicked: alert.answer(modelData)

                    Rectangle { width: parent.width; height: 1; color: "#dddddd" }
                    Rectangle { width: 1; height: parent.height; color: "#dddddd"; visible: parent.index > 0 }
                    Line {
                        anchors.verticalCenter: parent.verticalCenter
                        text: parent.modelData
                        color: "#00428b"
                        opacity: parent.containsPress ? 0.3 : 1
                        font.pixelSize: 17
                        font.bold: true
                    }
                }
            }
        }
    }
}
