#pragma once

#include "platform/network.h"
#include "state/documents_folder.h"

namespace kob {

/// Fetches pictures and documents from the server into the documents folder.
///
/// A file appears only after a complete answer with a 2xx status. There is one download per name,
/// however many ask for it, and it goes on when they are gone. Only a few run at a time, so that
/// hundreds of documents do not hold up the reads and uploads.
class Downloader {
public:
    enum class Priority { Background, OnScreen };

    struct Request {
        QString serverPath;
        FileName name;
        Priority priority = Priority::Background;
        Network::OnProgress onProgress;
        Network::OnOutcome onOutcome;
    };

    Downloader(Network& network, const DocumentsFolder& documents, QString link);

    /// Makes one attempt. The callbacks are optional and never run before this returns.
    void fetch(const Owner& owner, Request request);
    /// Stops the download of this name, if there is one. Those who asked for it hear no more.
    void abandon(const FileName& name);

private:
    struct Download final : Owner {
        QString serverPath;
        FileName name;
        Priority priority = Priority::Background;
        bool running = false;
        Signal<qint64, qint64> progressed;
        Signal<bool> ended;
    };

    void startWaiting();
    void start(Download& download);

    Network& network_;
    const DocumentsFolder& documents_;
    QString link_;
    std::list<Download> downloads_;
};

} // namespace kob
