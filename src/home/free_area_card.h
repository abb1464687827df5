#pragma once

#include "widgets/buttons.h"
#include "widgets/image_box.h"

namespace kob {

/// The way into the books for a reader without an account, under the cover of the first one. It follows
/// the list of books by itself.
class FreeAreaCard final : public Group {
public:
    FreeAreaCard(Stage& stage, Context& context, Action onRead);

    void aggiorna(QSizeF size);
    void aggiornaDati();

private:
    Context& context_;
    Rect& border_;
    Rect& back_ = creaRect(*this, {});
    Rect& back2_ = creaRect(*this, {}, app_color_azzurro);
    ImageBox& image_ = add<ImageBox>(context_, QSizeF(), "free_area_back.png");
    Button& button_ = creaButton(*this, "READ", {80, 40});
    Text& text_ = creaText(*this, "Access the FREE area", 12, app_color_grigio);
};

inline FreeAreaCard& creaFreeArea(Group& parent, Context& context, Action onRead)
{
    return parent.add<FreeAreaCard>(context, std::move(onRead));
}

} // namespace kob
