/*
 * Builds the app-wide objects on top of one another, then calls `removeLeftovers` with the
 * finished folder and database.
 */
#include "state/context.h"

#include "state/leftovers.h"

namespace kob {

// Members are built in the order of their declaration; `chosen` is moved from first, so the others
// read `settings`.
Context::Context(Settings chosen, Clock& time, PictureCheck isPicture, const QByteArray& key)
    : settings(std::move(chosen)),
      clock(time),
      documents(settings.dataFolder, key),
      database(documents, {.app_uid = QString::number(clock.wallTime().toSecsSinceEpoch()),
                           .device_id = Device::identifier(),
                           .plat_version = device().hardware().platformVersion}),
      network(clock, settings.extraCertificate, settings.largestAnswer),
      downloader(network, documents, disk, worker, isPicture, settings, dati_login),
      dati_login(documents)
{
    removeLeftovers(documents, database);
}

} // namespace kob
