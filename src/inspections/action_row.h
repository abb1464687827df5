#pragma once

#include "inspections/inspection.h"
#include "widgets/card.h"
#include "widgets/texts.h"

namespace kob {

/// The names of the four columns of the action list.
class ActionHeader final : public Group {
public:
    using Group::Group;

    void aggiorna(double width);

private:
    Text& observation_ = creaTextBold(*this, "Observation", 12);
    Text& taken_ = creaTextBold(*this, "Action Taken/Suggest", 12);
    Text& initials_ = creaTextBold(*this, "by", 12);
    Text& date_ = creaTextBold(*this, "Due Date", 12);
    Underline& linea_ = add<Underline>();
};

/// One action of the sheet, with a dot that is green once it is closed.
class ActionRow final : public Card {
public:
    explicit ActionRow(Stage& stage) : Card(stage, app_back) {}

    /// Lay the row out again afterwards.
    void aggiornaDati(const InspectionAction& action);
    void aggiorna(double width);

    /// The rows of a queued inspection have no `funct`.
    [[nodiscard]] bool takesTouches() const override { return static_cast<bool>(funct); }

private:
    /// Every answer refreshes every row of the sheet, and changes at most one.
    struct Shown {
        QString observation;
        QString taken;
        QString initials;
        QString dueDate;
        bool closed = false;

        bool operator==(const Shown&) const = default;
    };

    Shown shown_;
    std::optional<double> laidOutFor_;

    WrappedText& observation_ = creaTextGroup(*this, {}, 12, app_color_grigio);
    WrappedText& taken_ = creaTextGroup(*this, {}, 12);
    Text& initials_ = creaText(*this, {}, 12, app_color_grigio);
    Text& date_ = creaText(*this, {}, 12, app_color_grigio);
    Rect& dot_ = creaRectRound(*this, {16, 16}, 8, app_color_rosso);
    Image& magnifier_ = createImage(*this, "icon_lente_blue.png", {14, 14});
    Underline& linea_ = add<Underline>();
};

inline ActionHeader& creaIntestazioneAction(Group& parent)
{
    return parent.add<ActionHeader>();
}

inline ActionRow& creaAction(Group& parent)
{
    return parent.add<ActionRow>();
}

} // namespace kob
