/*
 * Creates text objects inside a parent group, with one function for each pairing of single-line or
 * wrapped text with a face. Each function fixes the face, packs it with size and colour into a
 * style, and returns a reference to the object that the parent has added. The wrapped kind also
 * passes on its alignment.
 */
#include "widgets/texts.h"

namespace kob {

Text& creaText(Group& parent, const QString& text, int size, const QColor& color)
{
    return parent.add<Text>(text, TextStyle{Face::Regular, size, color});
}

Text& creaTextBold(Group& parent, const QString& text, int size, const QColor& color)
{
    return parent.add<Text>(text, TextStyle{Face::Bold, size, color});
}

Text& creaTextItalic(Group& parent, const QString& text, int size, const QColor& color)
{
    return parent.add<Text>(text, TextStyle{Face::Italic, size, color});
}

WrappedText& creaTextGroup(Group& parent, const QString& text, int size, const QColor& color, Align align)
{
    return parent.add<WrappedText>(text, TextStyle{Face::Regular, size, color}, align);
}

WrappedText& creaTextGroupBold(Group& parent, const QString& text, int size, const QColor& color, Align align)
{
    return parent.add<WrappedText>(text, TextStyle{Face::Bold, size, color}, align);
}

WrappedText& creaTextGroupItalic(Group& parent, const QString& text, int size, const QColor& color,
                                 Align align)
{
    return parent.add<WrappedText>(text, TextStyle{Face::Italic, size, color}, align);
}

} // namespace kob
