#pragma once

#include "state/new_photo.h"
#include "widgets/scene.h"

namespace kob {

/// Asks for a photo that is to be called `name`: on Android from the host, elsewhere from the system's
/// library or camera, with an alert if the device has none. `onPhoto` does not run if the user gives up.
void askForPhoto(Scene& gg, PhotoSource source, const FileName& name, const Owner& owner,
                 const std::function<void(NewPhoto)>& onPhoto);

/// The system's part of that, which the host shares: lets the user pick or take a photo and stores it. An
/// alert tells of a missing source or a failed write.
void storeSystemPhoto(SystemServices& system, Alerts& alerts, const DocumentsFolder& documents,
                      PhotoSource source, const FileName& name, const Owner& owner,
                      const std::function<void(NewPhoto)>& onPhoto);

} // namespace kob
