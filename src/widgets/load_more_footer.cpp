/*
 * While armed, checks the footer's place on the screen in every frame, and fires once per arming.
 */
#include "widgets/load_more_footer.h"

#include "display/stage.h"

namespace kob {

void LoadMoreFooter::setArmed(bool armed)
{
    setShown(armed);
    watch_.cancel();
    if (armed)
        watch_ = clock().everyFrame(*this, [this] { fireIfInView(); });
}

void LoadMoreFooter::aggiorna(QSizeF size)
{
    back_.setSize(size);
    setSize(size);
    car_.setCenter(back_.center());
}

void LoadMoreFooter::fireIfInView()
{
    if (screenFrame().top() + 0.75 * height() < stage().size().height()) {
        // Cancelled before `funct` runs, so that `funct` can arm the footer again and keep the new
        // watch.
        watch_.cancel();
        run(funct);
    }
}

} // namespace kob
