#pragma once

#include "meetings/meeting.h"
#include "state/context.h"
#include "state/new_photo.h"

namespace kob {

/// The meetings made on the device, from their first save until they are deleted or sent.
///
/// A change returns whether it is on the disk. If so, the meeting lists have been told; if not, nothing
/// has changed. Every apostrophe of a meeting is stored as a right single quotation mark.
class MeetingStore {
public:
    explicit MeetingStore(Context& context) : context_(context) {}

    /// Newest first. A row that holds no meeting is skipped, and stays in its table.
    [[nodiscard]] std::vector<Meeting> all() const;
    /// It stays free until a meeting is inserted under it, and is never given out again afterwards.
    /// Nothing if the database cannot be read.
    [[nodiscard]] std::optional<qint64> nextNumber() const;
    /// The numbers of the meetings that wait to be sent. Those must not be changed any more.
    [[nodiscard]] QSet<qint64> queued() const;

    [[nodiscard]] bool insert(const Meeting& meeting) const;
    [[nodiscard]] bool update(const Meeting& meeting) const;
    /// Gives the stored meeting, and `meeting` with it, this photo in place of the one that it had.
    [[nodiscard]] bool replacePhoto(Meeting& meeting, NewPhoto photo) const;
    [[nodiscard]] bool enqueue(const Meeting& meeting) const;
    /// Deletes the meeting and its photo.
    [[nodiscard]] bool remove(const Meeting& meeting) const;

private:
    [[nodiscard]] bool rewrite(const Meeting& meeting) const;
    [[nodiscard]] bool announceIf(bool changed) const;

    Context& context_;
};

} // namespace kob
