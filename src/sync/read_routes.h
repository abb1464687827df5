/*
 * Describes the server's lists as constants, so that one `Reader` can serve different lists. The
 * reader posts to the route's path, with a query that depends on the audience, and by default
 * writes the answer to the cache and then the store. It then refreshes the views and sets the next
 * read by the period. Store and views are pointers to members, which the reader applies to the
 * `Context` it was given.
 */
#pragma once

#include "platform/clock.h"
#include "state/new_file_marks.h"
#include "state/refresh_lists.h"
#include "state/server_stores.h"

namespace kob {

// Also decides what becomes of an answer once its session has ended: `Reader` drops it for `User`
// and still takes it for `Everybody`.
enum class Audience {
    /// Read with the apikey, and only while somebody is logged in.
    User,
    Everybody,
};

/// One list of the server: where it is read, how often, where it is kept and who shows it.
struct ReadRoute {
    const char* path;
    Audience audience;
    /// From a successful read to the next one.
    Duration period;
    // The name of the copy on the disk; null in a route that has none.
    const char* cache;
    // Null in a route without a store. `Reader::fillStore` uses it untested, so the answers of
    // such a route must not reach `Reader::keep`.
    QJsonObject ServerStores::*store;
    // Must be set in every route: `Reader::succeed` uses it untested, and refreshes these views
    // even when an answer repeats the last.
    RefreshList RefreshLists::*views;
};

constexpr ReadRoute kFileShareRoute{.path = "/API/v1.4/fileshare/read.php",
                                    .audience = Audience::User,
                                    .period = 200s,
                                    .cache = new_files::kListCache,
                                    .store = &ServerStores::dati_fileshare,
                                    .views = &RefreshLists::groups_fileshare};

constexpr ReadRoute kBookListRoute{.path = "/API/v1.4/libri/read.php",
                                   .audience = Audience::Everybody,
                                   .period = 200s,
                                   .cache = "libri.json",
                                   .store = &ServerStores::dati_libri,
                                   .views = &RefreshLists::groups_libri};

/// Has no store, and one file per book in place of a cache.
constexpr ReadRoute kBookContentsRoute{.path = "/API/v1.4/libri/read-full.php",
                                       .audience = Audience::Everybody,
                                       .period = 200s,
                                       .views = &RefreshLists::groups_libri};

// The period is also the first wait after an answer refused for its size: 70 s here, then 140 s,
// then 280 s, doubling up to `kFirstRefusals`.
constexpr ReadRoute kInspectionsRoute{.path = "/API/v1.4/inspection/read.php",
                                      .audience = Audience::User,
                                      .period = 70s,
                                      .cache = "walkabout.json",
                                      .store = &ServerStores::dati_walkabout,
                                      .views = &RefreshLists::groups_walkabout};

constexpr ReadRoute kCatalogueRoute{.path = "/API/v1.4/inspection/read-voci.php",
                                    .audience = Audience::User,
                                    .period = 70s,
                                    .cache = "walkabout_domande.json",
                                    .store = &ServerStores::dati_domande_walkabout,
                                    .views = &RefreshLists::groups_walkabout};

// Shares its views with the inspections and the catalogue, so an answer to one of the three
// refreshes them for all.
constexpr ReadRoute kSitesRoute{.path = "/API/v1.4/cantieri/",
                                .audience = Audience::User,
                                .period = 70s,
                                .cache = "cantieri.json",
                                .store = &ServerStores::dati_cantieri,
                                .views = &RefreshLists::groups_walkabout};

constexpr ReadRoute kMeetingsRoute{.path = "/API/v1.4/meeting/read.php",
                                   .audience = Audience::User,
                                   .period = 70s,
                                   .cache = "attendance.json",
                                   .store = &ServerStores::dati_attendance,
                                   .views = &RefreshLists::groups_attendance};

} // namespace kob
