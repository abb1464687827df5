#pragma once

#include "app/menu_scene.h"
#include "app/native_host.h"
#include "sync/sync.h"

namespace kob {

/// The running app: it puts the scenes on the stage, and changes between them.
class App : public Owner {
public:
    App(Context& context, Stage& stage, SystemServices& system);
    ~App();

    [[nodiscard]] Sync& sync() { return sync_; }

private:
    void enterMenu();
    void logout();

    Context& context_;
    Stage& stage_;
    SystemServices& system_;
    Sync sync_{context_};
    /// On Android only.
    std::optional<NativeHost> host_;
    /// Beneath the splash, whichever scene it holds.
    Group& sceneLayer_ = creaGruppo(stage_.root());
};

} // namespace kob
