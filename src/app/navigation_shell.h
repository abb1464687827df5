#pragma once

#include "app/scroll_view.h"

namespace kob {

/// The frame of every screen: the stack of pages under the top bar, which shows the logo, the back arrow
/// and the buttons of the page on top.
///
/// A push or pop changes the stack and the bar at once and then slides the pages, ignoring all input
/// meanwhile. One that starts during another's slide first takes that to its end.
class NavigationShell final : public Group {
public:
    NavigationShell(Stage& stage, TouchRule& touchRule);

    [[nodiscard]] ScrollView& slider() const { return slider_; }
    [[nodiscard]] TopBar& barre() const { return barre_; }
    [[nodiscard]] BarButton& back_btn() const { return back_btn_; }
    /// The stack, from the home page up.
    [[nodiscard]] const std::vector<Page*>& tab() const { return tab_; }
    [[nodiscard]] bool isOnTop(const Page& page) const { return !tab_.empty() && tab_.back() == &page; }

    /// The first page stays for good, and comes without a slide.
    void push(std::unique_ptr<Page> page, Scene::Push how);
    /// Does nothing on the first page.
    void pop();

    void aggiornaTasti();
    /// Lays the shell and every page out for the stage's new size.
    void aggiorna();

private:
    enum class Direction { Forward = 1, Back = -1 };

    void showTopPage();
    void slide(Page& from, Page& to, Direction direction, Page* dropped);
    void finishSlides();
    void endSlide();

    TouchRule& touchRule_;
    ScrollView& slider_ = add<ScrollView>();
    /// Shows where a page has been pulled past its end.
    Rect& back_ = creaRect(slider_, {}, app_back);
    TopBar& barre_ = add<TopBar>();
    Image& titolo_;
    BarButton& back_btn_;
    Group& tasti_ = creaGruppo(barre_.barra());

    std::vector<Page*> tab_;
    Timer slide_;
    Action endOfSlide_;
};

} // namespace kob
