#include "display/desktop_system.h"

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
    openFile(path);
}

bool DesktopSystem::has(PhotoSource)
{
    return false;
}

void DesktopSystem::requestPhoto(PhotoSource, const Owner&, OnPhoto) {}

void DesktopSystem::quit()
{
    QCoreApplication::quit();
}

} // namespace kob
