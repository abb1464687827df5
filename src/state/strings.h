#pragma once

#include <QStringList>

namespace kob {

/// The longest start of the text that takes at most `bytes` bytes in UTF-8 and splits no character.
[[nodiscard]] QString cutToBytes(const QString& text, qsizetype bytes);
/// The text as it is if it fits into `bytes`, or else its `cutToBytes` start followed by "...".
[[nodiscard]] QString shortenedToBytes(const QString& text, qsizetype bytes);

/// The text as forms store it: every apostrophe is a right single quotation mark.
[[nodiscard]] QString withCurlyApostrophes(QString text);

/// The pieces between the separators, less the empty ones.
[[nodiscard]] inline QStringList split(const QString& text, QChar separator)
{
    return text.split(separator, Qt::SkipEmptyParts);
}

} // namespace kob
