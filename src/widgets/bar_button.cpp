#include "widgets/bar_button.h"

#include "display/artwork.h"
#include "display/stage.h"
#include "widgets/metrics.h"
#include "widgets/shapes.h"
#include "widgets/texts.h"

namespace kob {
namespace {

constexpr double kIconInset = 23;
constexpr double kPressedAlpha = 0.3;

} // namespace

BarButton::BarButton(Stage& stage, const BarEntry& entry) : Control(stage)
{
    const double width = entry.kind == BarEntry::Kind::Icon   ? creaBottoneBarraIcon(entry.name)
                         : entry.kind == BarEntry::Kind::Text ? creaBottoneBarraText(entry.name)
                                                              : creaBottoneBarraTextIcon(entry.name);
    setSize({width, kBandHeight});
    on_.setCenter(bounds().center());
    funct = entry.action;
}

double BarButton::creaBottoneBarraIcon(const QString& name)
{
    const QString file = name + ".png";
    const QSizeF natural = stage().artwork().naturalSize(file);
    const double width = kBandHeight * natural.width() / natural.height();
    createImage(on_, file, {width - kIconInset, kBandHeight - kIconInset});
    return width;
}

double BarButton::creaBottoneBarraText(const QString& label)
{
    creaText(on_, label, 17, app_text_color2);
    return std::max(kBandHeight, on_.width() + 4);
}

double BarButton::creaBottoneBarraTextIcon(const QString& label)
{
    const Text& text = creaText(on_, label, 14, app_text_color2);
    createImage(on_, "Icon_lenguage.png", {10, 7}).setLeft(text.right() + 5).setCenterY(text.center().y());
    return std::max(kBandHeight, on_.width() + 16);
}

void BarButton::showPressedLook()
{
    on_.setAlpha(isOn() ? kPressedAlpha : 1);
}

} // namespace kob
