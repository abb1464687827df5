/*
 * Looks up language names by code, and picks out the languages that a scope may offer.
 */
#include "documents/languages.h"

#include "state/json.h"

namespace kob {
namespace {

struct Language {
    explicit Language(const QJsonObject& entry)
        : code(textOf(entry["Lingua_id"])),
          name(textOf(entry["Lingua_nome"])),
          kind(textOf(entry["Lingua_tipo"]))
    {}

    [[nodiscard]] bool serves(LanguageScope scope) const
    {
        // "A" serves both scopes, "G" only the shared experiences and "F" only the tools and
        // books; any other kind is offered in neither.
        return kind == "A" || kind == (scope == LanguageScope::SharedExperiences ? "G" : "F");
    }

    QString code;
    QString name;
    QString kind;
};

} // namespace

QString languageName(const QJsonValue& lingue, const QString& code)
{
    // The code stands until an entry matches. If a code is listed twice, the later name wins.
    QString name = code;
    for (const Language& language : viewsOf<Language>(lingue))
        if (language.code == code)
            name = language.name;
    return name;
}

std::vector<Option> languageOptions(const QJsonValue& lingue, LanguageScope scope)
{
    std::vector<Option> options;
    for (const Language& language : viewsOf<Language>(lingue))
        if (language.code != kEveryLanguage && language.serves(scope))
            options.push_back({language.code, language.name});
    return options;
}

} // namespace kob
