/*
 * Joins the navigation shell to the device: the back key, resizing, waking and photos from the
 * host. Pages reach the shell through this scene, which passes pushes and pops on and lets a page
 * move the slider only while it is on top. The touch rule is shared with the shell, whose slides
 * set the level that `isSliding` reads.
 */
#include "app/menu_scene.h"

#include "platform/log.h"

namespace kob {

MenuScene::MenuScene(Stage& stage, Context& context, SystemServices& system, Action onLogout)
    : Group(stage), context_(context), system_(system), onLogout_(std::move(onLogout))
{
    attivita_.back_btn().funct = [this] { goBack(); };
    stage.backKey.connect(*this, [this](KeyPhase phase) { handleBackKey(phase); });
    stage.resumed.connect(*this, [this] { touchRule_.drop(); });
    stage.resized.connect(*this, [this] {
        touchRule_.drop();
        attivita_.aggiorna();
    });
    context.host.photo.connect(*this, [this](const QString& file) { handlePhoto(file); });
}

void MenuScene::creaNuovaPagina(std::unique_ptr<Page> page, Push how)
{
    attivita_.push(std::move(page), how);
}

void MenuScene::goBack()
{
    // The home page is never popped, so a call there does nothing.
    if (attivita_.tab().size() < 2)
        return;
    attivita_.pop();
    if (attivita_.tab().size() == 1)
        returningHome();
}

void MenuScene::settle(Page& page)
{
    // The slider is shared by the pages, so a covered page must not move it for the one on top.
    if (attivita_.isOnTop(page))
        attivita_.slider().settle();
}

void MenuScene::scrollToTop(Page& page)
{
    if (attivita_.isOnTop(page))
        attivita_.slider().scrollToTop();
}

void MenuScene::displace(Page& page, double distance)
{
    if (attivita_.isOnTop(page))
        attivita_.slider().displace(distance);
}

void MenuScene::handleBackKey(KeyPhase phase)
{
    BarButton& back = attivita_.back_btn();
    if (phase == KeyPhase::Down) {
        // A key that went down during a slide must not close the app when it comes up after it.
        backKeyDownAtHome_ = !isSliding() && !back.isShown();
        if (!isSliding() && back.isShown())
            touchRule_.holdByKey(back);
    } else if (touchRule_.focusButton() == &back) {
        // The hold ends before the pop, which changes the level of the same touch rule.
        touchRule_.drop();
        goBack();
    } else if (std::exchange(backKeyDownAtHome_, false) && !back.isShown()) {
        // The app closes only if the key also went down at home. The exchange clears the flag, so
        // one press cannot serve twice.
        context_.host.sendMessage("closeApp", "");
    }
}

void MenuScene::handlePhoto(const QString& file)
{
    print_r(QJsonObject{{"name", "photo"}, {"file", file}});
    // A name that the documents do not hold is logged but goes no further to the pages.
    const FileName last_photo_cam = FileName::outside(file);
    if (context_.documents.contains(last_photo_cam))
        photo_event(last_photo_cam);
}

} // namespace kob
