#pragma once

// For use inside display/ only.

#include "display/native_view.h"

namespace kob {

/// A native view over the whole screen, such as an alert or the video player. Until it is removed it has
/// the keyboard and the back key; its component, a Backdrop, keeps touches from what lies beneath.
class ModalView : public NativeView {
public:
    /// Add it to the stage's `modalLayer()`, then call `open`.
    ModalView(Stage& stage, const QString& component);

    void open();
    /// The back key has been pressed, or the component has emitted `closed`.
    virtual void dismiss() { removeSelf(); }
};

} // namespace kob
