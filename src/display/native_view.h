#pragma once

#include "display/display_object.h"

namespace kob {

/// A view that the platform draws and that takes its own input. It is part of the display tree, so it
/// slides with its page and goes with it.
class NativeView : public DisplayObject {
public:
    void setSize(QSizeF size);
    [[nodiscard]] QRectF bounds() const override;

protected:
    NativeView(Stage& stage, const QString& component);
};

} // namespace kob
