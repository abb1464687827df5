#pragma once

#include "platform/network.h"
#include "platform/settings.h"
#include "platform/worker.h"
#include "state/answer_ends.h"
#include "state/disk_queue.h"
#include "state/login_record.h"

#include <deque>

namespace kob {

/// Whether the file at a path holds a picture that decodes. It only reads the file, and runs on the worker.
using PictureCheck = bool (*)(const QString& path);

/// Fetches pictures and documents from the server into the documents folder.
///
/// A file appears only after a complete answer that is the whole file, and only once the disk holds all of
/// it, which the disk queue sees to while the frames go on. An answer without a length of its own is complete
/// as `AnswerEnds` says; a file that begins as a picture must end as its format ends, whatever the answer
/// said, and a picture must decode too. A download fails once it passes its bound: twice the size that the
/// record gives and `kBoundMargin`, or the largest answer where the record gives none; and before it would
/// leave less free room on the disk than the room kept for the user's records. Either is logged with the
/// file's name. There is one download per name, however many ask for it, and it goes on when they are gone.
/// Only a few run at a time, so that hundreds of documents do not hold up the reads and uploads.
class Downloader final : public Owner {
public:
    /// Beside twice the record's size, for a record whose size has not kept up with its file.
    static constexpr qint64 kBoundMargin = qint64{1} << 20;

    enum class Priority { Background, OnScreen };
    enum class Content { Document, Picture };

    struct Request {
        QString serverPath;
        FileName name;
        Priority priority = Priority::Background;
        Network::OnProgress onProgress;
        Network::OnOutcome onOutcome;
        Content content = Content::Document;
        /// The size in bytes that the file's record gives, if it gives one. Of several requests for one name,
        /// the first holds.
        std::optional<qint64> recordSize;
    };

    /// The server, the largest answer and the room kept for records are those of `settings`. A file is asked
    /// for with the key of the user whom `login` holds when it starts, as its link asks.
    Downloader(Network& network, const DocumentsFolder& documents, DiskQueue& disk, Worker& worker,
               PictureCheck isPicture, const Settings& settings, const LoginRecord& login);

    /// Makes one attempt. The callbacks are optional and never run before this returns.
    void fetch(const Owner& owner, Request request);
    /// Stops the download of this name, if there is one. Those who asked for it hear no more.
    void abandon(const FileName& name) { abandon(std::vector{name}); }
    void abandon(const std::vector<FileName>& names);

    /// The downloads whose bytes are all in, and that wait for the disk before they take their names.
    [[nodiscard]] std::size_t landing() const;

private:
    enum class Stage { Waiting, Running, Decoding, Landing };

    struct Download final : Owner {
        QString serverPath;
        FileName name;
        Content content = Content::Document;
        std::optional<qint64> recordSize;
        Stage stage = Stage::Waiting;
        /// What the answer is written into.
        std::shared_ptr<AtomicFile> file;
        Signal<qint64, qint64> progressed;
        Signal<bool> ended;
    };

    /// Downloads in the order of their requests. One that has ended or started meanwhile is passed over.
    using Line = std::deque<Weak<Download>>;

    void startWaiting();
    void startFrom(Line& line, int mostRunning);
    void start(Download& download);
    /// Whether the download may grow to `total` bytes, `more` of them new on the disk. Logs a refusal.
    [[nodiscard]] bool mayHold(const Download& download, qint64 total, qint64 more) const;
    /// Lands a file once the worker has found that it is no cut picture, and a picture once it decodes as
    /// well.
    void inspect(Download& download);
    /// Hands the whole answer to the disk queue, which gives it its name once the disk holds it.
    void land(Download& download);
    void end(const Download& download, bool succeeded);

    Network& network_;
    const DocumentsFolder& documents_;
    DiskQueue& disk_;
    Worker& worker_;
    PictureCheck isPicture_;
    QString link_;
    qint64 largestAnswer_;
    qint64 roomForRecords_;
    const LoginRecord& login_;
    AnswerEnds answerEnds_;
    /// By name.
    std::map<QString, Download> downloads_;
    Line onScreen_;
    Line background_;
    int running_ = 0;
};

} // namespace kob
