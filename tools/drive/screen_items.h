#pragma once

#include "display/stage.h"

#include <ranges>

namespace kob {

/// A text or a picture as a user finds it.
struct ScreenItem {
    enum class Kind { Text, Image };

    Kind kind;
    /// The string, or the picture's file name.
    QString name;
    QRectF frame;
    Weak<DisplayObject> object;
};

/// Every text and picture that is not transparent and lies within the screen's width, scrolled out of view
/// or not, from the top.
[[nodiscard]] std::vector<ScreenItem> screenItems(const Stage& stage);

/// The first object of type T in the tree under `object`, or null.
template <class T>
[[nodiscard]] T* findObject(DisplayObject& object)
{
    if (auto* match = dynamic_cast<T*>(&object))
        return match;
    if (const auto* group = dynamic_cast<Group*>(&object))
        for (const auto& child : group->children())
            if (T* match = findObject<T>(*child))
                return match;
    return nullptr;
}

/// The topmost object of type T in the tree under `object`, the one drawn last, or null.
template <class T>
[[nodiscard]] T* findTopmost(DisplayObject& object)
{
    if (auto* match = dynamic_cast<T*>(&object))
        return match;
    if (const auto* group = dynamic_cast<Group*>(&object))
        for (const auto& child : group->children() | std::views::reverse)
            if (T* match = findTopmost<T>(*child))
                return match;
    return nullptr;
}

} // namespace kob
