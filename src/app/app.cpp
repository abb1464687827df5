#include "app/app.h"

#include "documents/books_page.h"
#include "documents/manager_tools_page.h"
#include "documents/shared_experiences_page.h"
#include "inspections/action_tracker_page.h"
#include "inspections/inspection_list_page.h"
#include "meetings/meeting_list_page.h"
#include "widgets/section_card.h"

namespace kob {
namespace {

class SectionsPage final : public Page {
public:
    SectionsPage(Scene& scene, Sync& sync) : Page(scene, app_name)
    {
        for (const auto& [title, make] : {std::make_pair("DOCUMENTS", &creaPaginaManagerTools2),
                                          {"MANAGER'S TOOLS", creaPaginaManagerTools},
                                          {"ACTION TRACKER", creaPaginaWalkAboutAzioni},
                                          {"INSPECTION", creaPaginaWalkAbout},
                                          {"MEETING", creaPaginaAttendance},
                                          {"SHARED ORVANE EXPERIENCES", creaPaginaSafetyMoments}}) {
            cards_.push_back(&creaBottonePrimaPagina(*this, title, {}));
            cards_.back()->funct = [this, &sync, make = make] { gg.creaNuovaPagina(make(gg, sync)); };
        }
    }

private:
    void layOut(Column& column) override { column.placeAll(cards_, kGap); }

    std::vector<SectionCard*> cards_;
};

} // namespace

App::App(Context& context, Stage& stage, SystemServices& system)
    : context_(context), stage_(stage), system_(system)
{
    if (context.device().isAndroid())
        host_.emplace(context, system, stage.alerts(), sync_.fileListChanged);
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
    scene.creaNuovaPagina(std::make_unique<SectionsPage>(scene, sync_));
    sync_.startBooks();
    if (context_.dati_login.isLoggedIn())
        sync_.startSession();
}

void App::logout()
{
    sync_.cancelTimersAgg();
    sceneLayer_.removeChildren();
    enterMenu();
}

} // namespace kob
