import QtQuick
import QtQuick.Pdf

PdfMultiPageView {
    property alias source: file.source

    clip: true
    document: PdfDocument { id: file }
}
