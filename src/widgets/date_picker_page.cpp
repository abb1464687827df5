/*
 * Builds a page whose calendar and optional hour picker both report to `takeChoice`, which gathers
 * their values into `t_` and rewrites the line of text. The button hands over `t_`, so what is set
 * is what the text last showed.
 */
#include "widgets/date_picker_page.h"

#include "widgets/calendar.h"
#include "widgets/number_wheel.h"

namespace kob {
namespace {

bool hasTime(const QString& format)
{
    // The match is case sensitive, so a month written "MM" does not count as minutes.
    return format.contains("hh") || format.contains("min") || format.contains("sec");
}

class DatePickerPage final : public Page {
public:
    DatePickerPage(Scene& scene, const DateRecord& initial, QString shownFormat,
                   const Callback<const DateRecord&>& onSet)
        : Page(scene, {}),
          t_(initial.normalized()),
          shownFormat_(std::move(shownFormat)),
          calendar_(add<Calendar>(QDate(t_.year, t_.month, t_.day), [this] { takeChoice(); }))
    {
        if (hasTime(shownFormat_))
            hour_piker_ = &add<HourPicker>(t_.hour, t_.min, [this] { takeChoice(); });
        // `onSet` is captured by copy, because the tap comes after the constructor's reference may
        // have ended.
        btn_.funct = [this, onSet] {
            onSet(t_);
            close();
        };
        // Shows the initial choice. `tit_` already exists, since member initializers run before
        // this body.
        takeChoice();
    }

private:
    void layOut(Column& column) override
    {
        column.place(calendar_, kGap);
        if (hour_piker_)
            column.place(*hour_piker_, kGap);
        column.place(tit_, kGap);
        column.place(btn_, kGap);
    }

    void takeChoice()
    {
        calendar_.getDate().getDate(&t_.year, &t_.month, &t_.day);
        if (hour_piker_) {
            t_.hour = hour_piker_->hour();
            t_.min = hour_piker_->minute();
        }
        tit_.aggiornaText(getDate(t_, shownFormat_));
    }

    // Must stay declared before `calendar_`, which is built from its year, month and day.
    DateRecord t_;
    QString shownFormat_;
    Calendar& calendar_;
    HourPicker* hour_piker_ = nullptr;
    WrappedText& tit_ = creaTextGroupBold(*this, {}, 18, app_text_color, Align::Center);
    Button& btn_ = createConfirmButton(*this, "SET");
};

} // namespace

std::unique_ptr<Page> creaPaginaDataPiker(Scene& gg, const DateRecord& initial, const QString& shownFormat,
                                          const Callback<const DateRecord&>& onSet)
{
    return std::make_unique<DatePickerPage>(gg, initial, shownFormat, onSet);
}

} // namespace kob
