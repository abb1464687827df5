#pragma once

namespace kob::server {

/// The JSON objects that the server keeps, each in the shape of its file in `sample/lists/`.
enum class List {
    Users,       ///< `users`: `username`, `password`, `apikey` and the profile keys
    Sites,       ///< `cantieri`
    Catalogue,   ///< `tipologie`, `categorie_tipologie`, `lingue`
    Inspections, ///< `records`
    Meetings,    ///< `records`, `categorie`
    Files,       ///< `records`, `lingue`
    Books,       ///< `libri`, each with its `Capitoli`; `lingue`
};

} // namespace kob::server
