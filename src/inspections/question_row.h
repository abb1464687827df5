#pragma once

#include "inspections/catalogue.h"
#include "inspections/inspection.h"
#include "widgets/buttons.h"
#include "widgets/card.h"

namespace kob {

/// One question of an open group: its number, its text, its answer and a sign for its photo.
class QuestionRow final : public Card {
public:
    enum class Mode {
        /// Three buttons, of which the given answer is coloured.
        Answerable,
        /// The given answer alone.
        Answered,
        /// The same, with no invitation to take a photo.
        Queued,
    };

    QuestionRow(Stage& stage, const Question& question, int number, Mode mode);

    /// Runs when an answer button is tapped. The row shows that answer only once it is told to.
    std::function<void(Result)> onAnswer;

    /// Shows this question's answer, if it is among these. Lay the row out again afterwards.
    void aggiornaDati(const Answers& answers);
    void aggiorna(double width);

private:
    void setState(Result state);

    QString id_;
    Mode mode_;
    Text& number_;
    WrappedText& text_;
    /// From left to right.
    std::map<Result, Button*> buttons_;
    Image& magnifier_ = createImage(*this, "icon_lente_blue.png", {16, 16});
    Image& camera_ = createImage(*this, "icon_photo.png", {36, 36});
};

} // namespace kob
