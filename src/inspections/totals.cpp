/*
 * Counts how questions stand against a set of answers, and narrows groups to the questions of
 * interest. The counting walks the questions, not the answers, so an answer whose question was
 * filtered out has no effect. Filter the groups first, then total them.
 */
#include "inspections/totals.h"

namespace kob {
namespace {

void count(Totals& totals, const QuestionSet& group, const Answers& answers)
{
    for (const Question& question : group.questions) {
        ++totals.tot;
        const auto answer = answers.find(textOf(question.id));
        if (answer == answers.end())
            continue;
        // An answer counts as completed whatever its result, so conformi and n_conformi together
        // can be less than completate.
        ++totals.completate;
        const Result result = answer->result();
        if (result == Result::Conform)
            ++totals.conformi;
        else if (result == Result::NotConform)
            ++totals.n_conformi;
    }
}

} // namespace

int Totals::percentage() const
{
    const int judged = conformi + n_conformi;
    // Multiplying first keeps the integer division from giving 0: 2 of 3 gives 200 / 3 = 66.
    return judged == 0 ? 0 : 100 * conformi / judged;
}

Totals totalsOf(const QuestionSet& group, const Answers& answers)
{
    Totals totals;
    count(totals, group, answers);
    return totals;
}

Totals totalsOf(const std::vector<QuestionSet>& groups, const Answers& answers)
{
    Totals totals;
    for (const QuestionSet& group : groups)
        count(totals, group, answers);
    return totals;
}

std::vector<QuestionSet> publishedQuestions(std::vector<QuestionSet> groups)
{
    // A group that loses all its questions stays in the list, empty.
    for (QuestionSet& group : groups)
        std::erase_if(group.questions, [](const Question& question) { return !question.published; });
    return groups;
}

std::vector<QuestionSet> answeredQuestions(std::vector<QuestionSet> groups, const Answers& answers)
{
    for (QuestionSet& group : groups)
        std::erase_if(group.questions,
                      [&](const Question& question) { return !answers.contains(textOf(question.id)); });
    return groups;
}

} // namespace kob
