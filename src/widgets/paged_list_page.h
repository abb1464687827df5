#pragma once

#include "widgets/heading_block.h"
#include "widgets/load_more_footer.h"
#include "widgets/page.h"

namespace kob {

/// A page that shows the first few of its records, and five more each time its footer comes into view.
class PagedListPage : public Page {
public:
    PagedListPage(Scene& scene, const QString& title);

protected:
    /// How many records the page may show now.
    [[nodiscard]] qsizetype rows() const { return rows_; }
    /// To be called from `readData`: how many it could show in all.
    void setTotalRows(qsizetype total) { caricamento_.setArmed(rows_ < total); }

    /// Ends the layout, after the last heading and the cards under it. The footer follows those cards,
    /// or covers the heading while there are none.
    void placeFooter(Column& column, const HeadingBlock& lastHeading);

private:
    void loadMore();

    LoadMoreFooter& caricamento_ = creaCaricamentoFondo(*this);
    qsizetype rows_ = 3;
};

} // namespace kob
