#pragma once

#include "widgets/page.h"

namespace kob {

/// One choice of a pick list.
struct Option {
    /// What the caller keeps, with the type that the server gave it.
    QJsonValue Appello_c_id;
    QString Appello_c_nome;
};

/// The page that lists options, a row each. A tap hands the option to `onPick` and then closes the page.
[[nodiscard]] std::unique_ptr<Page> creaPaginaSelect(Scene& gg, const QString& title,
                                                     const std::vector<Option>& options,
                                                     const Callback<const Option&>& onPick);

} // namespace kob
