#pragma once

#include "platform/host_channel.h"
#include "platform/settings.h"
#include "platform/worker.h"
#include "state/cache_files.h"
#include "state/dates.h"
#include "state/disposal.h"
#include "state/downloader.h"
#include "state/local_database.h"
#include "state/login_record.h"
#include "state/refresh_lists.h"
#include "state/server_address.h"
#include "state/server_stores.h"

#include <QHash>

namespace kob {

/// Everything app-wide that needs no screen. Start-up builds one and hands it down.
struct Context {
    static constexpr int kWorkerThreads = 2;

    /// Opens the data folder of `chosen`; see DocumentsFolder for `key`. Throws StartupError. The picture
    /// check comes from the layer that draws, as this one links no library that decodes pictures.
    Context(Settings chosen, Clock& time, PictureCheck isPicture, const QByteArray& key = {});

    [[nodiscard]] const Device& device() const { return settings.device; }
    [[nodiscard]] DateRecord now() const { return DateRecord::of(clock.wallTime()); }
    [[nodiscard]] QUrl url(const QString& path, const Query& query = {}) const
    {
        return serverUrl(settings.link, path, query);
    }

    const Settings settings;
    Clock& clock;
    /// Decodes what cannot be decoded within a frame.
    Worker worker{kWorkerThreads};
    const DocumentsFolder documents;
    /// The thread of `disk`.
    Worker diskThread{1};
    /// Puts the lists and the downloads on the disk, off the app's thread.
    DiskQueue disk{documents, diskThread};
    /// The server's lists as kept on the disk.
    CacheFiles caches{documents, disk};
    /// Frees the lists that answers replace.
    Disposal disposal{clock};
    const LocalDatabase database;
    Network network;
    Downloader downloader;
    HostChannel host;

    LoginRecord dati_login;
    ServerStores stores;
    RefreshLists views;
    /// The progress in percent of each document that is being fetched, by `Fileshare_id`.
    QHash<QString, int> in_download;

    /// The language of the shared experiences, and that of the manager's tools and the books.
    QString lingua_files = "EN";
    QString lingua_files2 = "EN";
};

} // namespace kob
