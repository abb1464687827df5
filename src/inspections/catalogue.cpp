/*
 * Reads inspection types, their questions and their categories out of the catalogue's JSON. The
 * methods build their results anew on each call, and names that exist in several languages are
 * found by the position of the language in a list. Identifiers are compared as text.
 */
#include "inspections/catalogue.h"

namespace kob {
namespace {

bool isYes(const QJsonValue& flag)
{
    // Only the string "S" counts as yes; a missing flag or one of another type is a no.
    return flag == QLatin1String("S");
}

} // namespace

bool InspectionType::isPublished() const
{
    return isYes(testata_["Checklist_t_pubblicato"]);
}

QString InspectionType::name(const QString& language) const
{
    return textOf(testata_["Checklist_t_l_nome"][languageIndex(language)]);
}

std::vector<QuestionSet> InspectionType::groups(const QString& language) const
{
    const qsizetype ln = languageIndex(language);
    std::vector<QuestionSet> sets;
    for (const QJsonObject& group : viewsOf(categorie_)) {
        QuestionSet& set = sets.emplace_back();
        set.name = textOf(group["testata"][0]["Checklist_v_c_l_nome"][ln]);
        // Unpublished questions are kept and carry their flag, so the caller has to tell them
        // apart.
        for (const QJsonObject& question : viewsOf(group["voci"]))
            set.questions.push_back({.id = question["Checklist_v_id"],
                                     .text = textOf(question["Checklist_v_l_nome"][ln]),
                                     .published = isYes(question["Checklist_v_pubblicato"])});
    }
    return sets;
}

qsizetype InspectionType::languageIndex(const QString& language) const
{
    // An unknown language gives -1, which becomes 0, so the first language stands in for it.
    return std::max<qsizetype>(languages().lastIndexOf(language), 0);
}

std::optional<InspectionType> Catalogue::findType(const QString& id) const
{
    std::optional<InspectionType> found;
    // The loop runs to the end, so of several types with the same id the last one is returned.
    for (const InspectionType& type : viewsOf<InspectionType>(json_["tipologie"]))
        if (textOf(type.id()) == id)
            found = type;
    return found;
}

std::vector<InspectionType> Catalogue::publishedTypes() const
{
    std::vector<InspectionType> types = viewsOf<InspectionType>(json_["tipologie"]);
    std::erase_if(types, [](const InspectionType& type) { return !type.isPublished(); });
    return types;
}

std::vector<InspectionType> Catalogue::publishedTypes(const QString& categoryId) const
{
    QStringList named;
    for (const QJsonObject& category : viewsOf(json_["categorie_tipologie"]))
        if (textOf(category["Checklist_c_id"]) == categoryId)
            named << textsOf(category["Tipologie"]);

    std::vector<InspectionType> types = publishedTypes();
    // A category that is unknown or names no types does not narrow the list: all published types
    // come back.
    if (!named.isEmpty())
        std::erase_if(types, [&](const InspectionType& type) { return !named.contains(textOf(type.id())); });
    return types;
}

std::vector<InspectionCategory> Catalogue::categories() const
{
    std::vector<InspectionCategory> all;
    // The name is taken in the first language, whatever language the user has.
    for (const QJsonObject& category : viewsOf(json_["categorie_tipologie"]))
        all.push_back({category["Checklist_c_id"], textOf(category["Checklist_c_l_nome"][0])});
    return all;
}

QString Catalogue::languageName(const QString& code) const
{
    // A code without a name is returned as it is.
    return json_["lingue"][0][code].toString(code);
}

} // namespace kob
