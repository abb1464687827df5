/*
 * Creates a label and an empty value for each line, fills the values in later, and stacks the
 * lines by the bottom of each value, so a wrapped value pushes the following lines down.
 */
#include "widgets/labelled_lines.h"

namespace kob {
namespace {

constexpr int kTextSize = 12;
constexpr double kWrappedValueDrop = 2;

} // namespace

LabelledLines::LabelledLines(Stage& stage, const std::vector<Line>& lines, double spacing)
    : Group(stage), spacing_(spacing)
{
    for (const Line& line : lines)
        rows_.push_back(
            {creaTextBold(*this, line.label, kTextSize), creaTextGroup(*this, {}, kTextSize), line.value});
}

void LabelledLines::setValues(const QStringList& values)
{
    // `QStringList::value` gives an empty string past the end, so a short list blanks the
    // remaining lines.
    for (std::size_t i = 0; i < rows_.size(); ++i)
        rows_[i].value.aggiornaText(values.value(static_cast<qsizetype>(i)));
}

void LabelledLines::aggiorna(double width)
{
    // Cancels the spacing before the first line: with a spacing of 10, its top is -10 + 10 = 0.
    double bottom = -spacing_;
    for (const auto& [label, value, kind] : rows_) {
        label.setTop(bottom + spacing_);
        value.setLeft(label.right()).setTop(label.top());
        if (kind == Value::Wrapped) {
            value.aggiornaDim(width - label.right());
            value.setTop(label.top() + kWrappedValueDrop);
        }
        bottom = value.bottom();
    }
    setSize({width, bottom});
}

} // namespace kob
