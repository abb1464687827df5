/*
 * Shows a form's photo and lets the user replace or enlarge it. A new photo passes from
 * `askForPhoto` into `photo_`, then to the image and at last to `onPhoto`, while the stored one is
 * remembered apart until the record is saved. A new photo that is still pending when the box goes
 * is discarded with it.
 */
#include "widgets/photo_box.h"

#include "widgets/open_file.h"

namespace kob {
namespace {

constexpr double kHeightPerWidth = 0.5675;
constexpr double kButtonSpacing = 10;
constexpr double kZoomInset = 5;

} // namespace

PhotoBox::PhotoBox(Scene& gg, FileName name, Delays delays)
    : Group(gg.screen()), gg_(gg), wantedName_(std::move(name)), delays_(delays)
{
    gallery_.funct = [this] { ask(PhotoSource::Library); };
    camera_.funct = [this] { ask(PhotoSource::Camera); };
    // Decided at the tap, not here: a photo on the device takes precedence over the cached server
    // picture.
    zoom_.funct = [this] { openPhoto(gg_, photo_.file.isEmpty() ? serverPhoto_ : photo_.file); };
    showZoomButton(false);
}

PhotoBox::~PhotoBox()
{
    photo_.discard(documents_);
}

void PhotoBox::showStored(const FileName& devicePhoto, const QString& serverPath)
{
    photo_ = {devicePhoto, devicePhoto};
    // `photo_` is overwritten by the next new photo, so this copy is what tells `saveWith` which
    // photo to replace.
    storedPhoto_ = devicePhoto;
    serverPhoto_ = cachedPictureName(serverPath);
    if (devicePhoto.isEmpty())
        image_.aggiornaUrl(serverPath);
    else
        image_.showFile(devicePhoto);
}

void PhotoBox::showSourceButtons(bool shown)
{
    gallery_.setShown(shown);
    camera_.setShown(shown);
}

void PhotoBox::aggiorna(double columnWidth)
{
    const double width = stage().size().width() < kNarrowBelow ? columnWidth : columnWidth / 2 - kGap;
    const QSizeF size(width, width * kHeightPerWidth);
    setSize(size);
    back_.setSize(size);
    image_.setSize(size);
    // `setRight` and `setLeft` override the horizontal part of the centring. In a box 300 wide the
    // gallery button ends at 145 and the camera button starts at 155.
    gallery_.setCenter(back_.center()).setRight((width - kButtonSpacing) / 2);
    camera_.setCenter(back_.center()).setLeft((width + kButtonSpacing) / 2);
    zoom_.setRight(width - kZoomInset).setBottom(size.height() - kZoomInset);
}

void PhotoBox::ask(PhotoSource source)
{
    askForPhoto(gg_, source, wantedName_, *this, [this, source](NewPhoto photo) {
        // Stored before `onPhoto` runs, so that the hook already gets the new name from
        // `photoName`.
        photo_ = std::move(photo);
        if (stage().device().isAndroid())
            image_.showFile(photo_.file);
        else
            image_.showFileAfter(source == PhotoSource::Camera ? delays_.camera : delays_.library,
                                 photo_.file);
        run(onPhoto);
    });
}

} // namespace kob
