/*
 * Builds the form in which a user describes a new inspection, and stores it. The choices depend on
 * one another: a category narrows the types, and a type decides the languages. Each pick box runs
 * `funct_sel` to refill the next one, while `end_funct` of the boxes and text fields decides again
 * whether "CONTINUE" is shown. Tapping that button creates the inspection and puts its sheet in
 * place of this page.
 */
#include "inspections/new_inspection_page.h"

#include "inspections/inspection_sheet_page.h"
#include "widgets/buttons.h"
#include "widgets/date_field.h"
#include "widgets/heading_block.h"
#include "widgets/pick_box.h"
#include "widgets/saving.h"

namespace kob {
namespace {

constexpr auto kListTitle = "select attendance type";
constexpr double kDisabledShade = 0.25;

// A box can keep a choice from an earlier list after its options have been refilled. This tells
// whether that choice is still among the present ones.
bool offersItsChoice(const PickBox& box)
{
    return box.hasChoice() && std::ranges::count(box.options, box.id(), &Option::Appello_c_id) > 0;
}

class NewInspectionPage final : public Page {
public:
    explicit NewInspectionPage(Scene& scene);

private:
    void layOut(Column& column) override;

    void offerCategories();
    template <class NameOf>
    void offerTypes(const std::vector<InspectionType>& types, NameOf nameOf);
    void offerLanguages(const QStringList& codes);
    void offerLanguagesOfType();
    void controll_continue();
    void createInspection();

    // Declared before the boxes and read throughout the page's life, so the types and languages
    // offered later come from the same catalogue object as the categories.
    const Catalogue catalogue_{context().stores.dati_domande_walkabout};

    HeadingBlock& heading_ = add<HeadingBlock>("NEW INSPECTION", "Start a new Walkabout Check-list.");
    PickBox& category_ = add<PickBox>(gg, "Inspection Category: *", kListTitle);
    PickBox& type_ = add<PickBox>(gg, "Inspection type: *", kListTitle);
    PickBox& language_ = add<PickBox>(gg, "Inspection language: *", kListTitle);
    PickBox& site_ = createSiteBox(*this, gg);
    TextInput& name_ = creaTextInput(*this, "Name: *", context().dati_login.name());
    TextInput& surname_ = creaTextInput(*this, "Surname: *", context().dati_login.surname());
    TextInput& place_ = creaTextInput(*this, "Place: *");
    DateField& date_ = add<DateField>(gg, "Date: *");
    Button& continue_ = creaButton(*this, "CONTINUE");
};

NewInspectionPage::NewInspectionPage(Scene& scene) : Page(scene, "New inspection")
{
    offerCategories();
    // With categories, the type box starts empty and disabled until one is chosen. Without them
    // nothing could ever enable it, so all published types are offered at once, named in the
    // default language.
    offerTypes(category_.options.empty() ? catalogue_.publishedTypes() : std::vector<InspectionType>(),
               [](const InspectionType& type) { return type.name(lingua_predefinita_walkabout); });
    offerLanguages({lingua_predefinita_walkabout});

    // Types of a chosen category are named by `firstName`, unlike the uncategorised list above,
    // which uses the default language.
    category_.funct_sel = [this] {
        offerTypes(catalogue_.publishedTypes(textOf(category_.id())), &InspectionType::firstName);
    };
    type_.funct_sel = [this] { offerLanguagesOfType(); };
    chainFields({&name_, &surname_, &place_}, [this] { date_.openPicker(); });
    // The category is in this list too, because choosing another one can clear the type and so
    // must hide "CONTINUE". The language is left out, as its choice does not affect the button.
    for (Action* end_funct : {&category_.end_funct, &type_.end_funct, &site_.end_funct, &name_.end_funct,
                              &surname_.end_funct, &place_.end_funct})
        *end_funct = [this] { controll_continue(); };
    continue_.funct = [this] { createInspection(); };
    // Nothing has run `end_funct` yet, so the button's first state is set here.
    controll_continue();
}

void NewInspectionPage::layOut(Column& column)
{
    column.place(heading_, kGap);
    column.skip(kHalfGap);
    column.placeAll(std::array{&category_, &type_, &language_, &site_}, kGap);
    column.placeAll(std::array{&name_, &surname_, &place_}, kGap);
    column.place(date_, kGap);
    column.place(continue_, kGap);
    column.setEndMargin(2 * kGap);
}

void NewInspectionPage::offerCategories()
{
    for (const InspectionCategory& category : catalogue_.categories())
        category_.options.push_back({category.id, category.name});
}

// `nameOf` goes through `std::invoke`, so it may be a lambda or a pointer to a member function;
// the constructor passes one of each. An empty list disables the box.
template <class NameOf>
void NewInspectionPage::offerTypes(const std::vector<InspectionType>& types, NameOf nameOf)
{
    type_.options.clear();
    for (const InspectionType& type : types)
        type_.options.push_back({type.id(), std::invoke(nameOf, type)});

    // A type that the new list still offers stays chosen. If type 4 was chosen and the new
    // category offers 4 and 7, it remains; if it offers 7 alone, the box is cleared.
    if (types.empty())
        type_.clear("select a category");
    else if (!offersItsChoice(type_))
        type_.clear();
    type_.setEnabled(!types.empty());
    type_.setFillColor(types.empty() ? withAlpha(Qt::black, kDisabledShade) : app_back);
}

// `codes` must not be empty, since the first option is taken when the present choice is not
// offered. With "en" chosen, the codes "it" and "en" keep "en", while "it" and "fr" select "it".
void NewInspectionPage::offerLanguages(const QStringList& codes)
{
    language_.options.clear();
    for (const QString& code : codes)
        language_.options.push_back({code, catalogue_.languageName(code)});
    if (!offersItsChoice(language_))
        language_.choose(language_.options.front());
}

// A type that is not found, or that lists no languages, falls back to the default language. This
// keeps the list given to `offerLanguages` from being empty.
void NewInspectionPage::offerLanguagesOfType()
{
    const auto type = catalogue_.findType(textOf(type_.id()));
    const QStringList codes = type ? type->languages() : QStringList();
    offerLanguages(codes.isEmpty() ? QStringList{lingua_predefinita_walkabout} : codes);
}

// The language is not tested because `offerLanguages` has already seen to a choice. The site and
// all three text fields are required along with the type.
void NewInspectionPage::controll_continue()
{
    const auto isEmpty = [](const TextInput* field) { return field->getVal().isEmpty(); };
    continue_.setShown(type_.hasChoice() && site_.hasChoice() &&
                       std::ranges::none_of(std::array{&name_, &surname_, &place_}, isEmpty));
}

void NewInspectionPage::createInspection()
{
    auto inspection = OpenInspection::create(context(), {.typeId = type_.id(),
                                                         .language = language_.id(),
                                                         .siteId = site_.id(),
                                                         .managerName = name_.getVal(),
                                                         .managerSurname = surname_.getVal(),
                                                         .place = place_.getVal(),
                                                         .date = date_.val(),
                                                         .userId = context().dati_login.userId()});
    // The failure is reported to the user and the form stays open with what was typed, so the user
    // can try again.
    if (!reportIfUnsaved(gg, inspection.has_value()) || !inspection)
        return;
    // Replacing the form means that going back from the sheet does not lead to a filled form,
    // where a second tap on "CONTINUE" would store another inspection.
    gg.creaNuovaPagina(creaPaginaWalkaboutInfo(gg, std::move(*inspection)), Scene::Push::Replacing);
}

} // namespace

std::unique_ptr<Page> creaPaginaNewWalkabout(Scene& gg)
{
    return std::make_unique<NewInspectionPage>(gg);
}

} // namespace kob
