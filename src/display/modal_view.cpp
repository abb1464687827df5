/*
 * Keeps the view as large as the stage and turns the item's `closed` signal into `dismiss`.
 */
#include "display/modal_view.h"

#include "display/qml_items.h"
#include "display/stage.h"

namespace kob {

ModalView::ModalView(Stage& stage, const QString& component) : NativeView(stage, component)
{
    item().setProperty("family", stage.qml().font({}).family());
    onSignal(item(), "closed", *this, [this] { dismiss(); });
    setSize(stage.size());
    stage.resized.connect(*this, [this] { setSize(this->stage().size()); });
}

void ModalView::open()
{
    // The modal layer blocks only new touches; one already under way would go on moving what lies
    // beneath.
    stage().cancelTouches();
    attachItem();
    item().forceActiveFocus();
}

} // namespace kob
