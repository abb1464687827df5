/*
 * Lists the texts and pictures of a stage by walking its display tree depth first and then sorting
 * what was found by top edge. An object that isn't shown, or a page outside the stage's width,
 * ends the walk there, so nothing below it is listed.
 */
#include "drive/screen_items.h"

#include "display/image.h"
#include "display/text_field.h"
#include "state/file_name.h"
#include "widgets/page.h"

namespace kob {
namespace {

bool liesWithinWidth(const QRectF& frame, const Stage& stage)
{
    // Keeps out frames that only touch an edge or overlap it by a rounding error. On a stage 320
    // wide, a frame whose left is 319.995 is out, because that isn't below 319.99.
    constexpr double kSliver = 0.01;
    return frame.right() > kSliver && frame.left() < stage.size().width() - kSliver;
}

void collect(DisplayObject& object, std::vector<ScreenItem>& items)
{
    // Objects without a name are dropped here, so no item has an empty one.
    const auto note = [&](ScreenItem::Kind kind, const QString& name) {
        if (!name.isEmpty() && liesWithinWidth(object.screenFrame(), object.stage()))
            items.push_back({kind, name, object.screenFrame(), object});
    };
    // A long line may reach beyond a page that is out of view.
    const bool isParkedPage =
        dynamic_cast<Page*>(&object) && !liesWithinWidth(object.screenFrame(), object.stage());
    if (!object.isShown() || isParkedPage)
        return;
    if (const auto* text = dynamic_cast<Text*>(&object))
        note(ScreenItem::Kind::Text, text->text());
    else if (const auto* field = dynamic_cast<TextField*>(&object))
        note(ScreenItem::Kind::Text, field->shownText());
    else if (const auto* image = dynamic_cast<Image*>(&object))
        note(ScreenItem::Kind::Image, getFileFromUrl(image->picture().name));
    else if (const auto* group = dynamic_cast<Group*>(&object))
        for (const auto& child : group->children())
            collect(*child, items);
}

} // namespace

std::vector<ScreenItem> screenItems(const Stage& stage)
{
    std::vector<ScreenItem> items;
    collect(stage.root(), items);
    // Stable, so that items with the same top keep the order of the tree.
    std::ranges::stable_sort(items, {}, [](const ScreenItem& item) { return item.frame.top(); });
    return items;
}

} // namespace kob
