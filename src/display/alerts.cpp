/*
 * Queues alerts and keeps the front one on the screen. show and confirm append an entry, and
 * showCurrent opens a view for the front one if none is open. The view reports back to answer,
 * which drops the entry and lets the next one open.
 */
#include "display/alerts.h"

#include "display/modal_view.h"
#include "display/qml_items.h"
#include "display/stage.h"

namespace kob {
namespace {

class AlertView final : public ModalView {
public:
    AlertView(Stage& stage, const Alert& alert) : ModalView(stage, "Alert")
    {
        item().setProperty("title", alert.title);
        item().setProperty("message", alert.message);
        item().setProperty("buttons", alert.buttons);
        onSignal(item(), "answered", *this,
                 [this] { this->stage().alerts().answer(item().property("choice").toString()); });
    }

    void dismiss() override { stage().alerts().answer({}); }
};

} // namespace

void Alerts::show(const Alert& alert)
{
    // A failure that repeats is told once.
    if (std::ranges::find(queue_, alert, &Entry::alert) == queue_.end())
        enqueue({alert});
}

void Alerts::confirm(const Owner& owner, const Alert& question, Action onConfirm)
{
    enqueue({question, {owner, std::move(onConfirm)}});
}

void Alerts::answer(const QString& button)
{
    if (!view_)
        return;
    // Taken out before the action runs, so that an action which queues another alert finds the
    // queue in order.
    const Entry answered = std::move(queue_.front());
    queue_.pop_front();
    view_->removeSelf();
    showCurrent();
    // With the buttons OK and Cancel, OK gives 0 and confirms; Cancel gives 1, and a text on no
    // button -1.
    if (answered.alert.buttons.indexOf(button) == 0)
        answered.onConfirm();
}

void Alerts::enqueue(Entry entry)
{
    queue_.push_back(std::move(entry));
    showCurrent();
}

void Alerts::showCurrent()
{
    if (view_ || queue_.empty())
        return;
    auto& view = stage_.modalLayer().add<AlertView>(queue_.front().alert);
    view_ = Weak<DisplayObject>(view);
    view.open();
}

} // namespace kob
