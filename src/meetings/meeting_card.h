#pragma once

#include "meetings/meeting.h"
#include "widgets/image_box.h"
#include "widgets/labelled_lines.h"
#include "widgets/record_card.h"
#include "widgets/scene.h"

namespace kob {

/// Where a meeting is kept: on the device until it is sent, or on the server once it is completed.
enum class MeetingHome { Device, Server };

/// The summary of a meeting over its photo. The zoom icon opens the photo; the page shows the other icons
/// and gives them their actions.
class MeetingCard final : public RecordCard {
public:
    MeetingCard(Scene& gg, MeetingHome home);

    IconButton& gallery = addHiddenIcon("icon_gallery.png", {28, 28});
    IconButton& camera = addHiddenIcon("icon_photo.png", {28, 28});
    IconButton& duplicate = addHiddenIcon("icon_duplicate.png", {21, 21});

    /// Shows the meeting as it is now; a photo that has not changed is left alone. Lay the card out again
    /// afterwards.
    void aggiornaDati(const Meeting& meeting);
    void aggiorna(double width);

private:
    /// Tells a photo from the one that replaces it under the same name.
    struct PhotoVersion {
        FileName name;
        QDateTime written;
        qint64 size = 0;

        bool operator==(const PhotoVersion&) const = default;
    };

    IconButton& addHiddenIcon(const QString& picture, QSizeF size);
    void showDevicePhoto(const FileName& name);
    void placePhoto(QSizeF card);
    void placeWideIcons(QSizeF card);
    void placeNarrowIcons(QSizeF card);

    Scene& gg_;
    MeetingHome home_;
    std::optional<PhotoVersion> shownPhoto_;

    ImageBox& image_ = createRectImageBase(underlay(), gg_.context());
    GradientRect& gradient_;
    WrappedText& tit_ = creaTextGroupBold(*this, {}, 18);
    Rect& linea_ = createAccentLine(*this);
    LabelledLines& lines_;
    IconButton& zoom_ = creaButtonImageIcon(*this, "icon_lente.png", {28, 28});
};

inline MeetingCard& creaTastoAttendance(Group& parent, Scene& gg, MeetingHome home)
{
    return parent.add<MeetingCard>(gg, home);
}

} // namespace kob
