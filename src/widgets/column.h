#pragma once

#include "display/display_object.h"
#include "widgets/metrics.h"

namespace kob {

/// Stacks things down a page or a card, each a gap below the one before.
///
/// Whatever can take a width, through `aggiorna(width)` or a wrapped text's `aggiornaDim(width)`, is given
/// the column's before it is placed. Anything else keeps its size.
class Column {
public:
    Column(double left, double width, double top = 0) : left_(left), width_(width), bottom_(top) {}

    [[nodiscard]] double left() const { return left_; }
    [[nodiscard]] double right() const { return left_ + width_; }
    [[nodiscard]] double width() const { return width_; }
    [[nodiscard]] double centerX() const { return left_ + width_ / 2; }
    /// The bottom edge of what has been placed so far.
    [[nodiscard]] double bottom() const { return bottom_; }

    /// Centred.
    template <class Item>
    void place(Item& item, double gap = 0)
    {
        place(item, gap, width_);
    }

    /// Centred, at a width other than the column's.
    template <class Item>
    void place(Item& item, double gap, double width)
    {
        if constexpr (requires { item.aggiorna(width); })
            item.aggiorna(width);
        else if constexpr (requires { item.aggiornaDim(width); })
            item.aggiornaDim(width);
        item.setCenterX(centerX()).setTop(bottom_ + gap);
        bottom_ = item.bottom();
    }

    template <class Item>
    void placeLeft(Item& item, double gap = 0)
    {
        place(item, gap);
        item.setLeft(left_);
    }

    /// Every item of a range of pointers, each with this gap above it.
    template <class Items>
    void placeAll(const Items& items, double gap = 0)
    {
        for (auto* item : items)
            place(*item, gap);
    }

    void skip(double gap) { bottom_ += gap; }
    /// Continues below `edge`, if that lies lower: after things that were placed side by side.
    void extendTo(double edge) { bottom_ = std::max(bottom_, edge); }

    /// Where the page or card ends: a margin, `kGap` unless set, below the last item.
    [[nodiscard]] double end() const { return bottom_ + endMargin_; }
    void setEndMargin(double margin) { endMargin_ = margin; }

private:
    double left_;
    double width_;
    double bottom_;
    double endMargin_ = kGap;
};

} // namespace kob
