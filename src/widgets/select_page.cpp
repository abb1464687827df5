/*
 * Builds a page with a tappable row for each option. The rows are made once, in the constructor,
 * and a layout only sizes and stacks them. A tap runs the caller's callback and then asks the page
 * to close.
 */
#include "widgets/select_page.h"

#include "widgets/card.h"
#include "widgets/texts.h"

namespace kob {
namespace {

class SelectRow final : public Card {
public:
    SelectRow(Stage& stage, const QString& name)
        : Card(stage, app_back), tit_(creaTextGroupBold(*this, name, 12))
    {}

    void aggiorna(double width)
    {
        tit_.aggiornaDim(width - 2 * kGap);
        // A name 20 high gives 20 plus a gap, or 50 if that is more; a name that wraps to many
        // lines makes its row grow.
        const QSizeF size(width, std::max(kLeastHeight, tit_.height() + kGap));
        resize(size);
        tit_.setCenter(bounds().center());
        linea_.placeUnder(size);
    }

private:
    static constexpr double kLeastHeight = 50;

    WrappedText& tit_;
    Underline& linea_ = add<Underline>();
};

SelectRow& creaRigaSelect(Group& parent, const QString& name)
{
    return parent.add<SelectRow>(name);
}

class SelectPage final : public Page {
public:
    SelectPage(Scene& scene, const QString& title, const std::vector<Option>& options,
               const Callback<const Option&>& onPick)
        : Page(scene, title)
    {
        for (const Option& option : options) {
            tab_.push_back(&creaRigaSelect(*this, option.Appello_c_nome));
            // The option and the callback are copied into the row, since the caller's list need
            // not live as long as the page.
            tab_.back()->funct = [this, option, onPick] {
                onPick(option);
                // Closing comes last, so the caller has its option before the page leaves; `close`
                // does nothing if the page is covered by then.
                close();
            };
        }
    }

private:
    void layOut(Column& column) override
    {
        for (SelectRow* row : tab_)
            column.place(*row, 0, w_rif());
    }

    // The rows belong to the page as its children; these pointers only keep their order.
    std::vector<SelectRow*> tab_;
};

} // namespace

std::unique_ptr<Page> creaPaginaSelect(Scene& gg, const QString& title, const std::vector<Option>& options,
                                       const Callback<const Option&>& onPick)
{
    return std::make_unique<SelectPage>(gg, title, options, onPick);
}

} // namespace kob
