#include "home/login_panel.h"

namespace kob {
namespace {

constexpr double kWidestForm = 270;
constexpr double kLeastMargin = 16;
/// From the top of the form up to the title, and to the middle of the line beneath that.
constexpr double kTitleDistance = 24;
constexpr double kLineDistance = 16;
/// How far the form moves down to make room for the two.
constexpr double kHeadingShift = 36;

/// How far down the screen the middle of the field being edited stands.
constexpr double kEditingHeight = 0.4;
constexpr Timing kLift{200ms};

} // namespace

LoginPanel::LoginPanel(Scene& gg, Sync& sync, Action onLoggedIn)
    : Group(gg.screen()), cont_(creaInserimentoLogin(*this, gg, sync))
{
    cont_.onLoggedIn = std::move(onLoggedIn);
    cont_.onEditing = [this] { followEditing(); };
}

void LoginPanel::aggiorna(const QRectF& area)
{
    const double w_c = std::min(kWidestForm, area.width() - 2 * kGap);
    cont_.aggiorna(w_c);
    const QSizeF size = area.size().expandedTo({0, cont_.height() + 2 * kLeastMargin});
    setSize(size);
    back_.setSize(size);
    placeForm();

    y_r_ = area.bottom() - size.height();
    cancelTransitions();
    setOrigin({area.left(), f_y()});
}

void LoginPanel::endEditing()
{
    if (TextInput* field = cont_.editedField())
        field->endEditing();
}

void LoginPanel::placeForm()
{
    const QPointF middle = bounds().center();
    cont_.setCenter(middle);
    const bool headed = cont_.top() > (kTitleDistance + tit_.height() + kLeastMargin) / 2;
    if (headed)
        cont_.setTop(std::min(cont_.top() + kHeadingShift, height() - cont_.height()));
    tit_.setCenterX(middle.x()).setBottom(cont_.top() - kTitleDistance).setShown(headed);
    linea_.setCenter({middle.x(), cont_.top() - kLineDistance}).setShown(headed);
}

void LoginPanel::followEditing()
{
    cancelTransitions();
    transition({.y = f_y()}, kLift);
}

double LoginPanel::f_y() const
{
    const TextInput* f_rif = cont_.editedField();
    return f_rif ? kEditingHeight * stage().size().height() - cont_.top() - f_rif->center().y() : y_r_;
}

} // namespace kob
