#pragma once

#include "state/file_name.h"

#include <QJsonArray>
#include <QJsonObject>

#include <vector>

namespace kob {

/// One entry of a meeting's register.
struct Attendee {
    QString name;
    QString surname;
    QString company;
    QString position;

    bool operator==(const Attendee&) const = default;
};

/// What the user says of a meeting when starting to record it. Ids keep the type that the server gave them.
struct MeetingDetails {
    QString title;
    QString description;
    QJsonValue userId;
    QString managerName;
    QString managerSurname;
    QString managerPosition;
    QJsonValue categoryId;
    QString categoryName;
    QJsonValue siteId;
};

/// A meeting, which is an attendance register. It has one shape in the server's list, in the local database
/// and in the upload. What is missing reads as empty, and a change leaves every other key as it is.
class Meeting {
public:
    Meeting() = default;
    explicit Meeting(const QJsonObject& record);

    /// A meeting to be kept on the device, still without date, place, photo and attendees.
    [[nodiscard]] static Meeting create(qint64 number, const MeetingDetails& details);
    /// The same meeting held again: a local one with these details and attendees, but no photo.
    [[nodiscard]] Meeting duplicate(qint64 number) const;

    [[nodiscard]] QJsonObject record() const;

    /// `Appello_app_id`, which only a meeting made on the device has; otherwise 0.
    [[nodiscard]] qint64 number() const;
    [[nodiscard]] QString serverId() const { return text("Appello_id"); }
    [[nodiscard]] QString title() const { return text("Appello_titolo"); }
    [[nodiscard]] QString description() const { return text("Appello_descrizione"); }
    [[nodiscard]] QString categoryName() const { return text("Appello_c_nome"); }
    [[nodiscard]] QString siteId() const { return text("Cantiere_id"); }
    /// Surname first.
    [[nodiscard]] QString manager() const;
    [[nodiscard]] QString managerPosition() const { return text("Appello_referente_posizione"); }
    [[nodiscard]] QString date() const { return text("Appello_data_compilazione"); }
    [[nodiscard]] QString place() const { return text("Appello_luogo"); }
    void setDateAndPlace(const QString& date, const QString& place);

    /// The photo of a local meeting; empty until it has one.
    [[nodiscard]] FileName devicePhoto() const { return FileName::outside(text("Appello_foto")); }
    void setDevicePhoto(const FileName& photo) { header_["Appello_foto"] = photo.text(); }
    /// The photo of a completed meeting: its path on the server, and the name of its copy on the device.
    [[nodiscard]] QString serverPhoto() const { return text("Appello_foto"); }
    [[nodiscard]] FileName cachedPhoto() const;

    /// The total that the user states, however many attendees are listed; "2" until one is stated.
    [[nodiscard]] QString totalAttendees() const;
    /// Takes the whole part of what was typed. Anything but a number from 0 up gives the default.
    void setTotalAttendees(const QString& typed);
    /// Makes the default total part of the record, unless that states one.
    void fillInTotalAttendees();

    /// In the order in which they were added. An index is a position in this list.
    [[nodiscard]] std::vector<Attendee> attendees() const;
    void addAttendee(const Attendee& attendee);
    void setAttendee(qsizetype index, const Attendee& attendee);
    void removeAttendee(qsizetype index) { righe_.removeAt(index); }

private:
    [[nodiscard]] QString text(const char* key) const;
    [[nodiscard]] QJsonValue total() const;

    QJsonObject otherKeys_;
    QJsonObject header_;
    QJsonArray righe_;
};

/// What the photo of the local meeting with this number is to be called.
[[nodiscard]] FileName meetingPhotoName(qint64 number);

} // namespace kob
