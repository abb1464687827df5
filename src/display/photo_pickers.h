#pragma once

// For use inside display/ only.

#include "display/alerts.h"
#include "display/modal_view.h"

#include <QTemporaryDir>

namespace kob {

/// A modal view in which the user comes by a picture file. It closes itself, and tells of a failure in an
/// alert.
class PhotoPicker : public ModalView {
public:
    using OnPhoto = Callback<const QByteArray&>;

protected:
    /// `onPhoto` gets the picture as a JPEG.
    PhotoPicker(Stage& stage, const QString& component, Alert failure, OnPhoto onPhoto);

private:
    void deliver();
    void fail();

    Alert failure_;
    OnPhoto onPhoto_;
};

/// The photo library: a file chooser.
class PhotoChooser final : public PhotoPicker {
public:
    PhotoChooser(Stage& stage, OnPhoto onPhoto);
};

/// The camera's live picture, with a shutter button. Make one only if `isAvailable`.
class Viewfinder final : public PhotoPicker {
public:
    Viewfinder(Stage& stage, OnPhoto onPhoto);

    [[nodiscard]] static bool isAvailable(Stage& stage);

private:
    QTemporaryDir folder_;
};

} // namespace kob
