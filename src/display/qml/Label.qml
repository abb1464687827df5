import QtQuick

Text {
    textFormat: Text.PlainText
    horizontalAlignment: Text.AlignLeft
    // Wraps only once it is given a width.
    wrapMode: Text.Wrap
}
