#pragma once

#include "widgets/select_page.h"

namespace kob {

/// The code of what is meant for the readers of every language.
constexpr QLatin1String kEveryLanguage("AA");

/// The two groups of pages that each have a language of their own.
enum class LanguageScope { SharedExperiences, ToolsAndBooks };

// `lingue` is the list of languages that comes with the file share or with the books.

/// The language's name, or its code if the list does not know it.
[[nodiscard]] QString languageName(const QJsonValue& lingue, const QString& code);
/// The languages that may be chosen, in the order of the list.
[[nodiscard]] std::vector<Option> languageOptions(const QJsonValue& lingue, LanguageScope scope);

} // namespace kob
