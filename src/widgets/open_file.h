#pragma once

#include "state/shared_file.h"
#include "widgets/scene.h"

namespace kob {

// Only what is in the documents folder opens; anything else does nothing. On Android the host opens it.

/// A PDF document or a picture in the viewer, a video in the player. Other kinds stay closed.
void openDocument(Scene& gg, const SharedFile& file);
void openPhoto(Scene& gg, const FileName& photo, const QString& title = {});

/// The picture that stands for the document's kind, drawn at `kFileIconSize`.
[[nodiscard]] QString fileIcon(const SharedFile& file);
constexpr QSizeF kFileIconSize{30, 38};

} // namespace kob
