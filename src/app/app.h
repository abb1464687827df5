#pragma once

#include "app/menu_scene.h"
#include "app/native_host.h"
#include "sync/sync.h"

namespace kob {

class Splash;

/// The running app: it puts the scenes on the stage, and changes between them.
class App : public Owner {
public:
    App(Context& context, Stage& stage, SystemServices& system);
    ~App();

    [[nodiscard]] Sync& sync() { return sync_; }

private:
    void playSplash();
    void enterMenu();
    void logout();

    Context& context_;
    Stage& stage_;
    SystemServices& system_;
    Sync sync_{context_};
    /// On Android only.
    std::optional<NativeHost> host_;
    /// Holds the menu scene, and nothing during the intro.
    Group& sceneLayer_ = creaGruppo(stage_.root());
    /// Holds the splash and the first-load overlay.
    Group& coverLayer_ = creaGruppo(stage_.root());
    Weak<Splash> image_;
};

} // namespace kob
