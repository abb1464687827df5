#include "widgets/buttons.h"

namespace kob {
namespace {

constexpr double kCornerRadius = 5;
constexpr int kLabelSize = 8;
constexpr int kIconLabelSize = 12;

constexpr double kPressedIconAlpha = 0.6;
constexpr double kPulseAlpha = 0.2;
constexpr auto kHalfPulse = 400ms;

} // namespace

Button::Button(Stage& stage, const QString& label, int labelSize, const QColor& color,
               const QColor& pressedColor, QSizeF size)
    : Control(stage),
      back_(creaRectRound(*this, size, kCornerRadius, color)),
      back2_(creaRectRound(*this, size, kCornerRadius, pressedColor)),
      text_(creaTextBold(*this, label, labelSize, app_back))
{
    fadeWhenPressed(back2_);
    aggiorna(size);
}

void Button::aggiorna(QSizeF size)
{
    setSize(size);
    back_.setSize(size);
    back2_.setSize(size);
    text_.setCenter(bounds().center());
    if (icon_)
        icon_->setCenter({kGap, size.height() / 2});
}

void Button::setIcon(const QString& name)
{
    icon_ = &createImage(*this, name, {16, 16});
    aggiorna(bounds().size());
}

ImageButton::ImageButton(Stage& stage, const QString& name, QSizeF size) : Control(stage)
{
    createImage(*this, name + ".png", size);
    fadeWhenPressed(createImage(*this, name + "_hover.png", size));
}

IconButton::IconButton(Stage& stage, const QString& picture, QSizeF iconSize, QSizeF size)
    : Control(stage), icon_(createImage(*this, picture, iconSize))
{
    setSize(size);
    icon_.setCenter(bounds().center());
    fadeWhenPressed(icon_, 1, kPressedIconAlpha);
}

void IconButton::anima()
{
    icon_.cancelTransitions();
    icon_.transition({.alpha = kPulseAlpha}, {kHalfPulse, Easing::OutQuad}, [this] {
        icon_.transition({.alpha = 1}, {kHalfPulse, Easing::InQuad}, [this] { anima(); });
    });
}

void IconButton::stopPulse()
{
    icon_.cancelTransitions();
    icon_.setAlpha(1);
}

Button& creaButton(Group& parent, const QString& label, QSizeF size)
{
    return creaButtonColorato(parent, label, app_color, app_click_color, size);
}

Button& creaButtonColorato(Group& parent, const QString& label, const QColor& color,
                           const QColor& pressedColor, QSizeF size)
{
    return parent.add<Button>(label, kLabelSize, color, pressedColor, size);
}

Button& createConfirmButton(Group& parent, const QString& label)
{
    return creaButtonColorato(parent, label, app_color_verde, app_color);
}

Button& creaButtonIcon(Group& parent, const QString& icon, const QString& label, QSizeF size)
{
    auto& button = parent.add<Button>(label, kIconLabelSize, app_color, app_click_color, size);
    button.setIcon(icon);
    return button;
}

ImageButton& creaButtonImage(Group& parent, const QString& name, QSizeF size)
{
    return parent.add<ImageButton>(name, size);
}

IconButton& creaButtonImageIcon(Group& parent, const QString& picture, QSizeF iconSize, QSizeF size)
{
    return parent.add<IconButton>(picture, iconSize, size);
}

Group& creaTextNormalBold(Group& parent, const QString& regular, const QString& bold, int size, Action onTap)
{
    Group& line = creaGruppo(parent);
    const Text& txt1 = creaText(line, regular, size);
    auto& txt2 = line.add<Link>(bold, TextStyle{Face::Bold, size, app_text_color});
    txt2.setLeft(txt1.right()).setCenterY(txt1.center().y());
    txt2.funct = std::move(onTap);
    return line;
}

} // namespace kob
