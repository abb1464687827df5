/*
 * Shows strings through a QML label and keeps a copy of the label's size for `bounds`. Whatever
 * changes the string or the wrapping width must therefore call `measure` afterwards.
 */
#include "display/text.h"

#include "display/qml_items.h"
#include "display/stage.h"

namespace kob {

Text::Text(Stage& stage, const QString& text, const TextStyle& style)
    : DisplayObject(stage, stage.qml().create("Label")), text_(text)
{
    item().setProperty("font", stage.qml().font(style));
    setColor(style.color);
    item().setProperty("text", text_);
    measure();
}

void Text::aggiornaText(const QString& text)
{
    if (text == text_)
        return;
    text_ = text;
    item().setProperty("text", text_);
    measure();
}

void Text::setColor(const QColor& color)
{
    item().setProperty("color", color);
}

void Text::measure()
{
    size_ = item().size();
    boundsChanged();
}

WrappedText::WrappedText(Stage& stage, const QString& text, const TextStyle& style, Align align)
    : Text(stage, text, style)
{
    // Alignment moves lines within the given width, so the size needs no new measurement.
    if (align == Align::Center)
        item().setProperty("horizontalAlignment", static_cast<int>(Qt::AlignHCenter));
}

void WrappedText::aggiornaDim(double width)
{
    // A width of 0 or below wraps at 1.
    item().setWidth(std::max(width, 1.0));
    measure();
}

} // namespace kob
