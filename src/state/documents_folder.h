#pragma once

#include "platform/files.h"
#include "platform/secret_box.h"
#include "state/file_name.h"

#include <QJsonObject>
#include <QLockFile>

namespace kob {

/// The folder that holds everything the app keeps. It is owner-only, and so are its files; a file in
/// it is always whole, because it is written elsewhere and then moved in.
class DocumentsFolder {
public:
    /// Opens `dataFolder`/documents. `key` encrypts the protected files; when it is empty, a key is kept
    /// in an owner-only file of `dataFolder`. Throws StartupError, also while another process uses the
    /// folder.
    DocumentsFolder(const QString& dataFolder, const QByteArray& key);

    /// Empty for an empty name.
    [[nodiscard]] QString path(const FileName& name) const;
    [[nodiscard]] bool contains(const FileName& name) const;

    [[nodiscard]] std::optional<QByteArray> read(const FileName& name) const;
    /// Nothing if the file is missing or holds no JSON object.
    [[nodiscard]] std::optional<QJsonObject> readObject(const FileName& name) const;
    [[nodiscard]] bool write(const FileName& name, const QByteArray& bytes) const;
    /// For content that arrives piece by piece; by default, content that is fetched again if a power cut
    /// loses it.
    [[nodiscard]] std::shared_ptr<AtomicFile>
    startWriting(const FileName& name, AfterPowerCut afterPowerCut = AfterPowerCut::MayBeMissing) const;

    /// For files that hold the apikey: encrypted at rest, and read back as the exact bytes written.
    [[nodiscard]] bool writeProtected(const FileName& name, const QByteArray& bytes) const;
    [[nodiscard]] std::optional<QByteArray> readProtected(const FileName& name) const;

    /// Replaces `to` atomically.
    [[nodiscard]] bool rename(const FileName& from, const FileName& to) const;
    /// A missing file is skipped.
    void remove(const FileName& name) const;
    /// The plain files of the folder, links left out.
    [[nodiscard]] std::vector<FileName> files() const;
    /// The bytes that the folder's disk has free for the app, or nothing where the system cannot tell.
    [[nodiscard]] std::optional<qint64> freeRoom() const;

    /// Whether the app has been started on `dataFolder` before.
    [[nodiscard]] static bool existsIn(const QString& dataFolder);
    /// The file of `dataFolder` that holds the key where no keychain does.
    [[nodiscard]] static QString keyFile(const QString& dataFolder) { return dataFolder + "/key"; }

private:
    void prepareScratch() const;
    [[nodiscard]] QByteArray keyFromFile(const QString& path) const;

    QString folder_;
    QString scratch_;
    QLockFile lock_;
    std::optional<SecretBox> secrets_;
};

} // namespace kob
