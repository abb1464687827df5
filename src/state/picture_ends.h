#pragma once

#include <QByteArray>
#include <QString>

namespace kob {

// A decoder fills in what a cut picture lacks, so only the picture's own end tells whether it is whole.

/// Whether the file at `path` begins as a JPEG, a PNG or a GIF does. It reads its first few bytes.
[[nodiscard]] bool beginsAsPicture(const QString& path);

/// Whether the bytes begin as a JPEG, a PNG or a GIF does and fail to end as that format ends: a JPEG with
/// the end-of-image marker after its last scan, whatever follows it, a PNG with its IEND chunk, a GIF with
/// its trailer. Other bytes are no picture of these formats, and are not cut.
[[nodiscard]] bool isCutPicture(QByteArrayView bytes);

} // namespace kob
