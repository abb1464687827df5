#pragma once

#include "display/alerts.h"
#include "display/system_services.h"
#include "sync/document_fetcher.h"

namespace kob {

/// The application that carries the app on Android: it closes the app, takes photos, opens files and
/// fetches the shared documents. The screens reach it only through `Context::host`.
class NativeHost : public Owner {
public:
    /// Each time that `fileListChanged` is raised, the missing documents of `dati_fileshare` are fetched.
    NativeHost(Context& context, SystemServices& system, Alerts& alerts, Signal<>& fileListChanged);

private:
    void handle(const HostMessage& request);
    void answerWithPhoto(PhotoSource source, const FileName& name);
    void open(const FileName& name);

    Context& context_;
    SystemServices& system_;
    Alerts& alerts_;
    /// The host's own: the screens know nothing of its downloads.
    DocumentFetcher::Progress progress_;
    DocumentFetcher fetcher_{context_, progress_};
};

} // namespace kob
