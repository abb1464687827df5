/*
 * Holds one inspection while it is worked on and turns each user action into a stored change. A
 * local inspection is changed in its own record, whereas a completed one keeps its record and
 * gathers changes in `edits_`, which are laid over it for display. Both ways end in an `adopt`
 * overload, which writes first and changes the members afterwards. Once the inspection is queued,
 * it is no longer answerable or ready to upload.
 */
#include "inspections/open_inspection.h"

namespace kob {
namespace {

/// A completed inspection may still carry the number under which it was made. Its answers go back with it.
InspectionAnswer withLocalNumber(const InspectionAnswer& answer, const Inspection& record)
{
    // Indexing a missing header or key gives an undefined value, and the answer then goes back
    // without a number.
    QJsonObject json = answer.json();
    if (const QJsonValue number = record.json()[key::kHeader][0][key::kLocalNumber]; !number.isUndefined())
        json.insert(key::kLocalNumber, number);
    return InspectionAnswer(json);
}

} // namespace

std::optional<OpenInspection> OpenInspection::load(const Context& context, const Inspection& listed)
{
    const InspectionStore store(context);
    // The listed copy of a local inspection may be older than its row, so it is read again. A
    // completed one has no such row; its listed copy is used, with the edits from the outbox.
    const auto record = listed.isLocal() ? store.localInspection(listed.id()) : listed;
    const auto outbox = store.outbox();
    if (!record || !outbox)
        return std::nullopt;
    return OpenInspection(context, *record, *outbox);
}

std::optional<OpenInspection> OpenInspection::create(const Context& context, const InspectionDetails& details)
{
    const auto record = InspectionStore(context).create(details);
    if (!record)
        return std::nullopt;
    return OpenInspection(context, *record, {});
}

// Members are initialised in the order of their declaration, and `record_` needs `edits_` to be
// ready. `isAnswerable` in the body in turn relies on `record_` and `in_carica_`.
OpenInspection::OpenInspection(const Context& context, const Inspection& record, const Outbox& outbox)
    : store_(context),
      userId_(context.dati_login.userId()),
      edits_(record.isLocal() ? InspectionEdits() : outbox.edits.value(record.id())),
      record_(edits_.laidOver(record)),
      in_carica_(outbox.isQueued(record))
{
    record_.fillInDefaults();
    if (const auto type = Catalogue(context.stores.dati_domande_walkabout).findType(record_.typeId())) {
        checklist_ = type->groups(record_.language());
        shownGroups_ = isAnswerable() ? publishedQuestions(*checklist_)
                                      : answeredQuestions(*checklist_, record_.answers());
    }
}

// A completed inspection needs at least one edit to send. A local one needs its check-list and an
// answer to all the questions shown, so without its type in the catalogue it is never ready.
bool OpenInspection::isReadyToUpload() const
{
    if (in_carica_)
        return false;
    if (!record_.isLocal())
        return !edits_.isEmpty();
    return checklist_ && totalsOf(shownGroups_, record_.answers()).isComplete();
}

bool OpenInspection::answer(const Question& question, Result result)
{
    Inspection changed = record_;
    changed.setResult(question.id, result);
    // The result is set before this test, so `needsAction` counts the new answer. Suppose two
    // questions share a text and both are Not Conform: changing the first to Conform leaves one,
    // and the action stays; changing the second leaves none, and it is dropped.
    if (result == Result::NotConform)
        changed.raiseAction(question.text, userId_);
    else if (!needsAction(changed, question.text))
        changed.dropAction(question.text);
    return adopt(std::move(changed));
}

bool OpenInspection::saveAnswerPhoto(const InspectionAnswer& answer, const FileName& photo)
{
    if (record_.isLocal()) {
        Inspection changed = record_;
        changed.setAnswerPhoto(answer.questionId(), photo);
        return adopt(std::move(changed));
    }
    InspectionEdits changed = edits_;
    changed.saveAnswerPhoto(withLocalNumber(answer, record_), photo);
    return adopt(std::move(changed));
}

bool OpenInspection::saveAction(qsizetype position, const ActionValues& values)
{
    if (record_.isLocal()) {
        Inspection changed = record_;
        changed.saveAction(position, values, userId_);
        return adopt(std::move(changed));
    }
    InspectionEdits changed = edits_;
    // `position` must be a valid index into the record's actions, as `at` does not check it in
    // release builds. The action is passed along so that the edit can start from what is shown
    // now.
    changed.saveAction(position, record_.actions().at(position), values, userId_);
    return adopt(std::move(changed));
}

bool OpenInspection::queue()
{
    // A second call returns true without writing again. If the write fails, the flag stays false
    // and the inspection remains open to changes.
    in_carica_ = in_carica_ || store_.queue(record_);
    return in_carica_;
}

// Searches the whole check-list instead of the shown groups. Without a check-list the set stays
// empty, the count is 0 and no action is needed.
bool OpenInspection::needsAction(const Inspection& record, const QString& observation) const
{
    QuestionSet sharing;
    if (checklist_)
        for (const QuestionSet& group : *checklist_)
            std::ranges::copy_if(group.questions, std::back_inserter(sharing.questions),
                                 [&](const Question& question) { return question.text == observation; });
    return totalsOf(sharing, record.answers()).n_conformi > 0;
}

bool OpenInspection::adopt(Inspection changed)
{
    // `record_` must still be the old version here, because the store compares the two to find the
    // photos to delete.
    if (!store_.rewrite(record_, changed))
        return false;
    record_ = std::move(changed);
    return true;
}

bool OpenInspection::adopt(InspectionEdits changed)
{
    if (!store_.saveEdits(record_.id(), changed))
        return false;
    edits_ = std::move(changed);
    // The record already carries earlier edits. The new set was copied from `edits_` and so
    // includes them too.
    record_ = edits_.laidOver(record_);
    return true;
}

} // namespace kob
