#pragma once

#include "inspections/record_keys.h"
#include "state/file_name.h"
#include "state/json.h"

#include <QHash>

namespace kob {

/// The language that a new inspection starts with, and that of a record which names none.
constexpr auto lingua_predefinita_walkabout = "EN";

enum class Result { Conform, NotConform, NotApplicable };

/// The two states of an action.
constexpr auto kActionOpened = "O";
constexpr auto kActionClosed = "C";

/// What an answer and an action have in common.
class InspectionEntry {
public:
    explicit InspectionEntry(QJsonObject json) : json_(std::move(json)) {}

    [[nodiscard]] const QJsonObject& json() const { return json_; }
    /// The photo taken on this device; empty without one.
    [[nodiscard]] FileName devicePhoto() const { return FileName::outside(text(key::kDevicePhoto)); }

protected:
    [[nodiscard]] QString text(QLatin1String name) const { return textOf(json_[name]); }

private:
    QJsonObject json_;
};

/// The answer to one question ("riga").
class InspectionAnswer : public InspectionEntry {
public:
    using InspectionEntry::InspectionEntry;

    [[nodiscard]] QString questionId() const { return text(key::kQuestion); }
    /// An unknown code counts as not applicable.
    [[nodiscard]] Result result() const;
    [[nodiscard]] QString serverPhoto() const { return text(key::kAnswerPhoto); }
    [[nodiscard]] bool hasPhoto() const
    {
        return !text(key::kDevicePhoto).isEmpty() || !serverPhoto().isEmpty();
    }
};

/// By question id.
using Answers = QHash<QString, InspectionAnswer>;

/// What a user can change in an action.
struct ActionValues {
    QString taken;
    QString initials;
    /// Empty for none.
    QString dueDate;
    QString state;
    /// Empty leaves the action's photo as it is.
    FileName photo;
};

/// What is done about a Not Conform answer ("azione").
class InspectionAction : public InspectionEntry {
public:
    using InspectionEntry::InspectionEntry;

    [[nodiscard]] QString serverId() const { return text(key::kActionId); }
    /// The text of the question: the only link between the two.
    [[nodiscard]] QString observation() const { return text(key::kObservation); }
    [[nodiscard]] QString taken() const { return text(key::kActionTaken); }
    [[nodiscard]] QString initials() const { return text(key::kInitials); }
    [[nodiscard]] QString dueDate() const { return text(key::kDueDate); }
    [[nodiscard]] QString serverPhoto() const { return text(key::kActionPhoto); }
    // An action in an unknown state is neither.
    [[nodiscard]] bool isOpen() const { return text(key::kState) == QLatin1String(kActionOpened); }
    [[nodiscard]] bool isClosed() const { return text(key::kState) == QLatin1String(kActionClosed); }

    /// The action as it stands once this user has saved these values.
    [[nodiscard]] QJsonObject savedWith(const ActionValues& values, const QJsonValue& userId) const;
};

/// What the form asks about a new inspection. The ids keep the type that the server gave them.
struct InspectionDetails {
    QJsonValue typeId;
    QJsonValue language;
    QJsonValue siteId;
    QString managerName;
    QString managerSurname;
    QString place;
    QString date;
    QJsonValue userId;
};

/// One inspection record ("walkabout"): a header, the answers and the actions. It is a value, cheap to
/// copy, and keys that the app does not know pass through it untouched.
class Inspection {
public:
    /// A local inspection is still being made on the device; a completed one is in the server's list.
    enum class Kind { Local, Completed };

    Inspection(QJsonObject json, Kind kind) : json_(std::move(json)), kind_(kind) {}
    /// A new local inspection, with nothing answered.
    Inspection(qint64 number, const InspectionDetails& details);

    [[nodiscard]] const QJsonObject& json() const { return json_; }
    [[nodiscard]] bool isLocal() const { return kind_ == Kind::Local; }
    /// The local number or the server's id, whichever its kind goes by.
    [[nodiscard]] QString id() const { return header(isLocal() ? key::kLocalNumber : key::kServerId); }
    [[nodiscard]] qint64 number() const { return header(key::kLocalNumber).toLongLong(); }

    [[nodiscard]] QString typeId() const;
    [[nodiscard]] QString language() const;
    [[nodiscard]] QString siteId() const { return header(key::kSite); }
    [[nodiscard]] QString title() const { return header(key::kTitle); }
    [[nodiscard]] QString place() const { return header(key::kPlace); }
    [[nodiscard]] QString date() const { return header(key::kDate); }
    [[nodiscard]] QString manager() const;

    /// Of two answers to one question, the later counts.
    [[nodiscard]] Answers answers() const;
    /// An action's position is its index here.
    [[nodiscard]] std::vector<InspectionAction> actions() const;
    [[nodiscard]] QStringList openObservations() const;

    /// Every photo of the device that the record names.
    [[nodiscard]] std::vector<FileName> devicePhotos() const;
    /// What a new photo is to be called.
    [[nodiscard]] FileName photoName(const InspectionAnswer& answer) const;
    [[nodiscard]] FileName photoName(const InspectionAction& action) const;

    /// Writes down what the readers assume of a record without a type, a language or a list of actions.
    void fillInDefaults();
    /// An answer that is changed keeps its place and its photo.
    void setResult(const QJsonValue& questionId, Result result);
    /// An empty name takes the photo away.
    void setAnswerPhoto(const QString& questionId, const FileName& photo);
    void replaceAction(qsizetype position, const QJsonObject& action);

    // These three keep the actions of a local inspection numbered by their positions.

    /// Appends an open, empty action, unless there is one with this observation.
    void raiseAction(const QString& observation, const QJsonValue& userId);
    void dropAction(const QString& observation);
    void saveAction(qsizetype position, const ActionValues& values, const QJsonValue& userId);

private:
    [[nodiscard]] QString header(QLatin1String name) const { return textOf(json_[key::kHeader][0][name]); }
    [[nodiscard]] QJsonArray list(QLatin1String name) const { return json_[name].toArray(); }
    void setNumberedActions(QJsonArray actions);

    QJsonObject json_;
    Kind kind_ = Kind::Local;
};

} // namespace kob
