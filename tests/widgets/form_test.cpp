/*
 * Fills in a form page with a pick box, two text inputs and a date field through touches and keys,
 * then reads the values back from the fields.
 */
#include "support/screen_test.h"
#include "widgets/date_field.h"
#include "widgets/heading_block.h"
#include "widgets/photo_box.h"
#include "widgets/pick_box.h"

namespace kob::test {
namespace {

struct SampleForm final : Page {
    explicit SampleForm(Scene& scene) : Page(scene, "Form")
    {
        // One id is text and the other a number; the id read back after the choice is compared
        // with the number 2.
        kind.options = {{"1", "Toolbox talk"}, {2, "Induction"}};
        // Enter moves from name to place, and from place it opens the date picker.
        chainFields({&name, &place}, [this] { date.openPicker(); });
    }

    void layOut(Column& column) override
    {
        column.place(heading, kGap);
        column.place(kind, kGap);
        column.place(name, kGap);
        column.place(place, kGap);
        column.place(date, kGap);
        column.place(photo, kGap);
    }

    HeadingBlock& heading = add<HeadingBlock>("FORM", "A little of everything.");
    PickBox& kind = add<PickBox>(gg, "Kind: *", "kinds");
    TextInput& name = creaTextInput(*this, "Name: *");
    TextInput& place = creaTextInput(*this, "Place: *", "Gate 1");
    DateField& date = add<DateField>(gg, "Date: *");
    PhotoBox& photo = add<PhotoBox>(gg, FileName::outside("form.jpg"));
};

class Form : public SceneTest {
protected:
    SampleForm& form = open(std::make_unique<SampleForm>(scene()));
};

TEST_F(Form, IsFilledInThroughTouchesAndKeys)
{
    tap("select...");
    tap("Induction");
    EXPECT_EQ(form.kind.id(), 2);

    tap("Name: *");
    user->type("O'Neill");
    user->pressEnter();
    EXPECT_EQ(form.name.getVal(), "O’Neill");
    EXPECT_TRUE(form.place.isEditing());

    // Typing an empty text replaces the "Gate 1" that the field starts with.
    user->type("");
    user->pressEnter();
    EXPECT_EQ(form.place.getVal(), "");

    tap("Mon");
    const QRectF separator = frameOf(":");
    // Both drags go far past the ends of the wheels beside the colon, so the hours stop at 00 and
    // the minutes at 59 whatever time the picker opened with.
    user->drag(separator.center() - QPointF(40, 0), {100, 2000});
    user->drag(separator.center() + QPointF(40, 0), {300, -2000});
    tap("15");
    tap("SET");
    EXPECT_THAT(form.date.val().toStdString(), testing::MatchesRegex("....-..-15 00:59:.."));
}

} // namespace
} // namespace kob::test
