#pragma once

#include <QObject>
#include <QWebEngineCertificateError>
#include <QtQml/qqmlregistration.h>

namespace kob {

/// Lets a web view trust the certificates of one file beside the system's, as the app's requests do. The web
/// engine has no setting for that, and QML cannot see which certificates a server has presented.
class ExtraTrust : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The path of a PEM file. If it is empty, nothing is vouched for.
    Q_PROPERTY(QString certificate MEMBER certificate_)

public:
    /// Whether the server's chain leads to one of the file's certificates, is in date and is made out to the
    /// server.
    [[nodiscard]] Q_INVOKABLE bool vouchesFor(const QWebEngineCertificateError& error) const;

private:
    QString certificate_;
};

} // namespace kob
