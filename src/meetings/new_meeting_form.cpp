/*
 * Collects what a new meeting needs and turns it into a Meeting under a number handed in by the
 * caller. The base class drives it: controll_continue asks isFilledIn whether CONTINUE may show,
 * and a press takes draft(), adds date and place, and stores the result through save(). Name,
 * surname and position start from the login record.
 */
#include "meetings/new_meeting_form.h"

#include "meetings/meeting_form.h"
#include "state/json.h"
#include "widgets/heading_block.h"
#include "widgets/photo_box.h"
#include "widgets/pick_box.h"

namespace kob {
namespace {

constexpr PhotoBox::Delays kPhotoDelays{.library = 500ms, .camera = 500ms};

/// The categories of meeting that this user may record, in the server's order.
std::vector<Option> allowedCategories(const ServerStores& stores, const LoginRecord& login)
{
    const QStringList allowed = login.meetingCategoryIds();
    std::vector<Option> options;
    // Walks the server's list and not the user's, which settles the order: allowed ids 3 and 1
    // against categories 1, 2, 3 yield 1, 3. Ids are compared as text, while the option keeps the
    // raw value.
    for (const QJsonObject& category : viewsOf(stores.dati_attendance["categorie"]))
        if (allowed.contains(textOf(category["Appello_c_id"])))
            options.push_back({category["Appello_c_id"], textOf(category["Appello_c_nome"])});
    return options;
}

class NewMeetingForm final : public MeetingForm {
public:
    NewMeetingForm(Scene& scene, qint64 next_id) : MeetingForm(scene, "New meeting", {}), next_id_(next_id)
    {
        category_.options = allowedCategories(context().stores, login_);
        category_.end_funct = [this] { controll_continue(); };
        for (TextInput* field : fields_)
            field->end_funct = [this] { controll_continue(); };
        chainFields(fields_, [this] { date_.openPicker(); });
    }

private:
    void layOut(Column& column) override
    {
        column.place(heading_, kGap);
        column.place(category_, kGap);
        column.place(site_, kGap);
        column.placeAll(fields_, kGap);
        column.place(date_, kGap);
        column.place(place_, kGap);
        column.place(foto_back_, kGap);
        column.place(continue_, kGap);
    }

    // Category, site and four of the five text fields are required here; the description and the
    // photo may stay empty. The place is checked by controll_continue.
    [[nodiscard]] bool isFilledIn() const override
    {
        const auto isFilled = [](const TextInput* field) { return !field->getVal().isEmpty(); };
        return !textOf(category_.id()).isEmpty() && site_.hasChoice() &&
               std::ranges::all_of(std::array{&title_, &name_, &surname_, &position_}, isFilled);
    }

    [[nodiscard]] Meeting draft() const override
    {
        Meeting meeting = Meeting::create(next_id_, {.title = title_.getVal(),
                                                     .description = description_.getVal(),
                                                     .userId = login_.userId(),
                                                     .managerName = name_.getVal(),
                                                     .managerSurname = surname_.getVal(),
                                                     .managerPosition = position_.getVal(),
                                                     .categoryId = category_.id(),
                                                     .categoryName = category_.txt(),
                                                     .siteId = site_.id()});
        // Without a photo the name stays unset, and the meeting list shows the stored meeting as
        // incomplete.
        if (!foto_back_.photoName().isEmpty())
            meeting.setDevicePhoto(foto_back_.photoName());
        return meeting;
    }

    // The draft just names the photo; the photo box is given the insert so that the picture is
    // kept along with the record.
    bool save(const std::function<bool()>& insert) override { return foto_back_.saveWith(insert); }

    // Members are initialised in the order of declaration: this number must precede foto_back_,
    // whose photo is named after it, and login_ the text fields that start with its values.
    const qint64 next_id_;
    const LoginRecord& login_ = context().dati_login;

    HeadingBlock& heading_ = add<HeadingBlock>("NEW MEETING", "Start a new meeting recording.");
    PickBox& category_ = add<PickBox>(gg, "List type: *", "select attendance type");
    PickBox& site_ = createSiteBox(*this, gg);
    TextInput& title_ = creaTextInput(*this, "Title: *");
    TextInput& description_ = creaTextInput(*this, "Description: ");
    TextInput& name_ = creaTextInput(*this, "Name: *", login_.name());
    TextInput& surname_ = creaTextInput(*this, "Surname: *", login_.surname());
    TextInput& position_ = creaTextInput(*this, "Position: *", login_.job());
    // Comes after the five references, whose targets it points to. Its order is both the order on
    // the page and the order of the chain.
    const std::vector<TextInput*> fields_{&title_, &description_, &name_, &surname_, &position_};
    PhotoBox& foto_back_ = add<PhotoBox>(gg, meetingPhotoName(next_id_), kPhotoDelays);
};

} // namespace

std::unique_ptr<Page> creaPaginaNewAttendance(Scene& gg, qint64 next_id)
{
    return std::make_unique<NewMeetingForm>(gg, next_id);
}

} // namespace kob
