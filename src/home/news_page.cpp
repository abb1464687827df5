/*
 * Shows a web view whose history is driven by two arrows in the page's bar. Every navigation the
 * view reports and every tap on an arrow ends in one check of the history, which sets the icons of
 * both arrows. Apart from that, a single network probe runs after a short delay and can close the
 * page with an alert.
 */
#include "home/news_page.h"

#include "display/web_view.h"

namespace kob {
namespace {

/// Long enough for the page to have slid in.
constexpr auto kProbeDelay = 400ms;

class NewsPage final : public Page {
public:
    explicit NewsPage(Scene& scene) : Page(scene, "Orvane Newfeed")
    {
        // The order counts: controll_tasti() takes the first entry for forward and the last for
        // back.
        tasti_barra = {{"forward_arrow_off", [this] { go_forward(); }},
                       {"back_arrow_off", [this] { go_back(); }}};
        web_.onNavigation = [this] { controll_tasti(); };
        clock().after(kProbeDelay, *this, [this] { networkConnection(); });
    }

private:
    void layOut(Column& column) override { fillWith(web_, column); }

    void go_back()
    {
        // The entry keeps its action while it shows the "_off" icon, so a tap can come with no
        // history to go to.
        if (web_.canGoBack())
            web_.back();
        controll_tasti();
    }

    void go_forward()
    {
        if (web_.canGoForward())
            web_.forward();
        controll_tasti();
    }

    void controll_tasti()
    {
        showArrow(tasti_barra.front(), web_.canGoForward() ? "forward_arrow" : "forward_arrow_off");
        showArrow(tasti_barra.back(), web_.canGoBack() ? "back_arrow" : "back_arrow_off");
    }

    void showArrow(BarEntry& arrow, const QString& icon)
    {
        // Building the bar anew takes the touch from a finger that is on one of its buttons.
        if (std::exchange(arrow.name, icon) != icon)
            gg.aggiornaTasti();
    }

    void networkConnection()
    {
        context().network.probe(context().settings.probeAddress(), *this, [this](bool connected) {
            // While the scene is sliding a failed probe has no effect, and nothing here repeats
            // it.
            if (connected || gg.isSliding())
                return;
            gg.alerts().show({"Network error", "No internet connection founded"});
            close();
        });
    }

    WebView& web_ = add<WebView>(context().url("/news/", {{"apikey", context().dati_login.apikey()}}),
                                 context().settings.extraCertificate);
};

} // namespace

std::unique_ptr<Page> creaPaginaWebView(Scene& gg)
{
    return std::make_unique<NewsPage>(gg);
}

} // namespace kob
