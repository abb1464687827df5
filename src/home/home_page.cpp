/*
 * Builds the home page from the list of sections and the login record. readData creates or removes
 * cards to match the user's areas, and layOut places the cards that cards_ still points to, in
 * section order but for one pair. The map is keyed by the address of a section, and the open
 * actions hold a reference to it, so sections() must keep returning the same objects.
 */
#include "home/home_page.h"

#include "home/file_card.h"
#include "home/hse_guide_page.h"
#include "home/log_out.h"
#include "home/profile_header.h"
#include "home/sections.h"

namespace kob {
namespace {

/// Both cards end on one line.
void placeSideBySide(Column& column, SectionCard& left, SectionCard& right)
{
    const double width = (column.width() - kGap) / 2;
    // The left card is laid out twice: its own height is passed to the right card, and the height
    // that the right card ends with comes back to the left. The column then needs only the left
    // card's bottom.
    left.aggiorna(width);
    right.aggiorna(width, left.height());
    left.aggiorna(width, right.height());

    const double top = column.bottom() + kGap;
    left.setLeft(column.left()).setTop(top);
    right.setRight(column.right()).setTop(top);
    column.extendTo(left.bottom());
}

class HomePage final : public Page {
public:
    HomePage(Scene& scene, Sync& sync) : Page(scene, app_name), sync_(sync)
    {
        intest = &tit_;
        context().views.menu_princ = {*this, [this] { aggiornaDati(); }};
    }

private:
    void readData() override
    {
        for (const Section& section : sections()) {
            const bool allowed = !section.area || context().dati_login.hasArea(*section.area);
            Weak<SectionCard>& card = cards_[&section];
            // An area that is lost and regained gets a fresh card, since the weak pointer is empty
            // once the old one has gone.
            if (allowed && !card)
                card = createCard(section);
            else if (!allowed && card)
                card->removeSelf();
        }
    }

    void layOut(Column& column) override
    {
        column.place(tit_, 0, screenSize().width());

        SectionCard* const walkabout = cardFor(Area::Inspections);
        SectionCard* const attendance = cardFor(Area::Meetings);
        const bool paired = walkabout && attendance && !isNarrow();
        for (const Section& section : sections()) {
            SectionCard* const card = cards_[&section].get();
            // The pair is placed at the turn of the walkabout card, and the attendance card skips
            // its own turn. If either is missing, or the page is narrow, each card takes a row of
            // its own.
            if (paired && card == walkabout)
                placeSideBySide(column, *walkabout, *attendance);
            else if (card && !(paired && card == attendance))
                column.place(*card, kGap);
        }
    }

    /// The card of the first section for this area, if it is shown.
    SectionCard* cardFor(Area area)
    {
        const auto section = std::ranges::find(sections(), std::optional(area), &Section::area);
        return section == sections().end() ? nullptr : cards_[&*section].get();
    }

    SectionCard& createCard(const Section& section)
    {
        const Action open = [this, &section] { gg.creaNuovaPagina(section.createPage(gg, sync_)); };
        if (section.area == Area::SharedExperiences)
            return creaBottonePrimaPaginaFile(*this, gg, section.title, section.description, open);

        SectionCard& card =
            creaBottonePrimaPagina(*this, section.title, section.description, section.picture);
        card.funct = open;
        if (section.area == Area::News)
            countNewsOn(card);
        return card;
    }

    void countNewsOn(SectionCard& card)
    {
        // Also run once by hand below, so that the badge has its count from the start.
        const auto aggiornaNot = [this, &card] { card.aggiornaNot2(context().dati_login.newsCount()); };
        context().views.news_feed = {card, aggiornaNot};
        aggiornaNot();
    }

    Sync& sync_;
    ProfileHeader& tit_ = creaProfiloUtente(
        *this, context(), [this] { gg.creaNuovaPagina(creaPaginaInfoHSELevel(gg)); },
        [this] { askToLogOut(*this); });
    /// By their section, since two sections may need the same area.
    std::map<const Section*, Weak<SectionCard>> cards_;
};

} // namespace

std::unique_ptr<Page> creaMusei(Scene& gg, Sync& sync)
{
    return std::make_unique<HomePage>(gg, sync);
}

} // namespace kob
