#pragma once

#include "state/new_photo.h"
#include "widgets/scene.h"

namespace kob {

/// Asks for a photo that is to be called `name`: on Android from the host, elsewhere from the system's
/// library or camera, with an alert if the device has none. `onPhoto` does not run if the user gives up.
void askForPhoto(Scene& gg, PhotoSource source, const FileName& name, const Owner& owner,
                 const std::function<void(NewPhoto)>& onPhoto);

} // namespace kob
