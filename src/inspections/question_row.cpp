/*
 * Draws one question with its number, text, answer buttons and photo sign. In the answerable mode
 * all three buttons exist from the start and a tap only calls `onAnswer`; the colour changes when
 * `aggiornaDati` brings the stored answer back. In the other modes a single button without a
 * callback is made once an answer arrives. `aggiorna` then places everything for the given width,
 * so it has to follow any change of answers.
 */
#include "inspections/question_row.h"

namespace kob {
namespace {

// Three buttons take 190 and the two gaps between them 10, so on a wide row they cover the last
// 200. The text starts at 50 and is 350 narrower than the row, so it ends 300 before the right
// edge, which leaves 100 for the photo sign.
constexpr QSizeF kButtonSize{190.0 / 3, 30};
constexpr int kLabelSize = 8;
constexpr double kSpacing = 5;
constexpr double kTextLeft = 50;
/// How much narrower than the row the text is, with the buttons beside it and with them beneath.
constexpr double kWideTextInset = 350;
constexpr double kNarrowTextInset = 75;

struct Choice {
    Result result;
    const char* label;
    QColor color;
};

constexpr Choice kChoices[] = {{Result::Conform, "Conform", app_color_verde},
                               {Result::NotConform, "Not Conform", app_color_rosso},
                               {Result::NotApplicable, "N/A", app_color_giallo}};

int textSize(QuestionRow::Mode mode)
{
    return mode == QuestionRow::Mode::Answerable ? 16 : 12;
}

/// Without a `funct` it only shows the answer, and a tap on it is a tap on its row.
class AnswerButton final : public Button {
public:
    AnswerButton(Stage& stage, const Choice& choice)
        : Button(stage, choice.label, kLabelSize, app_color_grigio, choice.color, kButtonSize)
    {}

    [[nodiscard]] bool takesTouches() const override { return static_cast<bool>(funct); }
};

} // namespace

QuestionRow::QuestionRow(Stage& stage, const Question& question, int number, Mode mode)
    : Card(stage, app_back),
      id_(textOf(question.id)),
      mode_(mode),
      number_(creaTextBold(*this, QString::number(number), textSize(mode), app_color_grigio)),
      text_(creaTextGroupBold(*this, question.text, textSize(mode)))
{
    number_.setCenterX(kTextLeft / 2).setTop(kHalfGap);
    text_.setLeft(kTextLeft).setTop(kHalfGap);
    magnifier_.setShown(false);
    camera_.setShown(false);
    // Without buttons the row waits for `setState` to make the one that shows the answer.
    if (mode != Mode::Answerable)
        return;
    for (const Choice& choice : kChoices) {
        Button& button = add<AnswerButton>(choice);
        // The result is copied into the callback, since `choice` is gone once the loop moves on.
        button.funct = [this, result = choice.result] { onAnswer(result); };
        buttons_[choice.result] = &button;
    }
}

// If this question has no answer among these, the row keeps its look; a new row then shows neither
// icon.
void QuestionRow::aggiornaDati(const Answers& answers)
{
    const auto answer = answers.find(id_);
    if (answer == answers.end())
        return;
    setState(answer->result());
    magnifier_.setShown(answer->hasPhoto());
    // The camera invites the user to take a photo, so it gives way to the magnifier once there is
    // one.
    camera_.setShown(!answer->hasPhoto() && mode_ != Mode::Queued);
}

void QuestionRow::setState(Result state)
{
    for (const Choice& choice : kChoices) {
        const bool chosen = choice.result == state;
        // An empty map means a row that cannot be answered, and the button is made for the given
        // result alone. The lookup below then finds and colours it, while the other two choices
        // find nothing and are passed over.
        if (chosen && buttons_.empty())
            buttons_[state] = &add<AnswerButton>(choice);
        if (const auto button = buttons_.find(choice.result); button != buttons_.end())
            button->second->setFillColor(chosen ? choice.color : app_color_grigio);
    }
}

void QuestionRow::aggiorna(double width)
{
    const bool narrow = width < kNarrowBelow;
    // The text is wrapped first, because the row's height follows from where it ends.
    text_.aggiornaDim(width - (narrow ? kNarrowTextInset : kWideTextInset));
    const double height = text_.bottom() + (narrow ? kButtonSize.height() + 2 * kSpacing : kHalfGap);
    resize({width, height});

    // On a narrow row the buttons lie beneath the text. If the text ends at 40, the height is 40 +
    // 30 + 10 = 80 and the middle 80 - 5 - 15 = 60, so the buttons run from 45 to 75.
    const double middle = narrow ? height - kSpacing - kButtonSize.height() / 2 : height / 2;
    double edge = width;
    // Placed from the right edge inwards, so the map is walked backwards, and `edge` ends up one
    // gap left of the leftmost button. With no buttons it stays at the row's right edge.
    for (auto button = buttons_.rbegin(); button != buttons_.rend(); ++button)
        edge = button->second->setRight(edge).setCenterY(middle).left() - kSpacing;
    // Both icons can share this place because `aggiornaDati` shows at most one of them.
    for (Image* icon : {&magnifier_, &camera_})
        icon->setRight(edge).setCenterY(middle);
}

} // namespace kob
