#pragma once

#include "sync/book_readers.h"
#include "sync/file_share_reader.h"
#include "sync/login_request.h"
#include "sync/upload_queue.h"

namespace kob {

/// The app's whole exchange with the server. Nothing here blocks or shows a message: outcomes appear in
/// the stores, the documents folder and the database, and the views hear of them through their refresh
/// lists. When the server refuses the login, `views.group_gg` is run.
class Sync {
public:
    /// Sends nothing until it is told to.
    explicit Sync(Context& context);

    /// Loads the cached list of books and starts both book reads, which need no login.
    void startBooks();
    /// See `requestLogin`. After a success the caller runs `startSession`.
    void logIn(const QString& username, const QString& password, const Owner& owner, OnLoginResult onResult);
    /// Decodes the logged-in user's cached lists off the app's thread, so that `startSession` finds them
    /// ready. The views hear of each as it comes. Without a login it does nothing.
    void prepareSession();
    /// Shows the logged-in user's cached lists, as soon as they are decoded, and starts the downloads, reads
    /// and uploads.
    void startSession();
    /// The logout reset: forgets the login, the user's lists and views, and every answer that their readers
    /// remember or have on their way in. Files and queued records stay.
    void cancelTimersAgg();

    /// Whether a list that the screens cannot do without has yet to arrive.
    [[nodiscard]] bool firstLoadPending() const;

    // Each reads its list now, and from then on by its own timer.
    void aggiornaDatiFile() { files_.read(); }
    void aggiornaDatiLibri() { bookList_.read(); }
    /// The contents of one book, or without an id those of all.
    void aggiornaDatiLibri2(const QString& libroId = {});
    /// Puts the book's file into the stores, once; see BookContentsReader::loadBook.
    void loadBook(const QString& libroId) { bookContents_.loadBook(libroId); }
    void aggiornaDatiWalkabout() { inspections_.read(); }
    void aggiornaDatiWalkaboutDomande() { catalogue_.read(); }
    void aggiornaDatiCantieri() { sites_.read(); }
    void aggiornaDatiAttendance() { meetings_.read(); }

    // Each polls its queue now, and from then on by its own timer.
    void carica_walkabout() { newInspections_.poll(); }
    void carica_walkabout1() { inspectionUpdates_.poll(); }
    void carica_attendance() { newMeetings_.poll(); }

    /// Raised after each successful read and each adopted cache: the moment to ask `firstLoadPending` again.
    Signal<> controllBack_t;
    /// Raised when a session starts and after each file-share read, once the copies of changed documents
    /// are gone: the moment for the Android host to hand `dati_fileshare` to its own DocumentFetcher.
    Signal<> fileListChanged;

private:
    /// In the order in which they are started.
    [[nodiscard]] std::vector<Reader*> userReaders();
    void readInspectionsAgain();

    Context& context_;

    FileShareReader files_{context_, controllBack_t, fileListChanged};
    BookListReader bookList_{context_, controllBack_t};
    BookContentsReader bookContents_{context_, controllBack_t};
    Reader inspections_{context_, kInspectionsRoute, controllBack_t};
    Reader catalogue_{context_, kCatalogueRoute, controllBack_t};
    Reader sites_{context_, kSitesRoute, controllBack_t};
    Reader meetings_{context_, kMeetingsRoute, controllBack_t};

    UploadQueue newInspections_{context_, kNewInspectionRoute, [this] { readInspectionsAgain(); }};
    UploadQueue inspectionUpdates_{context_, kInspectionUpdateRoute, [this] { readInspectionsAgain(); }};
    UploadQueue newMeetings_{context_, kNewMeetingRoute, [this] { aggiornaDatiAttendance(); }};
};

} // namespace kob
