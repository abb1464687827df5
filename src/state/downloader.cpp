#include "state/downloader.h"

#include "state/server_address.h"

namespace kob {
namespace {

// Of the six connections that Qt opens to one host. One is kept for the pictures that the user waits for.
constexpr int kMostInBackground = 3;
constexpr int kMostAtOnce = 4;

} // namespace

Downloader::Downloader(Network& network, const DocumentsFolder& documents, DiskQueue& disk, Worker& worker,
                       PictureCheck isPicture, QString link, const LoginRecord& login)
    : network_(network),
      documents_(documents),
      disk_(disk),
      worker_(worker),
      isPicture_(isPicture),
      link_(std::move(link)),
      login_(login)
{}

void Downloader::fetch(const Owner& owner, Request request)
{
    Download& download = downloads_[request.name.text()];
    if (download.stage == Stage::Waiting) {
        download.serverPath = request.serverPath;
        download.name = request.name;
        download.content = request.content;
        download.recordSize = request.recordSize;
        (request.priority == Priority::OnScreen ? onScreen_ : background_).emplace_back(download);
    }
    download.progressed.connect(owner, std::move(request.onProgress));
    download.ended.connect(owner, std::move(request.onOutcome));
    startWaiting();
}

void Downloader::abandon(const std::vector<FileName>& names)
{
    for (const FileName& name : names) {
        answerEnds_.forget(name);
        const auto gone = downloads_.extract(name.text());
        if (!gone)
            continue;
        // One that lands is never named: the disk queue hears that its owner is gone.
        if (gone.mapped().stage == Stage::Running)
            --running_;
    }
    startWaiting();
}

std::size_t Downloader::landing() const
{
    const auto isLanding = [](const auto& download) { return download.second.stage == Stage::Landing; };
    return static_cast<std::size_t>(std::ranges::count_if(downloads_, isLanding));
}

void Downloader::startWaiting()
{
    startFrom(onScreen_, kMostAtOnce);
    startFrom(background_, kMostInBackground);
}

void Downloader::startFrom(Line& line, int mostRunning)
{
    for (; running_ < mostRunning && !line.empty(); line.pop_front())
        if (Download* next = line.front().get(); next && next->stage == Stage::Waiting)
            start(*next);
}

void Downloader::start(Download& download)
{
    download.stage = Stage::Running;
    download.file = documents_.startWriting(download.name);
    ++running_;
    network_.download(
        fileUrl(link_, download.serverPath, login_.apikey()), download.file, download,
        [&download](qint64 transferred, qint64 estimated) { download.progressed(transferred, estimated); },
        [this, &download](bool isWhole) {
            --running_;
            startWaiting();
            if (!isWhole)
                return end(download, false);
            download.content == Content::Picture ? decode(download) : land(download);
        },
        [this, &download](qint64 length) {
            return answerEnds_.isWhole(download.name, length, download.recordSize);
        });
}

void Downloader::decode(Download& download)
{
    download.stage = Stage::Decoding;
    // What the worker reads must have left the file's buffer.
    if (!download.file->flush())
        return end(download, false);
    worker_.run<bool>(
        download, [isPicture = isPicture_, path = download.file->draftPath()] { return isPicture(path); },
        [this, &download](bool decodes) { decodes ? land(download) : end(download, false); });
}

void Downloader::land(Download& download)
{
    download.stage = Stage::Landing;
    // A document can always be fetched again, so its name needs no sync of the folder.
    disk_.land(download, download.file, [this, &download](DiskQueue::Outcome outcome) {
        end(download, outcome == DiskQueue::Outcome::Named);
    });
}

void Downloader::end(const Download& download, bool succeeded)
{
    const Signal<bool> ended = download.ended;
    downloads_.erase(download.name.text());
    ended(succeeded);
}

} // namespace kob
