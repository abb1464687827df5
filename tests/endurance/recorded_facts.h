#pragma once

#include "platform/sqlite.h"
#include "server/stand_in_server.h"

#include <QMap>

namespace kob::test {

/// What a user has recorded, one value under each subject, such as "Pier 7: answer 201" and "C". A record
/// goes by its place, which is all that the device's form of it and the server's have in common.
using Facts = QMap<QString, QString>;

inline const QString kYes = "yes";

namespace subject {
inline QString begun(const QString& place)
{
    return place + ": begun";
}
inline QString handedIn(const QString& place)
{
    return place + ": handed in";
}
inline QString attendees(const QString& place)
{
    return place + ": attendees";
}
inline QString answer(const QString& place, const QString& question)
{
    return place + ": answer " + question;
}
inline QString photo(const QString& place, const QString& question = {})
{
    return place + ": photo " + question;
}
inline QString action(const QString& id)
{
    return "action " + id;
}
} // namespace subject

/// Stands for the content of a file; "" for none.
[[nodiscard]] QString fingerprint(const std::optional<QByteArray>& bytes);

/// Expects each record to be there once.
[[nodiscard]] Facts factsOnServer(const server::StandInServer& server);
[[nodiscard]] Facts factsOnDevice(Connection& db, const QString& documentsFolder);

} // namespace kob::test
