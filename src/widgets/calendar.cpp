#include "widgets/calendar.h"

#include "state/dates.h"

namespace kob {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kWeekRows = 6;
constexpr double kWeekHeight = 40;
constexpr double kWeekdayRowHeight = 20;
constexpr double kBorder = 1;

IconButton& createArrow(Group& parent)
{
    return creaButtonImageIcon(parent, "icon_arrow_right.png", {22, 22}, {40, 40});
}

} // namespace

/// A day of the calendar. It is marked while it is pressed or selected.
class DayCell final : public Control {
public:
    DayCell(Stage& stage, QDate day)
        : Control(stage), date(day), text_(creaText(*this, QString::number(day.day()), 12))
    {}

    const QDate date;

    void setSelected(bool selected) { fadeWhenPressed(on_, selected ? 1 : 0, 1); }

    void aggiorna(QSizeF size)
    {
        setSize(size);
        on_.setSize(size);
        text_.setCenter(on_.center());
    }

private:
    Rect& on_ = creaRect(*this, {}, withAlpha(app_click_color, 0.5));
    Text& text_;
};

Calendar::Calendar(Stage& stage, QDate selected, Action onMod)
    : Group(stage),
      selected_(selected),
      shown_(selected.year(), selected.month(), 1),
      onMod_(std::move(onMod)),
      freccia_sinistra_(createArrow(*this)),
      freccia_destra_(createArrow(*this))
{
    back_.setStrokeColor(app_color_azzurro_scuro, kBorder);
    freccia_sinistra_.mirror();
    freccia_sinistra_.funct = [this] { stepMonths(-1); };
    freccia_destra_.funct = [this] { stepMonths(1); };
    for (const char* weekday : {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"})
        int_tab_.push_back(&creaTextBold(*this, weekday, 12, app_color_grigio_chiaro));
    aggiornaDays();
}

void Calendar::aggiorna(double width)
{
    month_.setCenterX(width / 2).setTop(kHalfGap);
    freccia_sinistra_.setLeft(0).setCenterY(month_.center().y());
    freccia_destra_.setRight(width).setCenterY(month_.center().y());

    const QSizeF cell((width - 2 * kBorder) / kDaysPerWeek, kWeekHeight);
    const double weeksTop = month_.bottom() + kHalfGap + kWeekdayRowHeight;
    for (int column = 0; column < kDaysPerWeek; ++column)
        int_tab_[column]->setCenter(
            {kBorder + (column + 0.5) * cell.width(), weeksTop - kWeekdayRowHeight / 2});

    int place = shown_.dayOfWeek() - 1;
    for (DayCell* day : tab_) {
        const auto [row, column] = std::div(place++, kDaysPerWeek);
        day->aggiorna(cell);
        day->setOrigin({kBorder + column * cell.width(), weeksTop + row * kWeekHeight});
    }

    const QSizeF size(width, weeksTop + kWeekRows * kWeekHeight);
    setSize(size);
    back_.setSize(size);
}

void Calendar::stepMonths(int months)
{
    shown_ = shown_.addMonths(months);
    aggiornaDays();
    aggiorna(width());
}

void Calendar::aggiornaDays()
{
    month_.aggiornaText(monthName(shown_.month()) + ' ' + QString::number(shown_.year()));
    for (DayCell* day : std::exchange(tab_, {}))
        day->removeSelf();
    for (int i = 0; i < daysInMonth(shown_.year(), shown_.month()); ++i) {
        auto& day = add<DayCell>(shown_.addDays(i));
        day.setSelected(day.date == selected_);
        day.funct = [this, date = day.date] { pick(date); };
        tab_.push_back(&day);
    }
}

void Calendar::pick(QDate day)
{
    selected_ = day;
    for (DayCell* cell : tab_)
        cell->setSelected(cell->date == day);
    run(onMod_);
}

} // namespace kob
