/*
 * Draws one line of the attendance register; the heading is the same class in bold, so its columns
 * line up with the rows below. Texts and action are set separately from the layout, which
 * aggiorna() does for a given width, choosing between one line of four cells and two lines of two.
 */
#include "meetings/attendee_row.h"

#include "widgets/metrics.h"

namespace kob {
namespace {

constexpr double kRowHeight = 50;
constexpr double kMiddleLine = kRowHeight / 2;
constexpr double kLensInset = 14;

Text& addCell(Group& row, Face face)
{
    return row.add<Text>(QString(), TextStyle{face, 12, app_text_color});
}

} // namespace

AttendeeRow::AttendeeRow(Stage& stage, Face face)
    : Card(stage, app_back),
      nome_(addCell(*this, face)),
      cnome_(addCell(*this, face)),
      azienda_(addCell(*this, face)),
      pos_(addCell(*this, face))
{
    lente_.setShown(false);
}

void AttendeeRow::aggiornaDati(const Attendee& attendee)
{
    nome_.aggiornaText(attendee.name);
    cnome_.aggiornaText(attendee.surname);
    azienda_.aggiornaText(attendee.company);
    pos_.aggiornaText(attendee.position);
}

void AttendeeRow::setAction(Action action)
{
    funct = std::move(action);
    // takesTouches() reads funct, so the action must be stored first. An empty action hides the
    // lens again.
    lente_.setShown(takesTouches());
}

void AttendeeRow::aggiorna(double width)
{
    resize({width, kRowHeight});
    linea_.placeUnder({width, kRowHeight});
    lente_.setCenter({width - kLensInset, kMiddleLine});
    if (width < kNarrowBelow)
        placeTwoByTwo(width);
    else
        placeSideBySide(width);
}

void AttendeeRow::placeTwoByTwo(double width)
{
    // Name stands over surname on the left half and company over position on the right, each pair
    // meeting at the middle line.
    nome_.setLeft(0).setBottom(kMiddleLine);
    cnome_.setLeft(0).setTop(kMiddleLine);
    azienda_.setLeft(width / 2).setBottom(kMiddleLine);
    pos_.setLeft(width / 2).setTop(kMiddleLine);
}

void AttendeeRow::placeSideBySide(double width)
{
    double left = 0;
    for (Text* cell : {&nome_, &cnome_, &azienda_, &pos_}) {
        cell->setLeft(left).setCenterY(kMiddleLine);
        // Four equal columns: at a width of 800 the cells start at 0, 200, 400 and 600.
        left += width / 4;
    }
}

AttendeeRow& creaIntestazioneAttendees(Group& parent)
{
    // The heading is given no action, so its lens stays hidden as the constructor left it.
    auto& header = parent.add<AttendeeRow>(Face::Bold);
    header.aggiornaDati({"Name", "Surname", "Company", "Position"});
    return header;
}

} // namespace kob
