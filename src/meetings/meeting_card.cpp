/*
 * Shows a meeting's texts beside its photo and arranges the icons for wide and narrow cards.
 * aggiornaDati() fills in the texts and picks the photo by where the meeting is kept. aggiorna()
 * then works in a fixed order: the texts give the height, the height sizes the photo, and the
 * icons are placed last against the finished card.
 */
#include "meetings/meeting_card.h"

#include "state/site.h"
#include "widgets/column.h"
#include "widgets/open_file.h"

#include <QFileInfo>

namespace kob {
namespace {

/// The picker or the camera is given time to leave the screen before a new photo is decoded.
constexpr auto kNewPhotoDelay = 400ms;
/// The part of the photo's width over which it emerges from the card's background.
constexpr double kBlendedShare = 0.25;

// lineValues() returns its values in this same order, and they are matched by position, so a line
// added or moved here needs the same change there.
std::vector<LabelledLines::Line> lineLabels()
{
    constexpr auto kWrapped = LabelledLines::Value::Wrapped;
    return {{"List type: ", kWrapped}, {"Manager: "},         {"Position: "}, {"Date: "},
            {"Project: ", kWrapped},   {"Place: ", kWrapped}, {"Attendees: "}};
}

QStringList lineValues(const Meeting& meeting, const ServerStores& stores)
{
    const std::optional<Site> site = findSite(stores, meeting.siteId());
    return {meeting.categoryName(),
            meeting.manager(),
            meeting.managerPosition(),
            shownDate(meeting.date(), kShownDateTime),
            site ? site->label() : "no project",
            meeting.place(),
            meeting.totalAttendees()};
}

} // namespace

// Members are built in the header's order: gg_ before image_, which uses its context, and image_
// before gradient_, which joins the same underlay after the photo it covers.
MeetingCard::MeetingCard(Scene& gg, MeetingHome home)
    : RecordCard(gg.screen(), {21, 21}),
      gg_(gg),
      home_(home),
      gradient_(underlay().add<GradientRect>(QSizeF(), app_color_azzurro, withAlpha(app_color_azzurro, 0))),
      lines_(add<LabelledLines>(lineLabels(), 0))
{
    gradient_.setDirection(Qt::Horizontal);
}

void MeetingCard::aggiornaDati(const Meeting& meeting)
{
    tit_.aggiornaText(meeting.title());
    lines_.setValues(lineValues(meeting, gg_.context().stores));

    const FileName photo = home_ == MeetingHome::Device ? meeting.devicePhoto() : meeting.cachedPhoto();
    if (home_ == MeetingHome::Device)
        showDevicePhoto(photo);
    else
        image_.aggiornaUrl(meeting.serverPhoto(), photo);
    // The photo is captured by value, so the zoom opens the one chosen here until the next update
    // replaces the action.
    zoom_.funct = [this, photo] { openPhoto(gg_, photo, tit_.text()); };
}

void MeetingCard::aggiorna(double width)
{
    const bool wide = width > kWidestNarrowCard;
    // On a wide card the title keeps to the left half: at a width of 600 it gets 300 less two
    // gaps. It is sized before the column starts, since wrapping decides its bottom edge.
    tit_.aggiornaDim((wide ? width / 2 : width) - 2 * kGap);
    tit_.setLeft(kGap).setTop(kHalfGap);
    Column column(kGap, width - 2 * kGap, tit_.bottom());
    column.placeLeft(linea_, kHalfGap);
    column.placeLeft(lines_, kHalfGap);

    // Long texts make the card grow, with room for the icons below them; short ones leave it at
    // the least height.
    const QSizeF size(width, std::max(kLeastHeight, column.bottom() + kIconRoom));
    resize(size);
    placePhoto(size);
    if (wide)
        placeWideIcons(size);
    else
        placeNarrowIcons(size);
    // The gallery icon hangs on the camera, whose place depends on the branch above, so it comes
    // after both.
    gallery.setRight(camera.left()).setBottom(size.height());
    duplicate.setRight(width).setTop(0);
}

IconButton& MeetingCard::addHiddenIcon(const QString& picture, QSizeF size)
{
    IconButton& icon = creaButtonImageIcon(*this, picture, size);
    icon.setShown(false);
    return icon;
}

void MeetingCard::showDevicePhoto(const FileName& name)
{
    // A replaced photo keeps its name, so the file's time and size tell whether it changed. The
    // first photo is shown at once, a changed one after the delay, and an unchanged one is not
    // loaded again.
    const QFileInfo file(gg_.context().documents.path(name));
    const PhotoVersion version{name, file.lastModified(), file.size()};
    if (!shownPhoto_)
        image_.showFile(name);
    else if (shownPhoto_ != version)
        image_.showFileAfter(kNewPhotoDelay, name);
    shownPhoto_ = version;
}

void MeetingCard::placePhoto(QSizeF card)
{
    image_.setSize(sidePictureSize(card));
    image_.setRight(card.width()).setAlpha(sidePictureAlpha(card));
    // The gradient covers the photo's left quarter, solid at the edge and clear at its end: 50
    // wide on a photo of 200.
    gradient_.setSize({image_.width() * kBlendedShare, card.height()});
    gradient_.setLeft(image_.left());
}

void MeetingCard::placeWideIcons(QSizeF card)
{
    // The inherited icons get the left half only, leaving the right half to the zoom and, to its
    // left, the camera.
    placeIcons(card.width() / 2);
    zoom_.setRight(card.width()).setBottom(card.height());
    camera.setRight(zoom_.left()).setBottom(card.height());
}

void MeetingCard::placeNarrowIcons(QSizeF card)
{
    placeIcons(card.width());
    // With less width the icons stack instead: the camera takes the corner first, because the zoom
    // stands on its top edge.
    camera.setRight(card.width()).setBottom(card.height());
    zoom_.setRight(card.width()).setBottom(camera.top());
}

} // namespace kob
