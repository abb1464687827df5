/*
 * Runs the search field of a page: it slides in and out with the page and hands its terms to it.
 * insert_user_ is both the handle to the field and the sign that the search is open, so the slides
 * may run only while it is set.
 */
#include "documents/search_box.h"

#include "state/strings.h"

namespace kob {
namespace {

constexpr Timing kSlideIn{150ms, Easing::OutQuad};

} // namespace

SearchBox::SearchBox(Page& page, QStringList terms) : page_(page), filtri_(std::move(terms))
{
    // The field starts hidden here and slides in when frontChanged reports the page in front.
    if (!filtri_.isEmpty())
        createField();

    page.frontChanged.connect(*this, [this](bool inFront) {
        if (isOpen())
            inFront ? slideIn() : slideOut();
    });
    page.stage().resized.connect(*this, [this] {
        if (isOpen())
            insert_user_->aggiorna(page_.stage().size().width());
    });
}

SearchBox::~SearchBox()
{
    // The field hangs from the stage's root, so it does not go away with the page.
    if (isOpen())
        insert_user_->removeSelf();
}

BarEntry SearchBox::lens()
{
    return {"icon_lente_white1", [this] { search(); }};
}

void SearchBox::close()
{
    if (!isOpen())
        return;
    // On its way out, the field takes no more input.
    insert_user_->funct = {};
    insert_user_->icon.funct = {};
    // The callback holds the field itself, as insert_user_ is cleared at once. That can only
    // happen after slideOut, which still uses it.
    slideOut([field = insert_user_.get()] { field->removeSelf(); });
    insert_user_ = {};
    filtri_.clear();
}

void SearchBox::search()
{
    if (isOpen())
        return;
    createField();
    slideIn();
    insert_user_->setFocus();
}

void SearchBox::createField()
{
    const Stage& stage = page_.stage();
    SearchField& field = creaTextInput2(stage.root(), filtri_.join(' '), stage.size().width());
    field.setTop(hiddenTop());
    field.edit_funct = [this] { takeTerms(); };
    field.icon.funct = [this] {
        close();
        page_.aggiornaDati();
    };
    insert_user_ = field;
}

void SearchBox::takeTerms()
{
    filtri_ = split(insert_user_->getVal(), ' ');
    page_.aggiornaDati();
    page_.scene().scrollToTop(page_);
}

void SearchBox::slideIn()
{
    // Ends a slide still under way, so that two do not move the field at once.
    insert_user_->cancelTransitions();
    insert_user_->transition({.y = shownTop()}, kSlideIn);
}

void SearchBox::slideOut(Action onComplete)
{
    insert_user_->endEditing();
    insert_user_->cancelTransitions();
    insert_user_->transition({.y = hiddenTop()}, kSlide, std::move(onComplete));
}

double SearchBox::shownTop() const
{
    return page_.stage().device().sb_height();
}

double SearchBox::hiddenTop() const
{
    return -shownTop() - kBandHeight;
}

} // namespace kob
