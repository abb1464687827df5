#pragma once

#include "display/group.h"
#include "display/text.h"
#include "widgets/palette.h"

namespace kob {

// The six texts: on one line or wrapped, in each of the three faces. Each is added to `parent` with its
// top-left corner at the origin. A wrapped one gets its width from a Column or from `aggiornaDim`.

Text& creaText(Group& parent, const QString& text, int size, const QColor& color = app_text_color);
Text& creaTextBold(Group& parent, const QString& text, int size, const QColor& color = app_text_color);
Text& creaTextItalic(Group& parent, const QString& text, int size, const QColor& color = app_text_color);

WrappedText& creaTextGroup(Group& parent, const QString& text, int size, const QColor& color = app_text_color,
                           Align align = Align::Left);
WrappedText& creaTextGroupBold(Group& parent, const QString& text, int size,
                               const QColor& color = app_text_color, Align align = Align::Left);
WrappedText& creaTextGroupItalic(Group& parent, const QString& text, int size,
                                 const QColor& color = app_text_color, Align align = Align::Left);

} // namespace kob
