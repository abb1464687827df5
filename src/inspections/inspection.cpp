/*
 * Reads and rewrites one inspection, held as a JSON object whose header is the first element of an
 * array, beside a list of answers and a list of actions. Readers look into that JSON at each call,
 * so they see a change at once. Setters take a copy of a list, alter it and insert it again,
 * because Qt's JSON arrays and objects are values and a change to a copy would otherwise be lost.
 * Answers are matched by question id and actions by observation text; raising, dropping or saving
 * an action also sets its number, which is its position plus one.
 */
#include "inspections/inspection.h"

namespace kob {
namespace {

constexpr auto kDefaultType = "1";

QLatin1String codeOf(Result result)
{
    return QLatin1String(result == Result::Conform ? "C" : result == Result::NotConform ? "NC" : "NA");
}

/// For `QJsonObject::insert`, which takes the key out when it is given no value.
QJsonValue absentIfEmpty(const QString& text)
{
    return text.isEmpty() ? QJsonValue(QJsonValue::Undefined) : QJsonValue(text);
}

// Searches from the end, so of two elements with the same text the later is found, the same one
// that `answers()` lets win.
std::optional<qsizetype> lastWith(const QJsonArray& list, QLatin1String name, const QString& text)
{
    for (qsizetype i = list.size() - 1; i >= 0; --i)
        if (textOf(list[i][name]) == text)
            return i;
    return std::nullopt;
}

// `at` gives a copy, so the changed element has to be put back. An undefined value takes the key
// out. `position` must lie inside the list.
void setKey(QJsonArray& list, qsizetype position, QLatin1String name, const QJsonValue& value)
{
    QJsonObject element = list.at(position).toObject();
    element.insert(name, value);
    list.replace(position, element);
}

// Only `subject` loses its slashes and spaces: the prefix "7_azione_" with "Doors / exits" gives
// "7_azione_Doorsexits.jpg".
FileName photoFile(const QString& prefix, QString subject)
{
    return FileName::outside(prefix + subject.remove('/').remove(' ') + ".jpg");
}

} // namespace

Result InspectionAnswer::result() const
{
    const QString code = text(key::kResult);
    // "NA" is not looked for: it falls through, as a missing code does.
    for (const Result result : {Result::Conform, Result::NotConform})
        if (code == codeOf(result))
            return result;
    return Result::NotApplicable;
}

QJsonObject InspectionAction::savedWith(const ActionValues& values, const QJsonValue& userId) const
{
    // Starting from the whole action keeps its observation, its server id and any keys that the
    // app does not know.
    QJsonObject saved = json();
    saved.insert(key::kUser, userId);
    saved.insert(key::kActionTaken, values.taken);
    saved.insert(key::kInitials, values.initials);
    // Without a due date the key is removed, so an earlier date does not linger.
    saved.insert(key::kDueDate, absentIfEmpty(values.dueDate));
    saved.insert(key::kState, values.state);
    if (!values.photo.isEmpty())
        saved.insert(key::kDevicePhoto, values.photo.text());
    return saved;
}

Inspection::Inspection(qint64 number, const InspectionDetails& details)
{
    // The header goes into an array because `header()` reads element 0. No list of actions is
    // written: `list()` reads a missing one as empty, and `raiseAction` creates it.
    const QJsonObject testata{{key::kLocalNumber, number},
                              {key::kTitle, ""},
                              {key::kPlace, details.place},
                              {key::kUser, details.userId},
                              {key::kManagerSurname, details.managerSurname},
                              {key::kManagerName, details.managerName},
                              {key::kDate, details.date},
                              {key::kType, details.typeId},
                              {key::kLanguage, details.language},
                              {key::kSite, details.siteId},
                              {key::kIsMeeting, "N"}};
    json_ = {{key::kHeader, QJsonArray{testata}}, {key::kAnswers, QJsonArray()}};
}

QString Inspection::typeId() const
{
    const QString id = header(key::kType);
    return id.isEmpty() ? kDefaultType : id;
}

QString Inspection::language() const
{
    const QString code = header(key::kLanguage);
    return code.isEmpty() ? lingua_predefinita_walkabout : code;
}

QString Inspection::manager() const
{
    return header(key::kManagerName) + ' ' + header(key::kManagerSurname);
}

Answers Inspection::answers() const
{
    // `QHash::insert` replaces the value of a key that it already has, so the order of the list
    // decides which answer counts.
    Answers byQuestion;
    for (const InspectionAnswer& answer : viewsOf<InspectionAnswer>(json_[key::kAnswers]))
        byQuestion.insert(answer.questionId(), answer);
    return byQuestion;
}

std::vector<InspectionAction> Inspection::actions() const
{
    // Not `viewsOf`, which skips what is no object and so would shift the positions.
    const QJsonArray azioni = list(key::kActions);
    std::vector<InspectionAction> all;
    for (const QJsonValue action : azioni)
        all.emplace_back(action.toObject());
    return all;
}

QStringList Inspection::openObservations() const
{
    QStringList observations;
    for (const InspectionAction& action : actions())
        if (action.isOpen())
            observations << action.observation();
    return observations;
}

std::vector<FileName> Inspection::devicePhotos() const
{
    std::vector<FileName> photos;
    // Positions do not matter here, so `viewsOf` may skip elements that are no objects.
    for (const QLatin1String name : {key::kActions, key::kAnswers})
        for (const InspectionEntry& entry : viewsOf<InspectionEntry>(json_[name]))
            if (entry.json().contains(key::kDevicePhoto))
                photos.push_back(entry.devicePhoto());
    return photos;
}

FileName Inspection::photoName(const InspectionAnswer& answer) const
{
    // The prefix keeps a local number apart from an equal server id: question 12 gives
    // "7_domanda_12.jpg" in local inspection 7 and "online7_domanda_12.jpg" in completed
    // inspection 7.
    return photoFile((isLocal() ? "" : "online") + id() + "_domanda_", answer.questionId());
}

FileName Inspection::photoName(const InspectionAction& action) const
{
    // For actions it is the local kind that carries the mark: "local_7_azione_" against
    // "7_azione_" for a completed one.
    return photoFile((isLocal() ? "local_" : "") + id() + "_azione_", action.observation());
}

void Inspection::fillInDefaults()
{
    QJsonObject testata = firstOf(json_.value(key::kHeader));
    // A type that is present is left alone and so keeps its JSON type; the language is always
    // written back as text.
    if (header(key::kType).isEmpty())
        testata.insert(key::kType, typeId());
    testata.insert(key::kLanguage, language());
    json_.insert(key::kHeader, QJsonArray{testata});
    json_.insert(key::kActions, list(key::kActions));
}

void Inspection::setResult(const QJsonValue& questionId, Result result)
{
    QJsonArray righe = list(key::kAnswers);
    // Ids are compared as text, but a new row stores the id with the type it came in.
    if (const auto position = lastWith(righe, key::kQuestion, textOf(questionId)))
        setKey(righe, *position, key::kResult, codeOf(result));
    else
        righe << QJsonObject{
            {key::kQuestion, questionId}, {key::kResult, codeOf(result)}, {key::kLocalNumber, number()}};
    json_.insert(key::kAnswers, righe);
}

void Inspection::setAnswerPhoto(const QString& questionId, const FileName& photo)
{
    QJsonArray righe = list(key::kAnswers);
    // The answer must exist already: for an unknown question no row is made and the photo is not
    // recorded.
    if (const auto position = lastWith(righe, key::kQuestion, questionId))
        setKey(righe, *position, key::kDevicePhoto, absentIfEmpty(photo.text()));
    json_.insert(key::kAnswers, righe);
}

void Inspection::replaceAction(qsizetype position, const QJsonObject& action)
{
    // `position` must be an index of the list. The action's number stays as the caller wrote it.
    QJsonArray azioni = list(key::kActions);
    azioni.replace(position, action);
    json_.insert(key::kActions, azioni);
}

void Inspection::raiseAction(const QString& observation, const QJsonValue& userId)
{
    QJsonArray azioni = list(key::kActions);
    // An existing action stays as it is, with what the user has entered, so raising the same
    // observation twice adds nothing.
    if (lastWith(azioni, key::kObservation, observation))
        return;
    azioni << QJsonObject{{key::kLocalNumber, number()}, {key::kUser, userId},
                          {key::kInitials, ""},          {key::kObservation, observation},
                          {key::kDueDate, ""},           {key::kState, kActionOpened},
                          {key::kActionTaken, ""}};
    setNumberedActions(std::move(azioni));
}

void Inspection::dropAction(const QString& observation)
{
    QJsonArray azioni = list(key::kActions);
    if (const auto position = lastWith(azioni, key::kObservation, observation)) {
        // Later actions move up and are renumbered: dropping the second of three turns number 3
        // into 2.
        azioni.removeAt(*position);
        setNumberedActions(std::move(azioni));
    }
}

void Inspection::saveAction(qsizetype position, const ActionValues& values, const QJsonValue& userId)
{
    // `at` throws for a position outside the list. The keys set after `savedWith` overwrite what
    // the action held: position 0 is saved with number 1.
    QJsonObject saved = actions().at(position).savedWith(values, userId);
    saved.insert(key::kLocalNumber, number());
    saved.insert(key::kActionNumber, position + 1);
    replaceAction(position, saved);
}

void Inspection::setNumberedActions(QJsonArray actions)
{
    // Only elements whose number differs are rewritten. A number held as the string "2" differs
    // from 2 and is replaced too.
    for (qsizetype i = 0; i < actions.size(); ++i)
        if (actions.at(i)[key::kActionNumber] != i + 1)
            setKey(actions, i, key::kActionNumber, i + 1);
    json_.insert(key::kActions, actions);
}

} // namespace kob
