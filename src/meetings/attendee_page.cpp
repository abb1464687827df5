/*
 * Lets the user edit one attendee in four text fields, of which name and surname are required. The
 * page knows nothing of the meeting: it passes what was typed to the agg action, or a deletion to
 * rem, and closes only when the action returns true. isNamed() governs both the visibility of the
 * button and save() itself.
 */
#include "meetings/attendee_page.h"

#include "widgets/buttons.h"
#include "widgets/text_input.h"

namespace kob {
namespace {

class AttendeePage final : public Page {
public:
    AttendeePage(Scene& scene, const QString& title, const Attendee& attendee, AttendeeActions actions)
        : Page(scene, title),
          actions_(std::move(actions)),
          name_(creaTextInput(*this, "Name: *", attendee.name)),
          surname_(creaTextInput(*this, "Surname: *", attendee.surname)),
          company_(creaTextInput(*this, "Company: ", attendee.company)),
          position_(creaTextInput(*this, "Position: ", attendee.position))
    {
        // remove() calls rem without testing it, so the icon that leads there must exist only when
        // rem is set.
        if (actions_.rem)
            tasti_barra = {{"icon_trash_white", [this] { remove(); }}};
        for (TextInput* field : fields_)
            field->end_funct = [this] { controllBtn(); };
        // The field chain also receives save(), which can thus be reached while the button is
        // hidden; that is why save() checks the names again.
        chainFields(fields_, [this] { save(); });
        btn_.funct = [this] { save(); };
        // Sets the button to match the initial texts, before any field has been edited.
        controllBtn();
    }

private:
    void layOut(Column& column) override
    {
        column.placeAll(fields_, kGap);
        column.place(btn_, kGap);
    }

    [[nodiscard]] bool isNamed() const { return !name_.getVal().isEmpty() && !surname_.getVal().isEmpty(); }
    void controllBtn() { btn_.setShown(isNamed()); }

    void save()
    {
        if (isNamed() &&
            actions_.agg({name_.getVal(), surname_.getVal(), company_.getVal(), position_.getVal()}))
            close();
    }

    void remove()
    {
        if (actions_.rem())
            close();
    }

    const AttendeeActions actions_;
    TextInput& name_;
    TextInput& surname_;
    TextInput& company_;
    TextInput& position_;
    // Must stay declared after the four references, which have to be bound before their addresses
    // are taken.
    const std::vector<TextInput*> fields_{&name_, &surname_, &company_, &position_};
    Button& btn_ = createConfirmButton(*this, "SAVE");
};

} // namespace

std::unique_ptr<Page> creaPaginaRigaAttendance(Scene& gg, const QString& title, const Attendee& attendee,
                                               AttendeeActions actions)
{
    return std::make_unique<AttendeePage>(gg, title, attendee, std::move(actions));
}

} // namespace kob
