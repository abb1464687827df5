/*
 * Leads the app from the splash to the menu scene and, on logout, back to the splash. The splash
 * lies on the cover layer above the scene's layer, so the menu is built beneath it and shown only
 * when the splash is handed the scene. `sync_` outlives each logout; the scene does not.
 */
#include "app/app.h"

#include "home/home_page.h"
#include "home/splash.h"

namespace kob {
namespace {

constexpr auto kPauseAfterIntro = 500ms;
/// From the building of the menu scene, out of sight, until the splash is given it.
constexpr auto kHandOverDelay = 300ms;

} // namespace

App::App(Context& context, Stage& stage, SystemServices& system)
    : context_(context), stage_(stage), system_(system)
{
    if (context.device().isAndroid())
        host_.emplace(context, system, stage.alerts(), sync_.fileListChanged);
    playSplash();
}

App::~App()
{
    // Clears the stage while the members still live, since the splash and the home page were built
    // with `sync_`.
    stage_.clear();
}

void App::playSplash()
{
    image_ = creaSplash(coverLayer_, sync_,
                        [this] { context_.clock.after(kPauseAfterIntro, *image_, [this] { enterMenu(); }); });
}

void App::enterMenu()
{
    auto& scene = sceneLayer_.add<MenuScene>(context_, system_, [this] { logout(); });
    stage_.suspended.connect(scene, [this] { sync_.carica_attendance(); });
    scene.creaNuovaPagina(creaMusei(scene, sync_));
    context_.clock.after(kHandOverDelay, scene, [this, &scene] {
        context_.views.group_gg = {scene, [this] { logout(); }};
        image_->anima(scene);
    });
}

void App::logout()
{
    sync_.cancelTimersAgg();
    coverLayer_.removeChildren();
    sceneLayer_.removeChildren();
    playSplash();
}

} // namespace kob
