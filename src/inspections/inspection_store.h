#pragma once

#include "inspections/inspection_edits.h"
#include "state/context.h"

namespace kob {

/// What the device holds that the server has not got yet, apart from the local inspections themselves.
struct Outbox {
    /// By `Checklist_id`. Only inspections with edits are here.
    QHash<QString, InspectionEdits> edits;
    QStringList queuedUploads;
    QStringList queuedUpdates;

    [[nodiscard]] bool isQueued(const Inspection& record) const
    {
        return (record.isLocal() ? queuedUploads : queuedUpdates).contains(record.id());
    }
};

/// The inspections' share of the database and of the documents folder.
///
/// A read that fails gives nothing, so that it cannot pass for "there is none"; a row that does not decode
/// is skipped and stays in its table. A write is one transaction, and true means that it is on the disk;
/// then the lists of inspections on the screen are refreshed.
class InspectionStore {
public:
    explicit InspectionStore(const Context& context)
        : database_(context.database), documents_(context.documents), views_(context.views.groups_walkabout)
    {}

    /// Newest first.
    [[nodiscard]] std::optional<std::vector<Inspection>> localInspections() const;
    [[nodiscard]] std::optional<Inspection> localInspection(const QString& number) const;
    [[nodiscard]] std::optional<Outbox> outbox() const;

    /// Stores a new inspection under the next local number.
    [[nodiscard]] std::optional<Inspection> create(const InspectionDetails& details) const;
    /// Replaces a local inspection, and then deletes the photos that it no longer names.
    [[nodiscard]] bool rewrite(const Inspection& stored, const Inspection& changed) const;
    /// Deletes a local inspection, and then its photos.
    [[nodiscard]] bool remove(qint64 number) const;

    [[nodiscard]] bool saveEdits(const QString& id, const InspectionEdits& edits) const;
    /// Asks for a local inspection, or the edits of a completed one, to be sent.
    [[nodiscard]] bool queue(const Inspection& record) const;

private:
    bool announceIf(bool changed) const;

    const LocalDatabase& database_;
    const DocumentsFolder& documents_;
    const RefreshList& views_;
};

} // namespace kob
