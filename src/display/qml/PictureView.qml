import QtQuick

Image {
    autoTransform: true
    cache: false
    fillMode: Image.PreserveAspectFit
    sourceSize: Qt.size(2048, 2048)
}
