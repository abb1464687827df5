#include "home/hse_meter.h"

#include "home/hse_level.h"
#include "widgets/metrics.h"

namespace kob {
namespace {

constexpr int kScoreDigits = 14;
constexpr double kScaleProportion = 45.0 / 771;
/// How far across the circle the scale begins, beneath it.
constexpr double kScaleStart = 0.71;
/// Where the marks begin on the picture of the scale, and how much of its width they span.
constexpr double kFirstMark = 0.055;
constexpr double kMarkedSpan = 0.927;

} // namespace

HseMeter::HseMeter(Stage& stage) : Group(stage)
{
    level_back_.setLeft(kGap);
    tit_.setLeft(level_back_.center().x());
    aggiornaLevel(0);
}

void HseMeter::aggiorna(double width)
{
    const QPointF circle = level_back_.center();
    level_txt_.setCenter(circle - QPointF(0, 2));
    tit2_.setCenter(tit_.center() + QPointF(0.15 * tit_.width() + 0.5 + tit2_.width(), -5));

    const double scaleWidth = width - 2 * kGap - kScaleStart * level_back_.width();
    barra_.setSize({scaleWidth, scaleWidth * kScaleProportion});
    barra_.setRight(width - kGap).setCenterY(circle.y());

    const double share = kFirstMark + kMarkedSpan * val_ / kHighestHseScore;
    punt_.setCenterX(barra_.left() + share * scaleWidth).setTop(circle.y());
    punt_icon_.setCenter(punt_.center() + QPointF(0, 3));
    setSize({width, punt_.bottom()});
}

void HseMeter::aggiornaLevel(double score)
{
    val_ = std::clamp(score, 0.0, kHighestHseScore);
    const HseLevel& level = hseLevelOf(val_);
    tit2_.aggiornaText(level.name);
    level_txt_.aggiornaText(QString::number(val_, 'g', kScoreDigits));
    punt_icon_.aggiornaImage(Picture::artwork(level.icon));
    aggiorna(width());
}

} // namespace kob
