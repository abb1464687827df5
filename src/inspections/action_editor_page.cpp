/*
 * Builds a form from one action of an inspection and passes the edited values to a callback. The
 * fields are filled in the constructor, and the page keeps no reference to the record or the
 * action. Saving collects the values into one struct, lets the photo box run the callback, and
 * closes the page only if the result is good.
 */
#include "inspections/action_editor_page.h"

#include "widgets/date_field.h"
#include "widgets/photo_box.h"
#include "widgets/pick_box.h"
#include "widgets/saving.h"

namespace kob {
namespace {

class ActionEditorPage final : public Page {
public:
    ActionEditorPage(Scene& scene, const QString& title, const Inspection& record,
                     const InspectionAction& action, SaveAction agg)
        : Page(scene, title),
          agg_(std::move(agg)),
          observation_(creaTextInputPrecompilato(*this, "Observation: ", action.observation())),
          taken_(creaTextInput(*this, "Action taken / Suggested: ", action.taken())),
          initials_(creaTextInput(*this, "By: ", action.initials())),
          date_(add<DateField>(gg, "Date: ", action.dueDate())),
          photo_(add<PhotoBox>(gg, record.photoName(action)))
    {
        // Finishing the last text field leads on to the date, which is picked and not typed.
        chainFields({&taken_, &initials_}, [this] { date_.openPicker(); });
        setUpState(action);
        setUpPhoto(record, action);
        save_.funct = [this] { save(); };
    }

private:
    void setUpState(const InspectionAction& action)
    {
        // The order matters to the next line, which takes the front option for an open action and
        // the back one for a closed action.
        state_.options = {{kActionOpened, "Opened"}, {kActionClosed, "Closed"}};
        state_.choose(action.isClosed() ? state_.options.back() : state_.options.front());
        state_.funct_sel = [this] {
            state_.setFillColor(state_.id() == kActionClosed ? app_color_verde : app_color_rosso);
        };
        // Run once by hand so that the colour fits the starting state as well as later choices.
        state_.funct_sel();
    }

    void setUpPhoto(const Inspection& record, const InspectionAction& action)
    {
        const bool hasPhoto = !action.devicePhoto().isEmpty() || !action.serverPhoto().isEmpty();
        photo_.showStored(action.devicePhoto(), action.serverPhoto());
        photo_.showZoomButton(hasPhoto);
        // A local record can have its photo replaced. Any other record offers the sources only
        // while it has no photo, so with one stored it shows just the zoom button.
        photo_.showSourceButtons(record.isLocal() || !hasPhoto);
    }

    void save()
    {
        // The observation is shown read-only and is not among the values handed back.
        const ActionValues values{.taken = taken_.getVal(),
                                  .initials = initials_.getVal(),
                                  .dueDate = date_.val(),
                                  .state = state_.id().toString(),
                                  .photo = photo_.photoName()};
        // After a failure the page stays open, with the input still in its fields.
        if (reportIfUnsaved(gg, photo_.saveWith([&] { return agg_(values); })))
            close();
    }

    void layOut(Column& column) override
    {
        column.place(observation_, kGap);
        column.place(taken_, kGap);
        column.place(initials_, kGap);
        column.place(date_, kGap);
        column.place(state_, kGap);
        column.place(photo_, kGap);
        column.place(save_, kGap);
    }

    SaveAction agg_;
    ReadOnlyField& observation_;
    TextInput& taken_;
    TextInput& initials_;
    DateField& date_;
    PickBox& state_ = add<PickBox>(gg, "State: ", "select action state",
                                   PickBox::Look{.height = 40, .textColor = app_text_color2});
    PhotoBox& photo_;
    Button& save_ = createConfirmButton(*this, "SAVE");
};

} // namespace

std::unique_ptr<Page> creaPaginaRigaWalkabout(Scene& gg, const Inspection& record, qsizetype position,
                                              SaveAction agg)
{
    // Positions count from 0 and titles from 1, so position 0 is titled "1". The position has to
    // lie within the record's actions.
    return std::make_unique<ActionEditorPage>(gg, QString::number(position + 1), record,
                                              record.actions().at(position), std::move(agg));
}

} // namespace kob
