/*
 * Shows a header that can unfold into the rows of its questions. The group keeps the latest
 * answers itself, so rows built on opening can be filled at once, and closing destroys the rows
 * without losing anything. Taps on rows are passed on through `onAnswer` and `onRow`, with the
 * question added. Changing the state does not move anything; `aggiorna` does the layout.
 */
#include "inspections/question_group.h"

#include "inspections/totals.h"
#include "widgets/column.h"

namespace kob {
namespace {

constexpr double kCornerRadius = 5;
constexpr double kPadding = 5;
/// How much narrower than the group the title is.
constexpr double kTitleInset = 125;
/// The arrow's picture points left.
constexpr double kPointingRight = 180;
// Rotation runs clockwise: from left, 90 degrees points up, 180 right and 270 down.
constexpr double kPointingDown = 270;

/// Accented letters stay as they are.
QString asciiUpper(QString text)
{
    for (QChar& letter : text)
        if (letter >= u'a' && letter <= u'z')
            letter = letter.toUpper();
    return text;
}

} // namespace

QuestionGroup::QuestionGroup(Stage& stage, QuestionSet gruppo, QuestionRow::Mode mode)
    : Control(stage),
      gruppo_(std::move(gruppo)),
      mode_(mode),
      back_(creaRectRound(*this, {}, kCornerRadius, app_color)),
      on_(creaRectRound(*this, {}, kCornerRadius, app_click_color)),
      tit_(creaTextGroupBold(*this, asciiUpper(gruppo_.name), 16, app_text_color2))
{
    fadeWhenPressed(on_);
    tit_.setLeft(kGap).setTop(kPadding);
}

void QuestionGroup::setOpened(bool opened)
{
    if (std::exchange(isOpened_, opened) == opened)
        return;
    // `tab_` is emptied before the rows remove themselves, so it never holds pointers to rows that
    // are gone. Setting the state it already has returns above and keeps the rows.
    for (QuestionRow* row : std::exchange(tab_, {}))
        row->removeSelf();
    if (opened)
        creaDomande();
}

void QuestionGroup::aggiornaDati(const Answers& answers)
{
    dati_ = answers;
    // Counted from the group's own questions, so the header is right even while closed: 3 answered
    // of 7 gives "3/7".
    const Totals totals = totalsOf(gruppo_, answers);
    count_.aggiornaText(QString("%1/%2").arg(totals.completate).arg(totals.tot));
    for (QuestionRow* row : tab_)
        row->aggiornaDati(answers);
}

void QuestionGroup::aggiorna(double width)
{
    tit_.aggiornaDim(width - kTitleInset);
    arrow_.setCenter({width - kGap, tit_.center().y()});
    arrow_.setRotation(isOpened_ ? kPointingDown : kPointingRight);
    count_.setRight(width - 2 * kGap).setCenterY(tit_.center().y());

    // The rows hide the box's lower corners. Behind the rest of them it would only show through the seams.
    const double headerHeight = tit_.bottom() + kPadding;
    // With rows, the boxes reach 5 further down than the header. The first row starts at
    // `headerHeight` and covers that strip with its rounded corners, so header and rows meet in a
    // straight edge.
    for (Rect* box : {&back_, &on_})
        box->setSize({width, headerHeight + (tab_.empty() ? 0 : kCornerRadius)});

    Column column(0, width, headerHeight);
    column.placeAll(tab_);
    setSize({width, column.bottom()});
}

void QuestionGroup::creaDomande()
{
    int number = 0;
    for (const Question& question : gruppo_.questions) {
        auto& row = add<QuestionRow>(question, ++number, mode_);
        // The callback is looked up at the time of the tap, so the owner may set `onAnswer` after
        // the rows exist. It must be set before a tap, as an empty `std::function` throws.
        row.onAnswer = [this, question](Result result) { onAnswer(question, result); };
        row.funct = [this, question] { onRow(question); };
        // A new row has missed the earlier calls of `aggiornaDati`, so it gets the kept answers
        // here.
        row.aggiornaDati(dati_);
        tab_.push_back(&row);
    }
}

} // namespace kob
