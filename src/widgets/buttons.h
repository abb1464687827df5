#pragma once

#include "widgets/control.h"
#include "widgets/metrics.h"
#include "widgets/shapes.h"
#include "widgets/texts.h"

namespace kob {

/// A rounded face with a label, which takes another colour while it is pressed.
class Button : public Control {
public:
    Button(Stage& stage, const QString& label, int labelSize, const QColor& color, const QColor& pressedColor,
           QSizeF size);

    /// The label keeps its size, and may overflow the face.
    void aggiorna(QSizeF size);
    void setFillColor(const QColor& color) { back_.setFillColor(color); }
    void setIcon(const QString& name);

private:
    Rect& back_;
    Rect& back2_;
    Text& text_;
    Image* icon_ = nullptr;
};

/// A picture that gives way to its "_hover" form while it is pressed.
class ImageButton final : public Control {
public:
    /// `name` is without ".png".
    ImageButton(Stage& stage, const QString& name, QSizeF size);
};

/// A small picture in a larger touch area. Without a `funct` it is only a mark, and lets touches through.
class IconButton final : public Control {
public:
    IconButton(Stage& stage, const QString& picture, QSizeF iconSize, QSizeF size);

    /// Pulses the icon, until the button is pressed or `stopPulse` is called.
    void anima();
    void stopPulse();
    void mirror() { icon_.mirror(); }

    [[nodiscard]] bool takesTouches() const override { return static_cast<bool>(funct); }

private:
    Image& icon_;
};

/// A text to tap. It has no pressed look.
class Link final : public Control {
public:
    Link(Stage& stage, const QString& label, const TextStyle& style)
        : Control(stage), text(add<Text>(label, style))
    {}

    Text& text;
};

Button& creaButton(Group& parent, const QString& label, QSizeF size = kPageButton);
Button& creaButtonColorato(Group& parent, const QString& label, const QColor& color,
                           const QColor& pressedColor, QSizeF size = kPageButton);
/// The green button that ends a page: "SAVE", "SET", "UPLOAD".
Button& createConfirmButton(Group& parent, const QString& label);
Button& creaButtonIcon(Group& parent, const QString& icon, const QString& label, QSizeF size = kPageButton);
ImageButton& creaButtonImage(Group& parent, const QString& name, QSizeF size);
IconButton& creaButtonImageIcon(Group& parent, const QString& picture, QSizeF iconSize,
                                QSizeF size = {50, 50});

/// One line of regular text that ends in a bold link.
Group& creaTextNormalBold(Group& parent, const QString& regular, const QString& bold, int size, Action onTap);

} // namespace kob
