#pragma once

#include "state/version.h"

#include <QString>

namespace kob {

constexpr auto app_name = "ORVANE K.O.B.";

/// How the server knows this installation. The values are those of its first launch, for good.
struct Identity {
    QString app_uid;
    QString device_id;
    QString plat_version;
};

} // namespace kob
