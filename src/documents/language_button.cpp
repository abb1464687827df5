/*
 * Keeps the label of a page's bar button in step with the chosen language, and passes a new choice
 * on to the views in groups_fileshare.
 */
#include "documents/language_button.h"

namespace kob {

LanguageButton::LanguageButton(Page& page, const QJsonObject& store, LanguageScope scope)
    : page_(page), store_(store), scope_(scope)
{
    if (lingue().isArray())
        page.tasti_barra = {
            {languageName(lingue(), filter()), [this] { offerLanguages(); }, BarEntry::Kind::TextAndArrow}};
}

void LanguageButton::relabel()
{
    // The bar has no entry to relabel if the constructor found no list.
    if (page_.tasti_barra.empty() || !lingue().isArray())
        return;
    const QString label = languageName(lingue(), filter());
    // The exchange stores the new label and gives back the old one, so the bar is updated only on
    // a change.
    if (std::exchange(page_.tasti_barra.front().name, label) != label)
        page_.scene().aggiornaTasti();
}

QString& LanguageButton::filter() const
{
    Context& context = page_.scene().context();
    return scope_ == LanguageScope::SharedExperiences ? context.lingua_files : context.lingua_files2;
}

void LanguageButton::offerLanguages()
{
    Scene& gg = page_.scene();
    const auto onPick = [this](const Option& option) { ciao_lingua(option.Appello_c_id.toString()); };
    gg.creaNuovaPagina(
        creaPaginaSelect(gg, "select language", languageOptions(lingue(), scope_), {page_, onPick}));
}

void LanguageButton::ciao_lingua(const QString& code)
{
    // Writes through the reference into the context, so the other pages of this scope see the
    // choice too.
    filter() = code;
    relabel();
    page_.scene().context().views.groups_fileshare.refresh();
}

} // namespace kob
