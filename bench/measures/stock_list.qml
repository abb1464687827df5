import QtQuick

// The file list as it would be written with Qt Quick alone: a ListView, which makes the rows in view.
Window {
    id: window

    /// Each with `height`, `title`, `date` and the rectangles of its four parts, one after the other.
    required property var rows
    required property url fileIcon
    required property url statusIcon
    required property color titleColor
    required property color dateColor
    required property color lineColor
    /// Where the bar and the table's header end. They are left blank.
    property alias listTop: cover.height
    /// How far the first row stands below the top of the page, and how far the page is scrolled.
    required property real firstRowTop
    property real offset: 0

    onOffsetChanged: list.contentY = offset - firstRowTop

    component Label: Text {
        required property rect box

        x: box.x
        y: box.y
        width: box.width
        font { family: "Raleway"; pixelSize: 12; hintingPreference: Font.PreferNoHinting }
        textFormat: Text.PlainText
    }

    component Icon: Image {
        required property rect box

        x: box.x
        y: box.y
        width: box.width
        height: box.height
        sourceSize: Qt.size(box.width * Screen.devicePixelRatio, box.height * Screen.devicePixelRatio)
    }

    ListView {
        id: list

        anchors.fill: parent
        model: window.rows
        topMargin: window.firstRowTop

        delegate: Rectangle {
            required property var modelData

            width: window.width
            height: modelData.height

            Icon { box: modelData.fileIconBox; source: window.fileIcon }
            Label { box: modelData.titleBox; text: modelData.title; color: window.titleColor; wrapMode: Text.Wrap }
            Label { box: modelData.dateBox; text: modelData.date; color: window.dateColor }
            Icon { box: modelData.statusIconBox; source: window.statusIcon }
            Rectangle { y: parent.height - 1; width: parent.width; height: 1; color: window.lineColor }
        }
    }

    Rectangle { id: cover; width: parent.width }
}
