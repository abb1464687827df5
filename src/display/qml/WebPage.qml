import QtQuick
import QtWebEngine
import WebTrust

WebEngineView {
    property alias extraCertificate: trust.certificate

    signal navigated

    // In memory only, and gone with the view: an address may hold the user's key.
    profile: WebEngineProfile { offTheRecord: true }

    onLoadingChanged: navigated()
    onCanGoBackChanged: navigated()
    onCanGoForwardChanged: navigated()

    onCertificateError: error => trust.vouchesFor(error) ? error.acceptCertificate() : error.rejectCertificate()
    onNewWindowRequested: request => { if (request.userInitiated) url = request.requestedUrl }
    onContextMenuRequested: request => request.accepted = true
    onTooltipRequested: request => request.accepted = true
    // Unhandled, these messages are logged, and with them the page's address.
    onJavaScriptConsoleMessage: {}

    ExtraTrust { id: trust }
}
