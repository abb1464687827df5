#pragma once

#include "meetings/meeting.h"
#include "widgets/card.h"
#include "widgets/texts.h"

namespace kob {

/// A line of the register: name, surname, company and position side by side, or two by two where the
/// line is narrow. Its texts are neither wrapped nor cut.
class AttendeeRow final : public Card {
public:
    AttendeeRow(Stage& stage, Face face);

    /// Lay the row out again afterwards.
    void aggiornaDati(const Attendee& attendee);
    /// With an action the row shows a lens and reacts to a tap; without one it does neither.
    void setAction(Action action);
    void aggiorna(double width);

    [[nodiscard]] bool takesTouches() const override { return static_cast<bool>(funct); }

private:
    void placeTwoByTwo(double width);
    void placeSideBySide(double width);

    Underline& linea_ = add<Underline>();
    Text& nome_;
    Text& cnome_;
    Text& azienda_;
    Text& pos_;
    Image& lente_ = createImage(*this, "icon_lente_blue.png", {14, 14});
};

inline AttendeeRow& creaRigaAttendees(Group& parent)
{
    return parent.add<AttendeeRow>(Face::Regular);
}

/// The row that names the columns.
AttendeeRow& creaIntestazioneAttendees(Group& parent);

} // namespace kob
