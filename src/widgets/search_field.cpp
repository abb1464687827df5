/*
 * Lays an editable value, a line beneath it and a close icon over a coloured band. The constructor
 * and the base class's `placeValue` hook both go through `aggiorna`, which ends by placing the
 * input over the value.
 */
#include "widgets/search_field.h"

#include "widgets/metrics.h"

namespace kob {
namespace {

constexpr double kMargin = 16;
constexpr double kValueMiddle = 24;
constexpr double kLineAboveBottom = 5;

} // namespace

SearchField::SearchField(Stage& stage, const QString& value, double width)
    : EditableField(stage, {.color = app_text_color2,
                            .inputHeight = 34,
                            .background = TextField::Background::None,
                            .overlayAlpha = 0.1,
                            .movesPage = false,
                            .mostBytes = 48})
{
    // The band and the line are constructed after the text and the icon, and would otherwise cover
    // them.
    text_.toFront();
    icon.toFront();
    aggiorna(width);
    setVal(value);
}

void SearchField::aggiorna(double width)
{
    setSize({width, kBandHeight});
    back_.setSize({width, kBandHeight});
    icon.setRight(width);

    // Leaves a margin on both sides of the value: with the icon's left edge at 270 it is 238 wide
    // and runs from 16 to 254.
    const double valueWidth = icon.left() - 2 * kMargin;
    text_.aggiornaDim(valueWidth);
    text_.setLeft(kMargin).setCenterY(kValueMiddle);
    linea_.setSize({valueWidth, 1});
    linea_.setLeft(kMargin).setBottom(kBandHeight - kLineAboveBottom);
    placeInput();
}

} // namespace kob
