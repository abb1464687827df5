/*
 * Shows one open inspection as a sheet of question groups, totals, actions and an upload button,
 * and takes the user's changes to it. Taps arrive through callbacks set on the groups, the action
 * rows and the button. Each change goes to `inspection_` first, and `showIfStored` refreshes the
 * display only if it was stored. The photo and editor pages change nothing themselves through this
 * page but call back with the new values and learn from the result whether these were stored.
 */
#include "inspections/inspection_sheet_page.h"

#include "inspections/action_editor_page.h"
#include "inspections/action_row.h"
#include "inspections/inspection_card.h"
#include "inspections/question_group.h"
#include "inspections/question_photo_page.h"
#include "inspections/totals_lines.h"
#include "widgets/keyed_rows.h"
#include "widgets/saving.h"

namespace kob {
namespace {

constexpr double kSmallGap = 5;
/// A group that opens is brought at least this far below the top of the screen.
constexpr double kHighestOpenGroup = 80;

// Being queued is tested first, so it takes precedence over being answerable.
QuestionRow::Mode rowMode(const OpenInspection& inspection)
{
    if (inspection.isQueued())
        return QuestionRow::Mode::Queued;
    return inspection.isAnswerable() ? QuestionRow::Mode::Answerable : QuestionRow::Mode::Answered;
}

class InspectionSheetPage final : public Page {
public:
    InspectionSheetPage(Scene& scene, OpenInspection inspection);

private:
    void readData() override;
    void layOut(Column& column) override;

    void addGroup(const QuestionSet& questions);
    void showActions();
    void switchGroup(QuestionGroup& tapped);
    void bringIntoView(const QuestionGroup& group);

    void aggiornaDatiDomande(const Question& question, Result result);
    void openPhotoPage(const QuestionGroup& group, const Question& question);
    void openEditor(qsizetype position);
    void upload();
    /// Passes on the outcome of a change, which the sheet and the lists show if it was stored.
    bool showIfStored(bool stored);

    OpenInspection inspection_;
    InspectionCard& card_ = creaTastoWalkabout(*this, context().stores);
    std::vector<QuestionGroup*> groups_;
    TotalsLines& totals_ = add<TotalsLines>();
    ActionHeader& actionHeader_ = creaIntestazioneAction(*this);
    KeyedRows<ActionRow> actionRows_{*this};
    Button& upload_ = createConfirmButton(*this, "UPLOAD");
};

// The base is initialised before the members, so the title is read before `inspection` is moved
// from. The body must use `inspection_`, as the parameter has been emptied by then.
InspectionSheetPage::InspectionSheetPage(Scene& scene, OpenInspection inspection)
    : Page(scene, inspection.record().title()), inspection_(std::move(inspection))
{
    // The card and the set of groups are filled once, here; `readData` renews only the answers,
    // totals, actions and button.
    card_.aggiornaDati(inspection_.record());
    for (const QuestionSet& questions : inspection_.groups())
        addGroup(questions);
    upload_.funct = [this] { upload(); };
}

void InspectionSheetPage::readData()
{
    // One set of answers serves both the groups and the totals, so the two agree.
    const Answers answers = inspection_.record().answers();
    for (QuestionGroup* group : groups_)
        group->aggiornaDati(answers);
    totals_.aggiornaDati(totalsOf(inspection_.groups(), answers));
    showActions();
    upload_.setShown(inspection_.isReadyToUpload());
}

void InspectionSheetPage::layOut(Column& column)
{
    column.place(card_, kGap);
    column.placeAll(groups_, kHalfGap);
    column.place(totals_, kSmallGap);
    column.place(actionHeader_, kSmallGap);
    column.skip(kSmallGap);
    column.placeAll(actionRows_);
    column.place(upload_, kGap);
}

void InspectionSheetPage::addGroup(const QuestionSet& questions)
{
    QuestionGroup& group = creaGruppoDomandeWalkabout(*this, questions, rowMode(inspection_));
    // The callbacks hold `group` by reference, so it must live as long as they can be called. The
    // list of groups only grows, and only in the constructor.
    group.funct = [this, &group] { switchGroup(group); };
    group.onAnswer = std::bind_front(&InspectionSheetPage::aggiornaDatiDomande, this);
    group.onRow = [this, &group](const Question& question) { openPhotoPage(group, question); };
    groups_.push_back(&group);
}

// Rows are keyed by observation, the text that ties an action to its question. While the
// inspection is queued, rows get no `funct` here and so open no editor.
void InspectionSheetPage::showActions()
{
    // The rows below the screen are made in the frames after this.
    actionRows_.show(
        inspection_.record().actions(), &InspectionAction::observation,
        [this](const InspectionAction&) -> ActionRow& { return creaAction(*this); },
        [this](ActionRow& row, const InspectionAction& action) {
            row.aggiornaDati(action);
            if (!inspection_.isQueued())
                row.funct = [this, &row] {
                    // The position is worked out at the tap, not when the row is made, because
                    // dropping an earlier action shifts the later ones: the row at 2 may by then
                    // be at 1. This needs the rows to stand in the order of `actions()`.
                    openEditor(std::ranges::find(actionRows_, &row) - actionRows_.begin());
                };
        });
}

void InspectionSheetPage::switchGroup(QuestionGroup& tapped)
{
    // At most one group ends up open. Tapping the open one closes it, since its old state is read
    // before the new one is set.
    for (QuestionGroup* group : groups_)
        group->setOpened(group == &tapped && !group->isOpened());
    // The layout has to be renewed before scrolling: a group that closes higher up moves the
    // tapped one, and its old frame would give the wrong distance.
    aggiorna();
    if (tapped.isOpened())
        bringIntoView(tapped);
}

void InspectionSheetPage::bringIntoView(const QuestionGroup& group)
{
    // Only ever moves the page down. A group whose top is at 30 moves it by 50, one at -40 by 120,
    // and one at 200 leaves it where it is.
    setY(y() + std::max(0.0, kHighestOpenGroup - group.screenFrame().top()));
}

void InspectionSheetPage::aggiornaDatiDomande(const Question& question, Result result)
{
    showIfStored(reportIfUnsaved(gg, inspection_.answer(question, result)));
}

void InspectionSheetPage::openPhotoPage(const QuestionGroup& group, const Question& question)
{
    const Answers answers = inspection_.record().answers();
    const auto answer = answers.find(textOf(question.id));
    // A question without an answer has no entry to hang a photo on, so no page opens.
    if (answer == answers.end())
        return;
    // The answer is copied into the callback because `answers` is gone by the time the photo page
    // calls it.
    const auto agg = [this, &group, shown = *answer](const FileName& photo) {
        const bool stored = inspection_.saveAnswerPhoto(shown, photo);
        if (stored && !inspection_.record().isLocal())
            bringIntoView(group);
        return showIfStored(stored);
    };
    gg.creaNuovaPagina(creaPaginaDomandaWalkabout(gg, inspection_, *answer, agg));
}

void InspectionSheetPage::openEditor(qsizetype position)
{
    // `position` is fixed when the editor opens, so it must still name the same action when the
    // values are saved.
    const auto agg = [this, position](const ActionValues& values) {
        return showIfStored(inspection_.saveAction(position, values));
    };
    gg.creaNuovaPagina(creaPaginaRigaWalkabout(gg, inspection_.record(), position, agg));
}

void InspectionSheetPage::upload()
{
    // If queueing fails the page stays open, so the user can try again.
    if (showIfStored(reportIfUnsaved(gg, inspection_.queue())))
        close();
}

bool InspectionSheetPage::showIfStored(bool stored)
{
    if (stored)
        aggiornaDati();
    return stored;
}

} // namespace

std::unique_ptr<Page> creaPaginaWalkaboutInfo(Scene& gg, OpenInspection inspection)
{
    return std::make_unique<InspectionSheetPage>(gg, std::move(inspection));
}

} // namespace kob
