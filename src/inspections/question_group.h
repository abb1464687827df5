#pragma once

#include "inspections/question_row.h"

namespace kob {

/// A group of questions under a header that counts the answered ones. Its rows exist only while it is open.
/// `funct` is the tap on the header.
class QuestionGroup final : public Control {
public:
    QuestionGroup(Stage& stage, QuestionSet gruppo, QuestionRow::Mode mode);

    std::function<void(const Question&, Result)> onAnswer;
    /// A tap on a row, beside its buttons.
    std::function<void(const Question&)> onRow;

    [[nodiscard]] bool isOpened() const { return isOpened_; }
    /// After each of these two, lay the group out again.
    void setOpened(bool opened);
    void aggiornaDati(const Answers& answers);

    void aggiorna(double width);

private:
    void creaDomande();

    QuestionSet gruppo_;
    QuestionRow::Mode mode_;
    Answers dati_;
    bool isOpened_ = false;

    Rect& back_;
    Rect& on_;
    WrappedText& tit_;
    Image& arrow_ = createImage(*this, "back_arrow.png", {18, 18});
    Text& count_ = creaTextBold(*this, {}, 12, app_text_color2);
    std::vector<QuestionRow*> tab_;
};

inline QuestionGroup& creaGruppoDomandeWalkabout(Group& parent, const QuestionSet& gruppo,
                                                 QuestionRow::Mode mode)
{
    return parent.add<QuestionGroup>(gruppo, mode);
}

} // namespace kob
