#pragma once

#include <QString>

namespace kob {

/// Turns the little HTML that books are written in into line breaks and bullets, and drops its emphasis.
/// Any other markup stays in the text as it is.
[[nodiscard]] QString markupToPlainText(QString text);

} // namespace kob
