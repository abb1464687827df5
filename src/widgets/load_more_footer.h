#pragma once

#include "widgets/shapes.h"
#include "widgets/spinner.h"

namespace kob {

/// The white band with a spinner at the end of a long list. Once armed, it runs `funct` in the first
/// frame in which three quarters of it have come above the bottom of the screen.
class LoadMoreFooter final : public Group {
public:
    using Group::Group;

    Action funct;

    /// Shows and arms the footer, or hides it.
    void setArmed(bool armed);
    void aggiorna(QSizeF size);

private:
    void fireIfInView();

    Rect& back_ = creaRect(*this, {});
    Group& car_ = creaCaricamento(*this);
    Timer watch_;
};

inline LoadMoreFooter& creaCaricamentoFondo(Group& parent)
{
    return parent.add<LoadMoreFooter>();
}

} // namespace kob
