/*
 * Freezes an animated SVG at one moment. For each animation element in a copy of the document, the
 * two neighbouring values are found by time and blended number by number. The result becomes a
 * plain attribute of the parent, and the animation element is removed.
 */
#include "animation.h"

#include "drawing.h"
#include "failure.h"

#include <QEasingCurve>

#include <algorithm>
#include <cmath>

namespace kob {
namespace {

double toNumber(const QString& text)
{
    bool valid = false;
    const double number = text.toDouble(&valid);
    if (!valid)
        throw Failure(QString("an animation has '%1' in place of a number").arg(text));
    return number;
}

Seconds toSeconds(QString text)
{
    // "1.5s" and "1.5" both give 1.5 seconds. "500ms" leaves "500m", which toNumber rejects, as it
    // does an empty text.
    return Seconds(toNumber(text.remove('s')));
}

QString blend(const QString& from, const QString& to, double share)
{
    const QStringList starts = from.simplified().split(' ');
    const QStringList ends = to.simplified().split(' ');
    if (starts.size() != ends.size())
        throw Failure(QString("cannot animate from '%1' to '%2'").arg(from, to));

    QStringList numbers;
    // The 'f' format writes plain decimals, never an exponent.
    for (qsizetype i = 0; i < starts.size(); ++i)
        numbers.append(QString::number(std::lerp(toNumber(starts[i]), toNumber(ends[i]), share), 'f'));
    return numbers.join(' ');
}

QString valueAt(const QDomElement& animation, Seconds time)
{
    const QStringList values = animation.attribute("values").split(';');
    const int steps = static_cast<int>(values.size()) - 1;
    const Seconds duration = toSeconds(animation.attribute("dur"));
    if (steps < 1 || duration <= Seconds::zero())
        throw Failure("an animation needs a duration and at least two values");

    const Seconds elapsed = time - toSeconds(animation.attribute("begin", "0s"));
    // With the values "0;10;20", a duration of 2s and 1.5s elapsed, the position is 0.75 * 2 =
    // 1.5. That is step 1 with progress 0.5, which eases to a share of 0.5 and gives 15.
    const double position = std::clamp(elapsed / duration, 0.0, 1.0) * steps;
    // At the end the position equals `steps`. The limit keeps `step + 1` within the list, and the
    // progress of 1 then yields the last value.
    const int step = std::min(static_cast<int>(position), steps - 1);
    const double share = QEasingCurve(QEasingCurve::InOutCubic).valueForProgress(position - step);
    return blend(values[step], values[step + 1], share);
}

} // namespace

QDomDocument stillAt(const QDomDocument& animated, Seconds time)
{
    // Copies of a QDomDocument share their nodes, so only a clone leaves the caller's document as
    // it was for the next frame.
    QDomDocument still = animated.cloneNode().toDocument();
    for (const QDomElement& element : descendants(still.documentElement())) {
        if (!element.tagName().startsWith("animate"))
            continue;
        QString value = valueAt(element, time);
        // A transform needs its function around the numbers: type "rotate" and value "45.000000"
        // become "rotate(45.000000)".
        if (element.tagName() == "animateTransform")
            value = QString("%1(%2)").arg(element.attribute("type"), value);

        QDomElement target = element.parentNode().toElement();
        // Replaces what the attribute held. If two animations of one parent name the same
        // attribute, the later one in the document wins.
        target.setAttribute(element.attribute("attributeName"), value);
        target.removeChild(element);
    }
    return still;
}

} // namespace kob
