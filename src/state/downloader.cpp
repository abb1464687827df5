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
    auto download = std::ranges::find(downloads_, request.name, &Download::name);
    if (download == downloads_.end()) {
        download = downloads_.emplace(downloads_.end());
        download->serverPath = request.serverPath;
        download->name = request.name;
    }
    download->priority = std::max(download->priority, request.priority);
    download->progressed.connect(owner, std::move(request.onProgress));
    download->ended.connect(owner, std::move(request.onOutcome));
    startWaiting();
}

void Downloader::abandon(const FileName& name)
{
    downloads_.remove_if([&name](const Download& download) { return download.name == name; });
    startWaiting();
}

void Downloader::startWaiting()
{
    auto running = std::ranges::count_if(downloads_, &Download::running);
    for (const auto& [priority, limit] :
         {std::pair(Priority::OnScreen, kMostAtOnce), std::pair(Priority::Background, kMostInBackground)})
        for (Download& download : downloads_)
            if (running < limit && !download.running && download.priority == priority) {
                start(download);
                ++running;
            }
}

void Downloader::start(Download& download)
{
    download.running = true;
    network_.download(
        serverUrl(link_, download.serverPath), documents_.startWriting(download.name), download,
        [&download](qint64 transferred, qint64 estimated) { download.progressed(transferred, estimated); },
        [this, &download](bool succeeded) {
            const Signal<bool> ended = download.ended;
            abandon(FileName(download.name));
            ended(succeeded);
        });
}

} // namespace kob
