/*
 * Keeps one date as two texts: `val_` in the stored format, and the visible text in the shown
 * format. A tap reads `val_` back into a record for the picker, whose choice returns through
 * `setDate`, which rewrites both texts so that they cannot drift apart.
 */
#include "widgets/date_field.h"

#include "widgets/date_picker_page.h"

namespace kob {

DateField::DateField(Scene& gg, const QString& label, QString format, QString shownFormat)
    : ReadOnlyField(gg.screen(), label, {}, Change::ThroughAnotherPage),
      gg_(gg),
      format_(std::move(format)),
      shownFormat_(std::move(shownFormat))
{
    funct = [this] { openPicker(); };
}

DateField::DateField(Scene& gg, const QString& label) : DateField(gg, label, kStoredDateTime, kShownDateTime)
{
    setDate(gg.context().now());
}

DateField::DateField(Scene& gg, const QString& label, const QString& storedDay)
    : DateField(gg, label, kStoredDate, kShownDate)
{
    val_ = shownDate(storedDay, format_);
    setVal(shownDate(storedDay, shownFormat_));
}

void DateField::openPicker()
{
    // `val_` may be empty here, so the present moment is passed along with it.
    const DateRecord date = getTimeTable(val_, format_, gg_.context().now());
    gg_.creaNuovaPagina(creaPaginaDataPiker(gg_, date, shownFormat_,
                                            {*this, [this](const DateRecord& chosen) { setDate(chosen); }}));
}

void DateField::setDate(const DateRecord& date)
{
    val_ = getDate(date, format_);
    setVal(getDate(date, shownFormat_));
}

} // namespace kob
