// The meeting list, whose twenty cards each show a 12-megapixel photo.

#include "measures/measures.h"
#include "phone/phone.h"

namespace kob::bench {
namespace {

constexpr int kMostDrags = 5;

/// Drags the home page until the card is in view, without opening it.
QRectF bringIntoView(Phone& phone, const QString& card)
{
    const double height = phone.stage().size().height();
    for (int drags = 0; drags < kMostDrags; ++drags) {
        const QRectF frame = phone.find(card).frame;
        if (frame.bottom() < height)
            return frame;
        const double from = height * 3 / 4;
        phone.drag({2, from}, {2, std::max(from - (frame.bottom() - height) - frame.height(), 0.0)});
        phone.comeToRest();
    }
    throw std::runtime_error("the meeting card cannot be brought into view");
}

} // namespace

Results measurePhotos(benchmark::State& state, Rig& rig)
{
    Samples opening, scrolling, longest;
    for ([[maybe_unused]] const auto round : state) {
        // A device of its own each time, so that no photo has been seen before.
        Phone phone(rig.newDeviceWithPhotos());
        const QRectF card = bringIntoView(phone, "MEETING");

        phone.record();
        phone.tap(card.center());
        phone.settle();
        keep(opening, phone.recorded());

        phone.record();
        phone.flingToEnd();
        phone.settle();
        const Samples flung = phone.recorded();
        keep(scrolling, flung);
        noteRound(state, longest, std::ranges::max(flung));
    }
    return {.frames = {{"opening the meeting list with twenty photos", opening},
                       {"flinging through those photos", scrolling}}};
}

} // namespace kob::bench
