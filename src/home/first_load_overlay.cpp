/*
 * Covers the stage until the first load is complete. coverDuringFirstLoad creates the overlay only
 * while lists are pending; from then on it resizes with the stage and removes itself.
 */
#include "home/first_load_overlay.h"

#include "display/stage.h"
#include "widgets/control.h"
#include "widgets/shapes.h"
#include "widgets/spinner.h"

namespace kob {
namespace {

class FirstLoadOverlay final : public Control {
public:
    FirstLoadOverlay(Stage& stage, Sync& sync) : Control(stage)
    {
        aggiorna();
        stage.resized.connect(*this, [this] { aggiorna(); });
        sync.controllBack_t.connect(*this, [this, &sync] {
            // The signal alone does not end the overlay; the pending state is asked again each
            // time.
            if (!sync.firstLoadPending())
                removeSelf();
        });
    }

private:
    void aggiorna()
    {
        back_t_.setSize(stage().size());
        carica_.setCenter(back_t_.center());
    }

    Rect& back_t_ = creaRect(*this, {}, withAlpha(app_back, 0.4));
    Group& carica_ = creaCaricamento(*this);
};

} // namespace

void coverDuringFirstLoad(Group& parent, Sync& sync)
{
    if (sync.firstLoadPending())
        parent.add<FirstLoadOverlay>(sync);
}

} // namespace kob
