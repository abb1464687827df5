#pragma once

#include "app/navigation_shell.h"

namespace kob {

/// The one working scene. It holds the navigation shell and the touch rule, and listens to the device:
/// its size, its back key, its waking and the photos that its host hands back.
class MenuScene final : public Group, public Scene {
public:
    /// The first page pushed is the home page; push it before the next event. `onLogout` replaces the scene.
    MenuScene(Stage& stage, Context& context, SystemServices& system, Action onLogout);

    [[nodiscard]] NavigationShell& attivita() const { return attivita_; }

    [[nodiscard]] Context& context() const override { return context_; }
    [[nodiscard]] Stage& screen() const override { return stage(); }
    [[nodiscard]] SystemServices& system() const override { return system_; }

    void creaNuovaPagina(std::unique_ptr<Page> page, Push how = Push::OnTop) override;
    void goBack() override;
    [[nodiscard]] bool isSliding() const override
    {
        return touchRule_.levelT() == TouchRule::Level::Ignoring;
    }

    [[nodiscard]] double barHeight() const override { return attivita_.barre().h_rif(); }
    void aggiornaTasti() override { attivita_.aggiornaTasti(); }
    void setInCarica() override { attivita_.barre().gauge().setInCarica(); }
    void cancelCarica() override { attivita_.barre().gauge().cancelCarica(); }

    void settle(Page& page) override;
    void scrollToTop(Page& page) override;
    void displace(Page& page, double distance) override;

    void logout() override { run(onLogout_); }

private:
    void handleBackKey(KeyPhase phase);
    void handlePhoto(const QString& file);

    Context& context_;
    SystemServices& system_;
    Action onLogout_;
    TouchRule touchRule_{stage()};
    NavigationShell& attivita_ = add<NavigationShell>(touchRule_);
    bool backKeyDownAtHome_ = false;
};

} // namespace kob
