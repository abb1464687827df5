/*
 * Shows a record's upload state by making at most one of three icons visible, and keeps those
 * icons and the trash in their corners.
 */
#include "widgets/record_card.h"

namespace kob {

RecordCard::RecordCard(Stage& stage, QSizeF arrowSize)
    : Card(stage), freccia(creaButtonImageIcon(*this, "icon_load_carica.png", arrowSize))
{
    trash.setShown(false);
    showState(UploadState::Incomplete);
}

void RecordCard::showState(UploadState state)
{
    freccia.setShown(state == UploadState::Ready);
    freccia2_.setShown(state == UploadState::Queued);
    freccia3_.setShown(state == UploadState::Sent);
    // The queued icon pulses only while it is shown; any other state stops it.
    if (state == UploadState::Queued)
        freccia2_.anima();
    else
        freccia2_.stopPulse();
}

void RecordCard::placeIcons(double stateRight)
{
    // The three share one spot, as no two are shown together, so a change of state needs no new
    // layout.
    for (IconButton* icon : {&freccia, &freccia2_, &freccia3_})
        icon->setRight(stateRight).setBottom(bounds().bottom());
    trash.setRight(bounds().right()).setTop(0);
}

} // namespace kob
