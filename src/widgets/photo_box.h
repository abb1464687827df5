#pragma once

#include "widgets/buttons.h"
#include "widgets/image_box.h"
#include "widgets/photo_flow.h"

namespace kob {

/// The photo of a form, with the buttons for the library and the camera and one to enlarge it.
class PhotoBox final : public Group {
public:
    /// The time that the picker and the camera are given to leave the screen before the photo is decoded.
    struct Delays {
        Duration library;
        Duration camera;
    };

    /// `name` is what a new photo is to be called.
    PhotoBox(Scene& gg, FileName name, Delays delays = {.library = 300ms, .camera = 500ms});
    ~PhotoBox() override;

    /// Runs after a new photo has been taken or picked.
    Action onPhoto;

    /// What the box starts with: a photo on the device, or else one on the server. Either may be empty.
    void showStored(const FileName& devicePhoto, const QString& serverPath = {});
    /// The first two are shown at first; the zoom button is not.
    void showSourceButtons(bool shown);
    void showZoomButton(bool shown) { zoom_.setShown(shown); }

    /// What the record is to call the device photo in the box; empty without one.
    [[nodiscard]] const FileName& photoName() const { return photo_.name; }
    /// Writes the record, and has a new photo replace the one stored before. Says whether both are done.
    [[nodiscard]] bool saveWith(const std::function<bool()>& writeRecord)
    {
        return photo_.saveWith(documents_, storedPhoto_, writeRecord);
    }

    /// On a page that is not narrow, the box takes half of the content's width.
    void aggiorna(double columnWidth);

private:
    void ask(PhotoSource source);

    Scene& gg_;
    const DocumentsFolder& documents_ = gg_.context().documents;
    FileName wantedName_;
    Delays delays_;
    NewPhoto photo_;
    FileName storedPhoto_;
    FileName serverPhoto_;

    Rect& back_ = creaRectRound(*this, {}, 5, app_color_azzurro);
    ImageBox& image_ = createRectImageBase(*this, gg_.context());
    ImageButton& gallery_ = creaButtonImage(*this, "icon_gallery", {50, 50});
    ImageButton& camera_ = creaButtonImage(*this, "icon_photo", {50, 50});
    ImageButton& zoom_ = creaButtonImage(*this, "icon_lente", {40, 40});
};

} // namespace kob
