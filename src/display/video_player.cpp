/*
 * Starts a local file as soon as the view is made, and pauses it when the stage is suspended.
 */
#include "display/video_player.h"

#include "display/stage.h"

#include <QQuickItem>

namespace kob {

VideoPlayer::VideoPlayer(Stage& stage, const QString& path) : ModalView(stage, "VideoPlayer")
{
    item().setProperty("source", QUrl::fromLocalFile(path));
    QMetaObject::invokeMethod(&item(), "play");
    stage.suspended.connect(*this, [this] { QMetaObject::invokeMethod(&item(), "pause"); });
}

} // namespace kob
