#pragma once

#include "widgets/buttons.h"

#include <QDate>

namespace kob {

class DayCell;

/// One month as a grid of days, Monday first, with arrows to the months around it. It is always six
/// weeks high.
class Calendar final : public Group {
public:
    /// `onMod` runs after every pick of a day, and never after a step to another month.
    Calendar(Stage& stage, QDate selected, Action onMod);

    [[nodiscard]] QDate getDate() const { return selected_; }
    void aggiorna(double width);

private:
    void stepMonths(int months);
    void aggiornaDays();
    void pick(QDate day);

    QDate selected_;
    /// The first day of the month that is shown.
    QDate shown_;
    Action onMod_;

    Rect& back_ = creaRect(*this, {});
    Text& month_ = creaTextBold(*this, {}, 12);
    IconButton& freccia_sinistra_;
    IconButton& freccia_destra_;
    std::vector<Text*> int_tab_;
    std::vector<DayCell*> tab_;
};

} // namespace kob
