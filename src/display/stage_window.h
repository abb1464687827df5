#pragma once

// For use inside display/ only.

#include <QQuickItem>
#include <QQuickWindow>

namespace kob {

class Stage;

/// The desktop window that stands for the device: the mouse is a finger, Escape is the back key, Ctrl+R
/// turns the device and minimising suspends it.
class StageWindow final : public QQuickWindow {
public:
    explicit StageWindow(Stage& stage);

    /// The content area. Its coordinates are points, whatever the window's size.
    [[nodiscard]] QQuickItem& surface() const { return *surface_; }

    void open();
    /// Follows a rotation of the stage.
    void turn();

private:
    bool event(QEvent* event) override;
    bool handleKey(const QKeyEvent& key);
    void letterbox();

    Stage& stage_;
    QQuickItem* surface_;
    bool minimised_ = false;
};

} // namespace kob
