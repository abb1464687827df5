/*
 * Implements the system services through Qt and through modal views on a stage, which it holds by
 * reference and which must therefore outlive it.
 */
#pragma once

#include "display/stage.h"
#include "display/system_services.h"

namespace kob {

/// The system services of a Linux desktop.
class DesktopSystem final : public SystemServices {
public:
    explicit DesktopSystem(Stage& stage) : stage_(stage) {}

    void openUrl(const QUrl& url) override;
    void openFile(const QString& path) override;
    void playVideo(const QString& path) override;
    [[nodiscard]] bool has(PhotoSource source) override;
    void requestPhoto(PhotoSource source, const Owner& owner, OnPhoto onPhoto) override;
    void quit() override;

private:
    Stage& stage_;
};

} // namespace kob
