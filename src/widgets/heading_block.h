#pragma once

#include "widgets/shapes.h"
#include "widgets/texts.h"

namespace kob {

/// A title, a short rule and a description, one under the other.
class HeadingBlock final : public Group {
public:
    HeadingBlock(Stage& stage, const QString& title, const QString& description,
                 const QColor& color = app_text_color);

    /// Lay the block out again afterwards.
    void setTexts(const QString& title, const QString& description);
    /// Keeps this much free on the right of the title, for a badge.
    void setTitleInset(double inset) { titleInset_ = inset; }

    void aggiorna(double width);

private:
    WrappedText& tit_;
    Rect& linea_ = createAccentLine(*this);
    WrappedText& desc_;
    double titleInset_ = 0;
};

} // namespace kob
