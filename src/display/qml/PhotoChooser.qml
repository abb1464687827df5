import QtQuick
import Qt.labs.folderlistmodel

// Qt's own file dialog does not fit the width of a phone.
Backdrop {
    id: view

    property string folder
    property string file

    signal chosen

    component Line: Text {
        anchors.verticalCenter: parent.verticalCenter
        textFormat: Text.PlainText
        elide: Text.ElideMiddle
        color: "white"
        font { family: view.family; pixelSize: 15 }
    }

    color: "#141414"

    Item {
        id: bar

        width: parent.width
        height: 52

        ModalButton { id: cancel; x: 4; y: 4; text: "Cancel"; family: view.family; onClicked: view.closed() }
        Line {
            anchors { left: cancel.right; right: up.left; margins: 4 }
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideLeft
            text: view.folder
        }
        ModalButton {
            id: up

            anchors { right: parent.right; top: parent.top; margins: 4 }
            text: "Up"
            family: view.family
            visible: view.folder !== "/"
            onClicked: view.folder = view.folder.slice(0, view.folder.lastIndexOf("/")) || "/"
        }
    }

    ListView {
        anchors { fill: parent; topMargin: bar.height }
        clip: true

        model: FolderListModel {
            folder: "file://" + view.folder.split("/").map(encodeURIComponent).join("/")
            nameFilters: ["*.jpg", "*.jpeg", "*.png", "*.gif", "*.bmp"]
            caseSensitive: false
            sortCaseSensitive: false
            showDirsFirst: true
            showOnlyReadable: true
        }

        delegate: MouseArea {
            id: row

            required property string fileName
            required property string filePath
            required property bool fileIsDir

            width: view.width
            height: 64
            opacity: containsPress ? 0.5 : 1
            onClicked: {
                if (fileIsDir) {
                    view.folder = filePath
                } else {
                    view.file = filePath
                    view.chosen()
                }
            }

            Rectangle {
                x: 18; y: 20; width: 40; height: 28; radius: 3
                color: "#bce0fd"
                visible: row.fileIsDir

                Rectangle { y: -5; width: 18; height: 10; radius: 3; color: parent.color }
            }

            Image {
                x: 10; y: 4; width: 56; height: 56
                source: row.fileIsDir ? "" : "image://pages/0/" + encodeURIComponent(row.filePath)
                sourceSize.width: 2 * width
                fillMode: Image.PreserveAspectCrop
                asynchronous: true
                cache: false
            }

            Line { x: 78; width: row.width - x - 10; text: row.fileName }
        }
    }
}
