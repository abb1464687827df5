#pragma once

#include "platform/network.h"
#include "state/disk_queue.h"

#include <deque>

namespace kob {

/// Fetches pictures and documents from the server into the documents folder.
///
/// A file appears only after a complete answer with a 2xx status, and only once the disk holds all of it,
/// which the disk queue sees to while the frames go on. There is one download per name, however many ask for
/// it, and it goes on when they are gone. Only a few run at a time, so that hundreds of documents do not
/// hold up the reads and uploads.
class Downloader final : public Owner {
public:
    enum class Priority { Background, OnScreen };

    struct Request {
        QString serverPath;
        FileName name;
        Priority priority = Priority::Background;
        Network::OnProgress onProgress;
        Network::OnOutcome onOutcome;
        /// See `Network::download`. Of several requests for one name, the last to bring one before the
        /// download starts holds; once its owner is gone, every length is whole.
        Network::IsWhole isWhole;
    };

    Downloader(Network& network, const DocumentsFolder& documents, DiskQueue& disk, QString link);

    /// Makes one attempt. The callbacks are optional and never run before this returns.
    void fetch(const Owner& owner, Request request);
    /// Stops the download of this name, if there is one. Those who asked for it hear no more.
    void abandon(const FileName& name) { abandon(std::vector{name}); }
    void abandon(const std::vector<FileName>& names);

    /// The downloads whose bytes are all in, and that wait for the disk before they take their names.
    [[nodiscard]] std::size_t landing() const;

private:
    enum class Stage { Waiting, Running, Landing };

    struct Download final : Owner {
        QString serverPath;
        FileName name;
        Network::IsWhole isWhole;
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
    /// Hands the whole answer to the disk queue, which gives it its name once the disk holds it.
    void land(Download& download);
    void end(const Download& download, bool succeeded);

    Network& network_;
    const DocumentsFolder& documents_;
    DiskQueue& disk_;
    QString link_;
    /// By name.
    std::map<QString, Download> downloads_;
    Line onScreen_;
    Line background_;
    int running_ = 0;
};

} // namespace kob
