#pragma once

#include "state/context.h"
#include "sync/upload_routes.h"

namespace kob {

/// One record as the server takes it: a JSON payload signed with the present login, and the photos.
struct UploadForm {
    /// Writes the payload file and opens the photos. A photo that is not in the folder is left out. Nothing
    /// if the payload cannot be written or a photo that is there cannot be read: no record is sent short.
    [[nodiscard]] static std::optional<UploadForm> prepare(const Context& context, const UploadRoute& route,
                                                           const QString& id, const QJsonObject& record);

    std::vector<FormPart> parts;
    /// The files behind the parts, which can go once the server has the record.
    std::vector<FileName> files;
};

} // namespace kob
