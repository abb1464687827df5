#pragma once

#include "documents/row_view.h"
#include "widgets/buttons.h"
#include "widgets/keyed_rows.h"

namespace kob {

/// Shows one page of a book: its number, its title, its rows and the two buttons that turn it.
class PageView final : public Group {
public:
    PageView(Stage& stage, Context& context);

    /// For the caller to give them their actions.
    Button& prev_page;
    Button& next_page;

    /// Shows page `n` of `n_max`. Lay the view out again afterwards.
    void aggiornaDati(const QString& title, const std::vector<BookRow>& rows, int n, int n_max);
    void aggiorna(double width);

private:
    Context& context_;
    Text& titolo_ = creaText(*this, {}, 12, app_color_grigio_chiaro);
    WrappedText& titolo2_ = creaTextGroupBold(*this, {}, 24);
    KeyedRows<RowView> tab_;
};

inline PageView& creaPaginaCapitolo(Group& parent, Context& context)
{
    return parent.add<PageView>(context);
}

} // namespace kob
