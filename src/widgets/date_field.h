#pragma once

#include "widgets/scene.h"
#include "widgets/text_input.h"

namespace kob {

/// A form field that holds a date, and opens the date picker when it is tapped.
class DateField final : public ReadOnlyField {
public:
    /// A date and time, starting at the present moment.
    DateField(Scene& gg, const QString& label);
    /// A day alone, starting at a stored date, which may have a time or be no date at all.
    DateField(Scene& gg, const QString& label, const QString& storedDay);

    /// The date as records store it; empty while there is none.
    [[nodiscard]] const QString& val() const { return val_; }
    void openPicker();

private:
    DateField(Scene& gg, const QString& label, QString format, QString shownFormat);
    void setDate(const DateRecord& date);

    Scene& gg_;
    QString format_;
    QString shownFormat_;
    QString val_;
};

} // namespace kob
