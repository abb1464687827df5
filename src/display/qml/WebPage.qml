import QtQuick
import QtWebEngine

WebEngineView {
    signal navigated

    onLoadingChanged: navigated()
    onCanGoBackChanged: navigated()
    onCanGoForwardChanged: navigated()
}
