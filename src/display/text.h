#pragma once

#include "display/display_object.h"

#include <QColor>

namespace kob {

enum class Face { Regular, Bold, Italic };
enum class Align { Left, Center };

struct TextStyle {
    Face face = Face::Regular;
    int size = 12;
    QColor color;
};

/// Plain text on one line, as wide as its string. Its size is known as soon as it is set.
class Text : public DisplayObject {
public:
    Text(Stage& stage, const QString& text, const TextStyle& style);

    [[nodiscard]] const QString& text() const { return text_; }
    /// Shows another string. The top-left corner stays where it is.
    void aggiornaText(const QString& text);
    void setColor(const QColor& color);

    [[nodiscard]] QRectF bounds() const override { return {QPointF(), size_}; }

protected:
    void measure();

private:
    QString text_;
    QSizeF size_;
};

/// Plain text in as many lines as it needs. It is as wide as it is told, whatever the string.
class WrappedText final : public Text {
public:
    WrappedText(Stage& stage, const QString& text, const TextStyle& style, Align align = Align::Left);

    /// Wraps at a new width.
    void aggiornaDim(double width);
};

} // namespace kob
