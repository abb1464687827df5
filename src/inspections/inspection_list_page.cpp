#include "inspections/inspection_list_page.h"

namespace kob {

std::unique_ptr<Page> creaPaginaWalkAbout(Scene& gg, Sync&)
{
    struct Blank final : Page {
        using Page::Page;
        void layOut(Column&) override {}
    };
    return std::make_unique<Blank>(gg, "");
}

} // namespace kob
