#pragma once

#include <QString>

#include <functional>

namespace kob {

/// A store of secrets outside the app's own files. It may ask the user first, so it answers later.
class Keychain {
public:
    enum class Outcome {
        Done,
        /// Some keychains also say this while they are locked.
        NotFound,
        /// It is locked, or will not deal with this app.
        Refused,
        /// There is no keychain that works.
        Unavailable,
    };

    using OnRead = std::function<void(Outcome, const QByteArray& secret)>;
    using OnWritten = std::function<void(Outcome)>;

    virtual ~Keychain() = default;

    virtual void read(const QString& entry, OnRead onRead) = 0;
    virtual void write(const QString& entry, const QByteArray& secret, OnWritten onWritten) = 0;
};

/// The keychain of the user's desktop or phone.
class SystemKeychain final : public Keychain {
public:
    /// `service` is the name under which the user finds the app's entries.
    explicit SystemKeychain(QString service) : service_(std::move(service)) {}

    void read(const QString& entry, OnRead onRead) override;
    void write(const QString& entry, const QByteArray& secret, OnWritten onWritten) override;

private:
    QString service_;
};

} // namespace kob
