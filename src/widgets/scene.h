#pragma once

#include "display/stage.h"
#include "display/system_services.h"
#include "state/context.h"

namespace kob {

class Page;

/// What a page needs of the scene around it and of its navigation shell. Pages hold it as `gg`.
class Scene {
public:
    enum class Push { OnTop, Replacing };

    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] virtual Context& context() const = 0;
    [[nodiscard]] virtual Stage& screen() const = 0;
    [[nodiscard]] virtual SystemServices& system() const = 0;
    [[nodiscard]] Alerts& alerts() const { return screen().alerts(); }

    /// Builds the page and slides it in. `Replacing` takes the page beneath out of the stack.
    virtual void creaNuovaPagina(std::unique_ptr<Page> page, Push how = Push::OnTop) = 0;
    /// Slides the top page out, as the back button does. The home page stays.
    virtual void goBack() = 0;
    [[nodiscard]] virtual bool isSliding() const = 0;
    /// Raised as the slide back to the home page begins.
    Signal<> returningHome;

    /// The top bar's full height: where the content of a page begins.
    [[nodiscard]] virtual double barHeight() const = 0;
    /// Shows the top page's `tasti_barra` anew.
    virtual void aggiornaTasti() = 0;
    /// Start and stop the top bar's running refresh line.
    virtual void setInCarica() = 0;
    virtual void cancelCarica() = 0;

    // These three act only on the page that is on top.

    /// The page has been moved or has changed its height: it bounces back into its range.
    virtual void settle(Page& page) = 0;
    virtual void scrollToTop(Page& page) = 0;
    /// Slides the page down by `distance` and leaves it there, within its range or not, until `settle`.
    virtual void displace(Page& page, double distance) = 0;

    /// Runs with the name of the photo that the native host reports, if the file exists.
    Callback<const FileName&> photo_event;

    /// Forgets the user and returns to the login screen. This scene and its pages are gone afterwards.
    virtual void logout() = 0;

protected:
    Scene() = default;
    ~Scene() = default;
};

} // namespace kob
