import QtQuick

ListView {
    id: view

    /// Each has a `source` and an `aspect`: its height divided by its width.
    property var pages: []
    property real pixelsPerPoint: 1

    model: pages
    spacing: 8
    clip: true
    cacheBuffer: Math.max(0, height)

    delegate: Item {
        id: slot

        required property int index
        required property var modelData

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
            visible: image.status !== Image.Error

            Image {
                id: image

                anchors.fill: parent
                source: width > 0 ? slot.modelData.source : ""
                sourceSize.width: width * view.pixelsPerPoint / Screen.devicePixelRatio
                cache: false
                // The viewer opens with its first screen drawn; no later page holds up the scrolling.
                asynchronous: slot.index > 1
            }
        }
    }
}
