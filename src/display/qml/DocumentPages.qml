import QtQuick

ListView {
    id: view

    /// Each has an `aspect`: its height divided by its width.
    property var pages: []
    /// By the page's number, the source of its drawing; empty for a page that does not draw, which shows
    /// nothing. A page without a drawing yet is a white sheet.
    property var drawings: ({})

    model: pages
    spacing: 8
    clip: true
    cacheBuffer: Math.max(0, height)

    delegate: Item {
        id: slot

        required property int index
        required property var modelData
        readonly property var drawing: view.drawings[index]

        width: view.width
        // A page that is alone lies in the middle.
        height: Math.max(sheet.height, view.pages.length === 1 ? view.height : 1)

        Rectangle {
            anchors.bottom: parent.top
            width: parent.width
            height: view.spacing
            color: "#dddddd"
            visible: slot.index > 0
        }

        Rectangle {
            id: sheet

            anchors.centerIn: parent
            width: parent.width
            height: width * slot.modelData.aspect
            visible: slot.drawing !== ""

            Image {
                anchors.fill: parent
                source: slot.drawing || ""
                cache: false
            }
        }
    }
}
