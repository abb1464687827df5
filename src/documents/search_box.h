#pragma once

#include "widgets/page.h"
#include "widgets/search_field.h"

namespace kob {

/// The search of a page of a book: a field over the top bar, and the terms typed into it. It is a member
/// of its page, and rebuilds that whenever the user changes the terms.
///
/// The field slides away while the page is not in front, and keeps its text meanwhile.
class SearchBox : public Owner {
public:
    /// Given terms, the box is open from the start, without the keyboard.
    explicit SearchBox(Page& page, QStringList terms = {});
    ~SearchBox();

    /// The bar button that opens the box.
    [[nodiscard]] BarEntry lens();
    /// In the order typed. None means no search.
    [[nodiscard]] const QStringList& filtri() const { return filtri_; }
    [[nodiscard]] bool isOpen() const { return static_cast<bool>(insert_user_); }

    /// Slides the box away, if it is open, and drops the terms. It is for the caller to rebuild the page.
    void close();

private:
    void search();
    void createField();
    void takeTerms();
    void slideIn();
    void slideOut(Action onComplete = {});
    [[nodiscard]] double shownTop() const;
    [[nodiscard]] double hiddenTop() const;

    Page& page_;
    QStringList filtri_;
    /// Lies over the whole scene, so it is no child of the page.
    Weak<SearchField> insert_user_;
};

} // namespace kob
