/*
 * Turns the file that a QML component names into JPEG bytes for a callback. The item's `chosen`
 * signal leads to `deliver`, which falls back to `fail` if the file does not convert; `failed`
 * leads there directly.
 */
#include "display/photo_pickers.h"

#include "display/pictures.h"
#include "display/qml_items.h"
#include "display/stage.h"

#include <QStandardPaths>

namespace kob {
namespace {

QString picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace

PhotoPicker::PhotoPicker(Stage& stage, const QString& component, Alert failure, OnPhoto onPhoto)
    : ModalView(stage, component), failure_(std::move(failure)), onPhoto_(std::move(onPhoto))
{
    onSignal(item(), "chosen", *this, [this] { deliver(); });
    onSignal(item(), "failed", *this, [this] { fail(); });
}

void PhotoPicker::deliver()
{
    const auto jpeg = pictureAsJpeg(item().property("file").toString());
    if (!jpeg)
        return fail();
    // `onPhoto_` is used after this, so the removal must not destroy the picker at once.
    removeSelf();
    onPhoto_(*jpeg);
}

void PhotoPicker::fail()
{
    removeSelf();
    stage().alerts().show(failure_);
}

PhotoChooser::PhotoChooser(Stage& stage, OnPhoto onPhoto)
    : PhotoPicker(stage, "PhotoChooser", {"Gallery error", "This file cannot be used as a photo."},
                  std::move(onPhoto))
{
    item().setProperty("folder", picturesFolder());
}

Viewfinder::Viewfinder(Stage& stage, OnPhoto onPhoto)
    : PhotoPicker(stage, "Viewfinder", {"Camera error", "The photo could not be taken."}, std::move(onPhoto))
{
    // The folder is deleted with the viewfinder, so the callback gets bytes, not a path.
    item().setProperty("folder", folder_.path());
}

bool Viewfinder::isAvailable(Stage& stage)
{
    // If the probe cannot be loaded, `create` returns an empty item, whose missing property reads
    // as false.
    return stage.hasOpenGl() && stage.qml().create("CameraProbe")->property("found").toBool();
}

} // namespace kob
