#pragma once

#include "widgets/buttons.h"
#include "widgets/card.h"

namespace kob {

/// Where a record stands on its way to the server.
enum class UploadState {
    /// On the device, and still lacking something that the server needs.
    Incomplete,
    /// It can be queued.
    Ready,
    Queued,
    /// On the server, with nothing left to send.
    Sent,
};

/// What the cards of inspections and meetings share: the icon that tells the upload state, and the trash.
/// All four are hidden at first.
class RecordCard : public Card {
public:
    static constexpr double kLeastHeight = 120;
    /// Under the last line, for the icons.
    static constexpr double kIconRoom = 46;

    RecordCard(Stage& stage, QSizeF arrowSize);

    /// The upload arrow and the trash, for the page to give them their actions. The page also shows the
    /// trash.
    IconButton& freccia;
    IconButton& trash = creaButtonImageIcon(*this, "icon_trash.png", {21, 21});

    void showState(UploadState state);

protected:
    /// Puts the state icon on the bottom edge, ending at `stateRight`, and the trash into the top-right
    /// corner. Call it after `resize`.
    void placeIcons(double stateRight);

private:
    IconButton& freccia2_ = creaButtonImageIcon(*this, "icon_load_carica_di_nuovo.png", {23, 23});
    IconButton& freccia3_ = creaButtonImageIcon(*this, "icon_load_caricato.png", {23, 17});
};

} // namespace kob
