#pragma once

#include "inspections/catalogue.h"
#include "inspections/inspection.h"

namespace kob {

/// How some questions stand.
struct Totals {
    int tot = 0;
    int completate = 0;
    int conformi = 0;
    int n_conformi = 0;

    [[nodiscard]] bool isComplete() const { return completate == tot; }
    /// The share of Conform among the Conform and Not Conform answers, less its fraction; 0 without any.
    [[nodiscard]] int percentage() const;
};

[[nodiscard]] Totals totalsOf(const QuestionSet& group, const Answers& answers);
[[nodiscard]] Totals totalsOf(const std::vector<QuestionSet>& groups, const Answers& answers);

/// The groups with only the questions that are put to a user who fills an inspection in.
[[nodiscard]] std::vector<QuestionSet> publishedQuestions(std::vector<QuestionSet> groups);
/// The groups with only the questions that have an answer, published or not.
[[nodiscard]] std::vector<QuestionSet> answeredQuestions(std::vector<QuestionSet> groups,
                                                         const Answers& answers);

} // namespace kob
