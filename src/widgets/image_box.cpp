/*
 * Shows a picture file if its size can be read, and otherwise falls back to a placeholder, default
 * artwork or a download. Each new request first goes through `showPlaceholder`, which drops the
 * wait and the spare download of the one before.
 */
#include "widgets/image_box.h"

#include "display/pictures.h"

namespace kob {
namespace {

Picture placeholder()
{
    return Picture::covering("icon_no_image.png", 0.2);
}

} // namespace

ImageBox::ImageBox(Stage& stage, Context& context, QSizeF size, QString defaultImage)
    : Image(stage, placeholder(), size), context_(context), defaultImage_(std::move(defaultImage))
{}

void ImageBox::showPlaceholder()
{
    // Without this, a delayed file or a download asked for earlier could still replace the newer
    // picture.
    awaited_.cancel();
    refetch_ = {};
    aggiornaImage(placeholder());
}

void ImageBox::showFile(const FileName& name)
{
    showPlaceholder();
    showIfPicture(name);
}

void ImageBox::showFileAfter(Duration delay, const FileName& name)
{
    showPlaceholder();
    clock().after(delay, awaited_, [this, name] { showIfPicture(name); });
}

void ImageBox::aggiornaUrl(const QString& serverPath, const FileName& cacheName)
{
    // The picture is already on show, so it stays, without a flash of the placeholder.
    if (!cacheName.isEmpty() && picture() == Picture::file(context_.documents.path(cacheName)))
        return;
    showPlaceholder();

    const Action fetch = [this, serverPath, cacheName] {
        if (cacheName.isEmpty())
            return;
        // Whatever the name holds is no picture that shows. Gone, it is also fetched by the prefetch of the
        // pictures, should this attempt fail.
        context_.documents.remove(cacheName);
        if (!defaultImage_.isEmpty())
            aggiornaImage(Picture::covering(defaultImage_));
        if (!serverPath.isEmpty())
            context_.downloader.fetch(awaited_,
                                      {.serverPath = serverPath,
                                       .name = cacheName,
                                       .priority = Downloader::Priority::OnScreen,
                                       .onOutcome = [this, cacheName](bool) { showIfPicture(cacheName); },
                                       .content = Downloader::Content::Picture});
    };
    // A readable size does not prove that the whole file decodes, so the download is kept ready
    // for `decodingFailed`. Without a readable picture it starts now.
    if (showIfPicture(cacheName))
        refetch_ = fetch;
    else
        fetch();
}

void ImageBox::decodingFailed()
{
    aggiornaImage(placeholder());
    // `refetch_` is emptied before it runs, so a new file that is damaged too does not start an
    // endless round of downloads.
    run(std::exchange(refetch_, {}));
}

bool ImageBox::showIfPicture(const FileName& name)
{
    const QString path = context_.documents.path(name);
    if (!pictureSize(path))
        return false;
    aggiornaImage(Picture::file(path));
    return true;
}

} // namespace kob
