import QtQuick
import QtMultimedia

Backdrop {
    id: view

    property alias source: player.source
    readonly property bool playing: player.playbackState === MediaPlayer.PlayingState

    function play() { player.play() }
    function pause() { if (playing) player.pause() }
    function toggle() { playing ? pause() : play() }

    component Time: Text {
        required property int milliseconds
        readonly property int seconds: Math.max(0, milliseconds / 1000)

        anchors.verticalCenter: parent.verticalCenter
        width: 48
        horizontalAlignment: Text.AlignHCenter
        text: Math.floor(seconds / 60) + ":" + String(seconds % 60).padStart(2, "0")
        color: "white"
        font { family: view.family; pixelSize: 13 }
    }

    Keys.onSpacePressed: toggle()

    MediaPlayer {
        id: player

        videoOutput: picture
        // On a machine without sound, an output would keep the picture from playing too.
        Component.onCompleted: if (devices.audioOutputs.length > 0) audioOutput = sound
    }

    MediaDevices { id: devices }
    AudioOutput { id: sound }

    VideoOutput {
        id: picture

        anchors.fill: parent
    }

    ModalButton {
        x: 4
        y: 4
        text: "Close"
        family: view.family
        onClicked: view.closed()
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 52
        color: "#80000000"
        visible: player.error === MediaPlayer.NoError

        ModalButton {
            id: playButton

            x: 4
            anchors.verticalCenter: parent.verticalCenter
            text: view.playing ? "Pause" : "Play"
            family: view.family
            onClicked: view.toggle()
        }

        Time { id: elapsed; anchors.left: playButton.right; milliseconds: player.position }
        Time { id: total; anchors.right: parent.right; milliseconds: player.duration }

        MouseArea {
            id: track

            readonly property real share: player.duration > 0 ? Math.min(1, player.position / player.duration) : 0

            function seek(mouse) {
                // A player that has reached the end is stopped, and would start from the beginning.
                if (!view.playing)
                    player.pause()
                player.position = player.duration * Math.max(0, Math.min(1, mouse.x / width))
            }

            anchors { left: elapsed.right; right: total.left; margins: 6 }
            height: parent.height
            enabled: player.seekable
            onPressed: mouse => seek(mouse)
            onPositionChanged: mouse => seek(mouse)

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                height: 3
                color: "#80ffffff"
            }

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                x: track.width * track.share - radius
                width: 14
                height: width
                radius: width / 2
            }
        }
    }
}
