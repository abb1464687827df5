#pragma once

#include <QByteArray>

#include <optional>

namespace kob {

/// Authenticated encryption under one secret key.
class SecretBox {
public:
    /// `key` is one for which `isKey` holds.
    explicit SecretBox(QByteArray key);

    [[nodiscard]] static QByteArray newKey();
    [[nodiscard]] static bool isKey(const QByteArray& bytes);

    [[nodiscard]] QByteArray seal(const QByteArray& plain) const;
    /// Nothing if the bytes were sealed under another key or changed since.
    [[nodiscard]] std::optional<QByteArray> open(const QByteArray& sealed) const;

private:
    QByteArray key_;
};

} // namespace kob
