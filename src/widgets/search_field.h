#pragma once

#include "widgets/bar_button.h"
#include "widgets/text_input.h"

namespace kob {

/// An editable field in a band of the top bar's colour and height, with a close icon. It takes 48 bytes.
class SearchField final : public EditableField {
public:
    SearchField(Stage& stage, const QString& value, double width);

    /// For the caller to give it its action.
    BarButton& icon = add<BarButton>(BarEntry{"icon_close"});

    void aggiorna(double width);

private:
    void placeValue() override { aggiorna(width()); }

    Rect& back_ = creaRect(*this, {}, app_color);
    Rect& linea_ = creaRect(*this, {}, app_color_azzurro_scuro);
};

inline SearchField& creaTextInput2(Group& parent, const QString& value, double width)
{
    return parent.add<SearchField>(value, width);
}

} // namespace kob
