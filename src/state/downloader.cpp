/*
 * Runs each requested download from its waiting line through the network transfer, a check of the
 * content and the disk queue's landing, and then tells everyone who asked whether it succeeded.
 * The entry in `downloads_` is the state that these steps share, and it also owns their callbacks,
 * so erasing it is how a download is dropped. `running_` counts transfers only: a download that is
 * being decoded or landed holds no place. Whatever adds a waiting download or frees a place calls
 * `startWaiting` afterwards.
 */
#include "state/downloader.h"

#include "platform/log.h"
#include "state/picture_ends.h"
#include "state/server_address.h"

namespace kob {
namespace {

// Of the six connections that Qt opens to one host. One is kept for the pictures that the user waits for.
constexpr int kMostInBackground = 3;
constexpr int kMostAtOnce = 4;

} // namespace

Downloader::Downloader(Network& network, const DocumentsFolder& documents, DiskQueue& disk, Worker& worker,
                       PictureCheck isPicture, const Settings& settings, const LoginRecord& login)
    : network_(network),
      documents_(documents),
      disk_(disk),
      worker_(worker),
      isPicture_(isPicture),
      link_(settings.link),
      largestAnswer_(settings.largestAnswer),
      roomForRecords_(settings.roomForRecords),
      login_(login)
{}

// A name that is already under way gains listeners rather than a second transfer. One that still
// waits joins a line again, so an on-screen request can bring forward a background one; the entry
// left behind is passed over later, because its stage has moved on or its download is gone.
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
    // Called once all the names are gone: within the loop it could start a download that a later
    // name is about to drop.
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

// Both lines are held against the same `running_`. With three transfers running, whichever line
// they came from, an on-screen download still starts as the fourth, while a background one waits
// until fewer than three run.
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
            // The place is given up before the content is checked, so the next transfer need not
            // wait for decoding or the disk.
            --running_;
            startWaiting();
            isWhole ? inspect(download) : end(download, false);
        },
        [this, &download](qint64 length) {
            return answerEnds_.isWhole(download.name, length, download.recordSize);
        },
        [this, &download](qint64 total, qint64 more) { return mayHold(download, total, more); });
}

bool Downloader::mayHold(const Download& download, qint64 total, qint64 more) const
{
    // A record size of 5,000,000 gives a bound of 10,000,000 + 1,048,576 = 11,048,576 bytes, and a
    // total of exactly that still passes. A recorded size of 0 counts as given and leaves the
    // margin alone.
    const qint64 bound = download.recordSize ? 2 * *download.recordSize + kBoundMargin : largestAnswer_;
    if (total > bound) {
        qCWarning(appLog).noquote() << "The download of" << download.name.text()
                                    << "is stopped at its bound of" << bound << "bytes";
        return false;
    }
    // Where the system cannot tell the free room, the bound alone holds.
    if (const std::optional<qint64> room = documents_.freeRoom(); room && *room - more < roomForRecords_) {
        qCWarning(appLog).noquote() << "The download of" << download.name.text() << "is stopped at" << total
                                    << "bytes: it would leave less than the" << roomForRecords_
                                    << "bytes of free room kept for the user's records";
        return false;
    }
    return true;
}

void Downloader::inspect(Download& download)
{
    // What is read next must have left the file's buffer.
    if (!download.file->flush())
        return end(download, false);
    const QString path = download.file->draftPath();
    // A few bytes that the app has just written, still in the system's cache.
    if (download.content == Content::Document && !beginsAsPicture(path))
        return land(download);
    // Pictures always come this far, and so do documents that begin as one, but the decoding check
    // is passed along for pictures only. The job takes the path and the check by value, so it
    // never reads the download from the worker's thread.
    download.stage = Stage::Decoding;
    worker_.run<bool>(
        download,
        [isPicture = download.content == Content::Picture ? isPicture_ : nullptr, path] {
            const std::optional<QByteArray> bytes = readFile(path);
            return bytes && !isCutPicture(*bytes) && (!isPicture || isPicture(path));
        },
        [this, &download](bool whole) { whole ? land(download) : end(download, false); });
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
    // Copied because the erase destroys the download along with its signal. The entry goes first,
    // so that a listener who fetches the same name again gets a new download; `download` must not
    // be used after the erase.
    const Signal<bool> ended = download.ended;
    downloads_.erase(download.name.text());
    ended(succeeded);
}

} // namespace kob
