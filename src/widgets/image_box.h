#pragma once

#include "display/group.h"
#include "display/image.h"
#include "state/context.h"

namespace kob {

/// A box that a picture of the documents folder covers: a photo, or a server picture, which it downloads
/// if need be. While there is no picture to show, it shows a small placeholder.
class ImageBox final : public Image {
public:
    /// `defaultImage`, if given, is artwork that stands in while a server picture is missing.
    ImageBox(Stage& stage, Context& context, QSizeF size = {}, QString defaultImage = {});

    void showPlaceholder();
    /// Shows a file of the documents folder as it is now, or the placeholder if it holds no picture.
    void showFile(const FileName& name);
    /// The placeholder at once, and the file after `delay`.
    void showFileAfter(Duration delay, const FileName& name);

    /// Shows the server's picture from its cache file, or makes one attempt to download it. A cached
    /// picture is used for ever; an empty path or name downloads nothing.
    void aggiornaUrl(const QString& serverPath, const FileName& cacheName);
    /// With the path's last segment as the cache name.
    void aggiornaUrl(const QString& serverPath) { aggiornaUrl(serverPath, cachedPictureName(serverPath)); }

private:
    void decodingFailed() override;
    bool showIfPicture(const FileName& name);

    Context& context_;
    QString defaultImage_;
    /// Owns the wait for the picture that was asked for last.
    Tag awaited_;
    /// Downloads the server picture on show again, once, should its cache file prove damaged.
    Action refetch_;
};

inline ImageBox& createRectImageBase(Group& parent, Context& context, QSizeF size = {})
{
    return parent.add<ImageBox>(context, size);
}

inline ImageBox& createImageFromURL(Group& parent, Context& context, const QString& serverPath,
                                    const FileName& cacheName, QSizeF size = {},
                                    const QString& defaultImage = {})
{
    auto& box = parent.add<ImageBox>(context, size, defaultImage);
    box.aggiornaUrl(serverPath, cacheName);
    return box;
}

} // namespace kob
