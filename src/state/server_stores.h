#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>

#include <map>

namespace kob {

/// A category of the file share.
struct FileCategory {
    QString id;
    QString tit;
    QString desc;
};

/// The last good answer of each server list, whole. `sync/` replaces them; the screens only read.
struct ServerStores {
    QJsonObject dati_fileshare;
    /// By category number.
    std::map<double, FileCategory> dati_fileshare_categorie;
    QJsonObject dati_libri;
    /// The whole of each book that has been read or loaded from its file, by `Libro_id`.
    QHash<QString, QJsonObject> bookContents;
    QJsonObject dati_walkabout{{"records", QJsonArray()}};
    QJsonObject dati_domande_walkabout{{"tipologie", QJsonArray()}};
    QJsonObject dati_cantieri;
    QJsonObject dati_attendance{{"records", QJsonArray()}, {"categorie", QJsonArray()}};

    /// Empties all but the books and the inspection catalogue.
    void forgetUser()
    {
        *this = {.dati_libri = dati_libri,
                 .bookContents = bookContents,
                 .dati_domande_walkabout = dati_domande_walkabout};
    }
};

} // namespace kob
