#pragma once

#include "inspections/inspection_store.h"
#include "inspections/totals.h"

namespace kob {

/// An inspection that a user is working on, with the check-list and the queue state of the moment at which
/// it was opened: later reads of the server do not touch it.
///
/// Every change is made to a copy, which is adopted only once it has been written. So what `record` gives
/// is always on the disk, and after a change that returns false everything is as it was.
class OpenInspection {
public:
    /// Opens a record of a list, with what the device holds of it now. Nothing if that cannot be read: work
    /// that began from less would overwrite it.
    [[nodiscard]] static std::optional<OpenInspection> load(const Context& context, const Inspection& listed);
    /// Stores a new inspection and opens it. Nothing if it could not be stored.
    [[nodiscard]] static std::optional<OpenInspection> create(const Context& context,
                                                              const InspectionDetails& details);

    /// With the edits of a completed inspection laid over it.
    [[nodiscard]] const Inspection& record() const { return record_; }
    /// The questions to show: the published ones while they can be answered, else the answered ones.
    [[nodiscard]] const std::vector<QuestionSet>& groups() const { return shownGroups_; }

    /// A queued inspection is only to be looked at.
    [[nodiscard]] bool isQueued() const { return in_carica_; }
    [[nodiscard]] bool isAnswerable() const { return record_.isLocal() && !in_carica_; }
    [[nodiscard]] bool isReadyToUpload() const;

    /// Not Conform raises an action. Any other result drops the action with its photo, unless another
    /// question of the same text, which shares it, is still Not Conform.
    [[nodiscard]] bool answer(const Question& question, Result result);
    [[nodiscard]] bool saveAnswerPhoto(const InspectionAnswer& answer, const FileName& photo);
    [[nodiscard]] bool saveAction(qsizetype position, const ActionValues& values);
    [[nodiscard]] bool queue();

private:
    OpenInspection(const Context& context, const Inspection& record, const Outbox& outbox);

    [[nodiscard]] bool needsAction(const Inspection& record, const QString& observation) const;
    [[nodiscard]] bool adopt(Inspection changed);
    [[nodiscard]] bool adopt(InspectionEdits changed);

    InspectionStore store_;
    QJsonValue userId_;
    InspectionEdits edits_;
    Inspection record_;
    bool in_carica_;
    /// Nothing if the catalogue lacks the record's type.
    std::optional<std::vector<QuestionSet>> checklist_;
    std::vector<QuestionSet> shownGroups_;
};

} // namespace kob
