/*
 * Keeps one chosen option and shows its name, or a prompt while there is none. A tap opens a
 * select page over the current `options`, and the pick comes back through a callback that stores
 * it and runs the hooks. The box has no size until its owner calls `aggiorna`.
 */
#include "widgets/pick_box.h"

#include "state/site.h"

namespace kob {

PickBox::PickBox(Scene& gg, const QString& label, QString listTitle)
    : PickBox(gg, label, std::move(listTitle), {})
{}

PickBox::PickBox(Scene& gg, const QString& label, QString listTitle, const Look& look)
    : Group(gg.screen()),
      gg_(gg),
      listTitle_(std::move(listTitle)),
      look_(look),
      label_(creaTextBold(*this, label, 12)),
      back_(creaRectRound(box_, {}, 5)),
      text_(creaTextGroupBold(box_, {}, 12, look.textColor, Align::Center))
{
    back_.setStrokeColor(app_color_azzurro, 2);
    box_.setTop(label_.bottom() + kHalfGap);
    box_.funct = [this] { openList(); };
    clear();
}

void PickBox::choose(const Option& option)
{
    choice_ = option;
    showText(option.Appello_c_nome);
}

void PickBox::clear(const QString& prompt)
{
    choice_.reset();
    showText(prompt);
}

void PickBox::aggiorna(double width)
{
    box_.setSize({width, look_.height});
    back_.setSize({width, look_.height});
    // The text wraps to its new width first, since centring depends on the height that results.
    text_.aggiornaDim(width - kGap);
    text_.setCenter(back_.center());
    setSize({width, box_.bottom()});
}

void PickBox::openList()
{
    if (!enabled_)
        return;
    const auto onPick = [this](const Option& option) {
        // The choice is stored before the hooks run, so they can read the new `id` and `txt`.
        choose(option);
        run(funct_sel);
        run(end_funct);
    };
    gg_.creaNuovaPagina(creaPaginaSelect(gg_, listTitle_, options, {*this, onPick}));
}

void PickBox::showText(const QString& text)
{
    text_.aggiornaText(text);
    // Another text may wrap to another number of lines, so it is centred again.
    text_.setCenter(back_.center());
}

PickBox& createSiteBox(Group& parent, Scene& gg)
{
    auto& box = parent.add<PickBox>(gg, "Project: *", "select  building site");
    for (const Site& site : allowedSites(gg.context().stores, gg.context().dati_login))
        box.options.push_back({site.id(), site.label()});
    // With no allowed site the box keeps its prompt and `hasChoice` stays false. This first choice
    // runs no hooks.
    if (!box.options.empty())
        box.choose(box.options.front());
    return box;
}

} // namespace kob
