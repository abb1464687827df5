/*
 * Holds a meeting as JSON split into three parts: the header from `testata`, the attendees from
 * `righe`, and the remaining keys. The getters and setters work on the first two, and record()
 * joins all three again, which is how keys this class does not know survive a change. create() and
 * duplicate() start from an empty meeting instead and give it a local number.
 */
#include "meetings/meeting.h"

#include "state/json.h"

#include <span>

namespace kob {
namespace {

constexpr auto kDefaultTotal = "2";
/// From here on a JSON number no longer tells whole numbers apart.
constexpr double kTotalLimit = 0x1p53;

/// No screen shows them, but they belong to the record that the server expects.
constexpr const char* kUnusedKeys[] = {"Appello_note", "Appello_proj", "Appello_unit",
                                       "Appello_type", "Appello_dev",  "Appello_serial"};

// What is not listed does not pass to a duplicate: the server's id, the date and the photo are
// left out on purpose of this list's use in duplicate().
constexpr const char* kDuplicatedHeaderKeys[] = {"Appello_titolo",
                                                 "Appello_descrizione",
                                                 "Referente_id",
                                                 "Appello_referente_cognome",
                                                 "Appello_referente_nome",
                                                 "Appello_referente_posizione",
                                                 "Appello_luogo",
                                                 "Appello_tot_presenti",
                                                 "Appello_c_id",
                                                 "Appello_c_nome",
                                                 "Cantiere_id"};

constexpr const char* kDuplicatedAttendeeKeys[] = {"Appello_id", "Appello_r_nome", "Appello_r_cognome",
                                                   "Appello_r_azienda", "Appello_r_posizione"};

/// A key that `from` lacks stays absent.
void copyKeys(std::span<const char* const> keys, const QJsonObject& from, QJsonObject& to)
{
    // Reading a missing key from a const object gives an undefined value, and inserting that
    // removes the key instead of storing a null.
    for (const char* key : keys)
        to.insert(key, from[key]);
}

} // namespace

// Relies on otherKeys_ being declared first: it receives the whole record, and each take() then
// removes one part from it. What remains is the rest, so record() can put both parts back without
// a clash.
Meeting::Meeting(const QJsonObject& record)
    : otherKeys_(record),
      header_(firstOf(otherKeys_.take("testata"))),
      righe_(otherKeys_.take("righe").toArray())
{}

// No total is written here, so totalAttendees() reads "2" until one is stated or filled in.
Meeting Meeting::create(qint64 number, const MeetingDetails& details)
{
    Meeting meeting;
    meeting.header_ = {{"Appello_app_id", number},
                       {"Appello_titolo", details.title},
                       {"Appello_descrizione", details.description},
                       {"Referente_id", details.userId},
                       {"Appello_referente_cognome", details.managerSurname},
                       {"Appello_referente_nome", details.managerName},
                       {"Appello_referente_posizione", details.managerPosition},
                       {"Appello_c_id", details.categoryId},
                       {"Appello_c_nome", details.categoryName},
                       {"Cantiere_id", details.siteId}};
    for (const char* key : kUnusedKeys)
        meeting.header_[key] = "";
    return meeting;
}

// Starts from an empty meeting and copies by list, so keys outside `testata` and `righe` are
// dropped, as are unlisted ones within them. The place does come along, as a starting point for
// setDateAndPlace().
Meeting Meeting::duplicate(qint64 number) const
{
    Meeting copy;
    copy.header_["Appello_app_id"] = number;
    copyKeys(kDuplicatedHeaderKeys, header_, copy.header_);
    copyKeys(kUnusedKeys, header_, copy.header_);
    for (const QJsonObject& source : viewsOf(righe_)) {
        QJsonObject row;
        copyKeys(kDuplicatedAttendeeKeys, source, row);
        copy.righe_.append(row);
    }
    return copy;
}

QJsonObject Meeting::record() const
{
    QJsonObject record = otherKeys_;
    // The header travels as an array of one object, from which the constructor takes it with
    // firstOf().
    record["testata"] = QJsonArray{header_};
    record["righe"] = righe_;
    return record;
}

qint64 Meeting::number() const
{
    // Missing or non-numeric text converts to 0, which is how a meeting without a local number is
    // told apart.
    return text("Appello_app_id").toLongLong();
}

QString Meeting::manager() const
{
    return text("Appello_referente_cognome") + ' ' + text("Appello_referente_nome");
}

void Meeting::setDateAndPlace(const QString& date, const QString& place)
{
    header_["Appello_data_compilazione"] = date;
    header_["Appello_luogo"] = place;
}

FileName Meeting::cachedPhoto() const
{
    // Without a photo the name must stay empty; otherwise one would be built from the id alone.
    if (serverPhoto().isEmpty())
        return {};
    return FileName::outside("attendance_" + serverId() + '.' + getExtFromUrl(serverPhoto()));
}

QString Meeting::totalAttendees() const
{
    return textOf(total());
}

void Meeting::setTotalAttendees(const QString& typed)
{
    // Unreadable text becomes -1 and so fails the range test like any negative number. A value of
    // 12.7 is stored as 12, 0 is accepted, and -3 gives the default. The upper limit also keeps
    // the cast to qint64 within range.
    const double number = numberOf(typed).value_or(-1);
    const bool valid = number >= 0 && number < kTotalLimit;
    header_["Appello_tot_presenti"] = valid ? QJsonValue(static_cast<qint64>(number)) : kDefaultTotal;
}

void Meeting::fillInTotalAttendees()
{
    // total() returns a stated value unchanged, so calling this again does no harm.
    header_.insert("Appello_tot_presenti", total());
}

std::vector<Attendee> Meeting::attendees() const
{
    std::vector<Attendee> attendees;
    for (const QJsonValue row : righe_)
        attendees.push_back({textOf(row["Appello_r_nome"]), textOf(row["Appello_r_cognome"]),
                             textOf(row["Appello_r_azienda"]), textOf(row["Appello_r_posizione"])});
    return attendees;
}

void Meeting::addAttendee(const Attendee& attendee)
{
    // The empty row is filled by setAttendee(), so added and edited attendees get the same keys.
    righe_.append(QJsonObject());
    setAttendee(righe_.size() - 1, attendee);
}

void Meeting::setAttendee(qsizetype index, const Attendee& attendee)
{
    // Starting from the existing row keeps its other keys. This is a copy, so it has to be put
    // back with replace(), and the index must lie within the list.
    QJsonObject row = righe_.at(index).toObject();
    row["Appello_app_id"] = number();
    row["Appello_r_nome"] = attendee.name;
    row["Appello_r_cognome"] = attendee.surname;
    row["Appello_r_azienda"] = attendee.company;
    row["Appello_r_posizione"] = attendee.position;
    righe_.replace(index, row);
}

QString Meeting::text(const char* key) const
{
    return textOf(header_[QLatin1String(key)]);
}

QJsonValue Meeting::total() const
{
    const QJsonValue stated = header_["Appello_tot_presenti"];
    // Only a missing or null total gives the default; a stated 0 is kept.
    return stated.isUndefined() || stated.isNull() ? kDefaultTotal : stated;
}

// The name depends on the number alone, so a new photo of the same meeting takes the name of the
// old one. MeetingCard therefore compares file time and size as well.
FileName meetingPhotoName(qint64 number)
{
    return FileName::outside("new_attendace_" + QString::number(number) + ".jpg");
}

} // namespace kob
