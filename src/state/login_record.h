#pragma once

#include "platform/owner.h"
#include "state/documents_folder.h"

namespace kob {

/// The parts of the app that a user's area codes open. The value is the code.
enum class Area {
    ManagerTools = 1,
    Inspections = 2,
    Meetings = 3,
    SharedExperiences = 4,
    News = 5,
    HseScore = 6,
    ActionTracker = 7,
};

/// The server's answer to the login: who the user is and what the user may see. It is kept in the
/// protected file login.json. While nobody is logged in, every value is empty.
class LoginRecord {
public:
    /// Loads the stored login. A file that is missing, damaged or cannot be decrypted means logged out. The
    /// plain JSON file of an earlier version is taken as it stands, and is stored protected from now on.
    explicit LoginRecord(const DocumentsFolder& documents);

    [[nodiscard]] bool isLoggedIn() const { return !apikey().isEmpty(); }
    /// Ends at the next login or logout: the owner for what is asked on behalf of this user.
    [[nodiscard]] const Owner& session() const { return session_; }

    [[nodiscard]] QString apikey() const;
    /// `Referente_id`, with the type that the server gave it.
    [[nodiscard]] QJsonValue userId() const { return user_["Referente_id"]; }
    [[nodiscard]] QString name() const;
    [[nodiscard]] QString surname() const;
    [[nodiscard]] QString job() const;
    /// These three are 0 when absent or not a number.
    [[nodiscard]] double level() const;
    [[nodiscard]] double hseScore() const;
    [[nodiscard]] double newsCount() const;
    [[nodiscard]] bool hasArea(Area area) const;
    [[nodiscard]] QStringList siteIds() const;
    [[nodiscard]] QStringList meetingCategoryIds() const;

    /// Whether a server answer was made for this user.
    [[nodiscard]] bool owns(const QJsonObject& answer) const;

    enum class Taken {
        Yes,
        /// The answer holds no apikey that is a text without blanks.
        Unusable,
        /// It could not be written to the disk.
        NotStored,
    };
    /// Takes a login answer and stores its exact text. Anything but `Taken::Yes` changes nothing.
    [[nodiscard]] Taken logIn(const QByteArray& answer);
    /// Copies the profile from the `autenticazione` block of a read's answer and stores the record.
    /// False, with nothing changed, if the answer has no such block or nobody is logged in.
    bool mergeProfile(const QJsonObject& answer);
    /// Empties the record and deletes its file.
    void logOut();

private:
    void adopt(const QJsonObject& record);
    [[nodiscard]] bool store(const QByteArray& text) const;

    const DocumentsFolder& documents_;
    QJsonObject record_;
    QJsonObject user_;
    Tag session_;
};

} // namespace kob
