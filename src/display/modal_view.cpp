#include "display/modal_view.h"

#include "display/stage.h"

#include <QQuickItem>

namespace kob {

ModalView::ModalView(Stage& stage, const QString& component) : NativeView(stage, component)
{
    setSize(stage.size());
    stage.resized.connect(*this, [this] { setSize(this->stage().size()); });
}

void ModalView::open()
{
    stage().cancelTouches();
    attachItem();
    item().forceActiveFocus();
}

} // namespace kob
