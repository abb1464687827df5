#include "app/app.h"

namespace kob {
namespace {

class EmptyPage final : public Page {
public:
    using Page::Page;

private:
    void layOut(Column&) override {}
};

} // namespace

App::App(Context& context, Stage& stage, SystemServices& system)
    : context_(context), stage_(stage), system_(system)
{
    enterMenu();
}

App::~App()
{
    stage_.clear();
}

void App::enterMenu()
{
    auto& scene = sceneLayer_.add<MenuScene>(context_, system_, [this] { logout(); });
    stage_.suspended.connect(scene, [this] { sync_.carica_attendance(); });
    scene.creaNuovaPagina(std::make_unique<EmptyPage>(scene, app_name));
}

void App::logout()
{
    sync_.cancelTimersAgg();
    sceneLayer_.removeChildren();
    enterMenu();
}

} // namespace kob
