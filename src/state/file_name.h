#pragma once

#include <QString>

namespace kob {

/// The name of a file in the documents folder. However it was made, it stays inside that folder and
/// fits the file system. An empty name stands for no file.
class FileName {
public:
    FileName() = default;

    /// A name that comes, whole or in part, from a server record, a user's text or the host. An ordinary
    /// name stays as it is; none can stand for one of the app's own files. Applied to its own result
    /// it changes nothing, so such a name may be stored and read back.
    [[nodiscard]] static FileName outside(const QString& name);
    /// One of the app's own files: the database, the login, a cache or an upload payload.
    [[nodiscard]] static FileName own(const QString& name);

    [[nodiscard]] const QString& text() const { return text_; }
    [[nodiscard]] bool isEmpty() const { return text_.isEmpty(); }

    bool operator==(const FileName&) const = default;

private:
    explicit FileName(QString text) : text_(std::move(text)) {}

    QString text_;
};

/// The file that carries a record to the server. It is written again for each attempt.
[[nodiscard]] bool isPayloadFile(const FileName& name);
/// A name that the app gives to a photo taken for an inspection or a meeting.
[[nodiscard]] bool isDevicePhoto(const FileName& name);

/// What follows the last "/" of a server path.
[[nodiscard]] QString getFileFromUrl(const QString& path);
/// What follows the last "." of a name or path; "" without one.
[[nodiscard]] QString getExtFromUrl(const QString& path);

/// The name under which the picture at a server path is kept: its last segment. A link whose query carries a
/// secret, the user's key as a server hands it out, is named without its query; any other keeps the name that
/// it has always had.
[[nodiscard]] FileName cachedPictureName(const QString& serverPath);

/// The file that holds the contents of the book with this `Libro_id`, as the server sent them.
[[nodiscard]] inline FileName bookFileName(const QString& id)
{
    return FileName::own("libro_" + id + ".json");
}

} // namespace kob
