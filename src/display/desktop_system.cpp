/*
 * Passes links, files and quitting to Qt, and opens modal views on the stage for videos and
 * photos.
 */
#include "display/desktop_system.h"

#include "display/photo_pickers.h"
#include "display/video_player.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace kob {

void DesktopSystem::openUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

void DesktopSystem::openFile(const QString& path)
{
    openUrl(QUrl::fromLocalFile(path));
}

void DesktopSystem::playVideo(const QString& path)
{
    // Without OpenGL the file goes to the application that the desktop has for it.
    if (stage_.hasOpenGl())
        stage_.modalLayer().add<VideoPlayer>(path).open();
    else
        openFile(path);
}

bool DesktopSystem::has(PhotoSource source)
{
    return source == PhotoSource::Library || Viewfinder::isAvailable(stage_);
}

// If the source is not available, this opens nothing and onPhoto is not called.
void DesktopSystem::requestPhoto(PhotoSource source, const Owner& owner, OnPhoto onPhoto)
{
    const PhotoPicker::OnPhoto deliver(owner, std::move(onPhoto));
    if (source == PhotoSource::Library)
        stage_.modalLayer().add<PhotoChooser>(deliver).open();
    else if (has(source))
        stage_.modalLayer().add<Viewfinder>(deliver).open();
}

void DesktopSystem::quit()
{
    QCoreApplication::quit();
}

} // namespace kob
