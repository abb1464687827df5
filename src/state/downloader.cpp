#include "state/downloader.h"

#include "state/server_address.h"

namespace kob {
namespace {

// Of the six connections that Qt opens to one host. One is kept for the pictures that the user waits for.
constexpr int kMostInBackground = 3;
constexpr int kMostAtOnce = 4;

} // namespace

Downloader::Downloader(Network& network, const DocumentsFolder& documents, QString link)
    : network_(network), documents_(documents), link_(std::move(link))
{}

void Downloader::fetch(const Owner& owner, Request request)
{
    Download& download = downloads_[request.name.text()];
    if (!download.running) {
        download.serverPath = request.serverPath;
        download.name = request.name;
        if (request.isWhole)
            download.isWhole = [lifetime = owner.lifetime(), isWhole = std::move(request.isWhole)](
                                   qint64 length) { return !lifetime || isWhole(length); };
        (request.priority == Priority::OnScreen ? onScreen_ : background_).emplace_back(download);
    }
    download.progressed.connect(owner, std::move(request.onProgress));
    download.ended.connect(owner, std::move(request.onOutcome));
    startWaiting();
}

void Downloader::abandon(const std::vector<FileName>& names)
{
    for (const FileName& name : names)
        if (const auto gone = downloads_.extract(name.text()); gone && gone.mapped().running)
            --running_;
    startWaiting();
}

void Downloader::startWaiting()
{
    startFrom(onScreen_, kMostAtOnce);
    startFrom(background_, kMostInBackground);
}

void Downloader::startFrom(Line& line, int mostRunning)
{
    for (; running_ < mostRunning && !line.empty(); line.pop_front())
        if (Download* next = line.front().get(); next && !next->running)
            start(*next);
}

void Downloader::start(Download& download)
{
    download.running = true;
    ++running_;
    network_.download(
        serverUrl(link_, download.serverPath), documents_.startWriting(download.name), download,
        [&download](qint64 transferred, qint64 estimated) { download.progressed(transferred, estimated); },
        [this, &download](bool succeeded) {
            const Signal<bool> ended = download.ended;
            abandon(download.name);
            ended(succeeded);
        },
        download.isWhole);
}

} // namespace kob
