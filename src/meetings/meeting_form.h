#pragma once

#include "meetings/meeting.h"
#include "widgets/buttons.h"
#include "widgets/date_field.h"
#include "widgets/page.h"

namespace kob {

/// What the forms that start a meeting share: the date, the place, and "CONTINUE", which stores the meeting
/// and puts its page in the form's place. Until then nothing is stored.
class MeetingForm : public Page {
protected:
    MeetingForm(Scene& scene, const QString& title, const QString& place);

    /// Shows "CONTINUE" if nothing that is required is missing, and hides it otherwise.
    void controll_continue() { continue_.setShown(!place_.getVal().isEmpty() && isFilledIn()); }

    DateField& date_ = add<DateField>(gg, "Date: *");
    TextInput& place_;
    Button& continue_ = creaButton(*this, "CONTINUE");

private:
    /// Whether the form's own fields hold what is required.
    [[nodiscard]] virtual bool isFilledIn() const { return true; }
    /// The meeting that the form stands for, less its date and place.
    [[nodiscard]] virtual Meeting draft() const = 0;
    /// Stores the meeting through `insert`, together with whatever else the form holds.
    [[nodiscard]] virtual bool save(const std::function<bool()>& insert) { return insert(); }

    void opened() final { controll_continue(); }
    void storeAndMoveOn();
};

} // namespace kob
