#pragma once

#include "state/json.h"

namespace kob {

/// A question of a check-list ("voce"), in one language.
struct Question {
    /// `Checklist_v_id`, with the type that the server gave it.
    QJsonValue id;
    QString text;
    /// Whether new inspections ask it.
    bool published = false;
};

/// A named group of questions, in one language.
struct QuestionSet {
    QString name;
    std::vector<Question> questions;
};

/// A type of inspection ("tipologia"). Asked for a language that it lacks, it answers in its first.
class InspectionType {
public:
    explicit InspectionType(const QJsonObject& type)
        : testata_(firstOf(type["testata"])), categorie_(type["categorie"])
    {}

    /// `Checklist_t_id`, with the type that the server gave it.
    [[nodiscard]] QJsonValue id() const { return testata_["Checklist_t_id"]; }
    /// Whether a new inspection may be of this type.
    [[nodiscard]] bool isPublished() const;
    [[nodiscard]] QStringList languages() const { return textsOf(testata_["Checklist_t_l_lingua"]); }

    [[nodiscard]] QString name(const QString& language) const;
    [[nodiscard]] QString firstName() const { return textOf(testata_["Checklist_t_l_nome"][0]); }
    /// Every question, published or not, in the order of display.
    [[nodiscard]] std::vector<QuestionSet> groups(const QString& language) const;

private:
    /// The place of a language in the lists of names and texts.
    [[nodiscard]] qsizetype languageIndex(const QString& language) const;

    QJsonObject testata_;
    QJsonValue categorie_;
};

/// A heading under which the form offers types.
struct InspectionCategory {
    QJsonValue id;
    QString name;
};

/// The check-lists that the server offers: `dati_domande_walkabout` as it stood when this was made.
class Catalogue {
public:
    explicit Catalogue(QJsonObject json) : json_(std::move(json)) {}

    /// The last type with this id.
    [[nodiscard]] std::optional<InspectionType> findType(const QString& id) const;
    [[nodiscard]] std::vector<InspectionType> publishedTypes() const;
    /// Those of one category. A category that names no types offers them all.
    [[nodiscard]] std::vector<InspectionType> publishedTypes(const QString& categoryId) const;

    [[nodiscard]] std::vector<InspectionCategory> categories() const;
    /// The code itself, if the catalogue has no name for it.
    [[nodiscard]] QString languageName(const QString& code) const;

private:
    QJsonObject json_;
};

} // namespace kob
