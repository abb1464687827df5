#pragma once

#include "widgets/select_page.h"
#include "widgets/texts.h"

namespace kob {

/// A labelled box of a form that shows one option, and opens the pick list when it is tapped.
class PickBox final : public Group {
public:
    struct Look {
        double height = 50;
        QColor textColor = app_color;
    };

    PickBox(Scene& gg, const QString& label, QString listTitle);
    PickBox(Scene& gg, const QString& label, QString listTitle, const Look& look);

    std::vector<Option> options;
    /// These two run, in this order, after the user has picked an option.
    Action funct_sel;
    Action end_funct;

    [[nodiscard]] bool hasChoice() const { return choice_.has_value(); }
    /// Of the chosen option; undefined and empty without one.
    [[nodiscard]] QJsonValue id() const { return choice_ ? choice_->Appello_c_id : QJsonValue::Undefined; }
    [[nodiscard]] QString txt() const { return choice_ ? choice_->Appello_c_nome : QString(); }

    /// Neither runs the hooks.
    void choose(const Option& option);
    void clear(const QString& prompt = "select...");

    void setFillColor(const QColor& fill) { back_.setFillColor(fill); }
    /// A box that is not enabled ignores taps.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    void aggiorna(double width);

private:
    void openList();
    void showText(const QString& text);

    Scene& gg_;
    QString listTitle_;
    Look look_;
    Text& label_;
    Control& box_ = add<Control>();
    Rect& back_;
    WrappedText& text_;
    std::optional<Option> choice_;
    bool enabled_ = true;
};

/// The box "Project: *" of the forms: the building sites that the user may choose, with the first chosen.
PickBox& createSiteBox(Group& parent, Scene& gg);

} // namespace kob
