#pragma once

#include "platform/callback.h"

namespace kob {

/// The views that show one kind of data. A view leaves the list by leaving the screen.
class RefreshList {
public:
    /// `view` is an Owner with an operation `aggiornaDati()`.
    template <class View>
    void add(View& view)
    {
        views_.connect(view, [&view] { view.aggiornaDati(); });
    }

    /// Has each view rebuild itself, in the order in which they were added.
    void refresh() const { views_(); }

private:
    Signal<> views_;
};

/// Everything on the screen that the exchange with the server has to tell of a change.
struct RefreshLists {
    RefreshList groups_fileshare;
    RefreshList groups_libri;
    RefreshList groups_walkabout;
    RefreshList groups_attendance;

    /// The profile header, the news card and the home page.
    Callback<> profilo;
    Callback<> news_feed;
    Callback<> menu_princ;
    /// The logout of the menu scene, once the splash has handed over to it.
    Callback<> group_gg;

    /// After a change of the login record.
    void refreshProfile() const
    {
        profilo();
        news_feed();
        menu_princ();
    }

    /// Forgets the views of the user who logs out. The books are everybody's.
    void forgetUser() { *this = {.groups_libri = groups_libri, .menu_princ = menu_princ}; }
};

} // namespace kob
