#pragma once

// For use inside display/ only.

#include "display/modal_view.h"

namespace kob {

/// Plays a local video at once, with controls. A file that cannot be played leaves it black.
/// Make one only if `Stage::hasOpenGl`.
class VideoPlayer final : public ModalView {
public:
    VideoPlayer(Stage& stage, const QString& path);
};

} // namespace kob
