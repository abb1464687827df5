import QtQuick
import QtMultimedia

Item {
    property bool found

    Component.onCompleted: found = devices.videoInputs.length > 0

    MediaDevices { id: devices }
}
