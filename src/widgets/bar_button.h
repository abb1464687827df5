#pragma once

#include "widgets/control.h"

namespace kob {

/// A button that a page wants in the top bar.
struct BarEntry {
    enum class Kind { Icon, Text, TextAndArrow };

    /// The picture's name without ".png" for an icon, otherwise the label.
    QString name;
    Action action;
    Kind kind = Kind::Icon;
};

/// A button as high as the band of the top bar. Its content dims while it is pressed.
class BarButton final : public Control {
public:
    BarButton(Stage& stage, const BarEntry& entry);

private:
    /// Each of the three fills `on_` and returns the width of the button.
    double creaBottoneBarraIcon(const QString& name);
    double creaBottoneBarraText(const QString& label);
    double creaBottoneBarraTextIcon(const QString& label);

    void showPressedLook() override;

    Group& on_ = add<Group>();
};

} // namespace kob
