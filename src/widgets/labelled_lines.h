#pragma once

#include "widgets/texts.h"

namespace kob {

/// The lines of a card: on each a bold label, and a value that starts where the label ends.
class LabelledLines final : public Group {
public:
    enum class Value { OneLine, Wrapped };

    struct Line {
        QString label;
        Value value = Value::OneLine;
    };

    LabelledLines(Stage& stage, const std::vector<Line>& lines, double spacing);

    /// One value for each line. Lay the lines out again afterwards.
    void setValues(const QStringList& values);
    void aggiorna(double width);

private:
    struct Row {
        Text& label;
        WrappedText& value;
        Value kind;
    };

    std::vector<Row> rows_;
    double spacing_;
};

} // namespace kob
