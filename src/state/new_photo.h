#pragma once

#include "state/documents_folder.h"

namespace kob {

/// A photo that has been taken but not yet saved with its record. If its name was in use, it waits under
/// another, so that the photo stored before is still there should the user not save.
struct NewPhoto {
    /// Where it lies now.
    FileName file;
    /// What the record is to call it.
    FileName name;

    /// Writes a photo that is wanted under `name`. Nothing if it could not be written.
    [[nodiscard]] static std::optional<NewPhoto> store(const DocumentsFolder& documents, const FileName& name,
                                                       const QByteArray& jpeg);
    /// The photo that the host, asked for `wanted`, has put under `reported`.
    [[nodiscard]] static NewPhoto fromHost(const FileName& wanted, const FileName& reported);

    /// Gives the photo its name and writes the record that names it, in an order that is safe wherever it
    /// is broken off. `namedSoFar` is the photo that the stored record names, if any.
    [[nodiscard]] bool saveWith(const DocumentsFolder& documents, const FileName& namedSoFar,
                                const std::function<bool()>& writeRecord);
    /// Deletes the photo if it still waits for its name.
    void discard(const DocumentsFolder& documents) const;

private:
    [[nodiscard]] bool takeName(const DocumentsFolder& documents);
};

} // namespace kob
