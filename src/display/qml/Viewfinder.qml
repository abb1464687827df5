import QtQuick
import QtMultimedia

Backdrop {
    id: view

    /// Where the photo is written.
    property string folder
    readonly property string file: folder + "/photo.jpg"

    signal chosen
    signal failed

    CaptureSession {
        videoOutput: picture
        camera: Camera {
            // Not before somebody listens for a failure.
            active: view.folder !== ""
            onErrorOccurred: view.failed()
        }
        imageCapture: ImageCapture {
            id: capture

            onErrorOccurred: view.failed()
            // captureToFile needs a further set of GStreamer plugins, and without them never answers.
            onPreviewChanged: {
                saveToFile("file://" + view.file)
                view.chosen()
            }
        }
    }

    VideoOutput {
        id: picture

        anchors.fill: parent
    }

    ModalButton {
        x: 4
        y: 4
        text: "Cancel"
        family: view.family
        onClicked: view.closed()
    }

    MouseArea {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: 20 }
        width: 66
        height: width
        enabled: capture.readyForCapture
        opacity: enabled && !containsPress ? 1 : 0.5
        onClicked: capture.capture()

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            border { width: 5; color: "#a0a0a0" }
        }
    }
}
