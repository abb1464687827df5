#include "documents/manager_tools_page.h"

namespace kob {

std::unique_ptr<Page> creaPaginaManagerTools(Scene& gg, Sync&)
{
    struct Blank final : Page {
        using Page::Page;
        void layOut(Column&) override {}
    };
    return std::make_unique<Blank>(gg, "");
}

} // namespace kob
