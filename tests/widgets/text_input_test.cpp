/*
 * Types into text fields, a password field and a search box through window events, and compares
 * the stored value with what the screen shows. The tests follow one cycle: a tap on a field starts
 * the editing, keys or composed text change the value, and Enter, another tap, an alert or a
 * change of page ends it. The page under test is opened before the test body runs.
 */
#include "support/sample_page.h"
#include "widgets/search_field.h"
#include "widgets/text_input.h"

namespace kob::test {
namespace {

struct FieldsPage final : SamplePage {
    using SamplePage::SamplePage;

    void layOut(Column& column) override
    {
        SamplePage::layOut(column);
        column.placeAll(std::array{&name, &password}, kGap);
        column.place(search, kGap);
    }

    TextInput& name = creaTextInput(*this, "Name");
    TextInput& password = creaTextInput(*this, "Password", {}, InputType::Password);
    SearchField& search = creaTextInput2(*this, "find", 300);
};

class Editing : public SamplePageTest {
protected:
    /// How far down the screen the native field ends, as a share of its height.
    double inputBottom()
    {
        // A page still sliding to make room for the keyboard would give a passing position.
        user->comeToRest();
        return findObject<TextField>(page)->screenFrame().bottom() / user->stage().size().height();
    }

    FieldsPage& page = open(std::make_unique<FieldsPage>(scene()));
};

TEST_F(Editing, AWordStillBeingComposedIsKeptWhenATapEndsTheEditing)
{
    tap("Name");
    user->type("Ada ");
    // The word is only a preedit with no commit, so it is not yet part of the committed text when
    // the tap comes.
    QInputMethodEvent composing("Neri", {});
    QCoreApplication::sendEvent(user->stage().window().focusObject(), &composing);

    tap("FIRST");
    EXPECT_EQ(page.name.getVal(), "Ada Neri");
}

TEST_F(Editing, TheValueFollowsEveryKeyAndItsApostrophesAreStoredCurly)
{
    tap("Name");
    for (const char* letter : {"d", "'"}) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, {}, letter);
        QCoreApplication::sendEvent(&user->stage().window(), &key);
    }
    EXPECT_EQ(page.name.getVal(), "d’");

    // This tap is spent on ending the editing. The screen then shows a straight apostrophe
    // although the curly one is stored, and editing again brings the curly one up.
    tap("FIRST");
    EXPECT_THAT(page.taps, testing::IsEmpty()) << "the tap only ends the editing";
    EXPECT_TRUE(shows("d'"));
    tap("Name");
    EXPECT_TRUE(shows("d’"));
}

TEST_F(Editing, APasswordNeverShowsAndLeavesAnAsteriskForEachByte)
{
    tap("Password");
    user->type("caffè");
    EXPECT_FALSE(shows("caffè"));
    user->pressEnter();
    // The è takes two bytes in UTF-8, so five characters leave six asterisks.
    EXPECT_TRUE(shows("******"));
    EXPECT_EQ(page.password.getVal(), "caffè");
}

TEST_F(Editing, TheFieldStaysAboveTheKeyboardThroughTheChainARebuildAndATurn)
{
    QStringList hooks;
    chainFields({&page.name, &page.password}, [&] { hooks << "last submitted"; });
    page.password.start_funct = [&] { hooks << "next started"; };
    // Rebuilds the page while the password is already being edited, because the next field starts
    // before the previous one ends.
    page.name.end_funct = [&] { page.aggiorna(), hooks << "ended"; };

    tap("Name");
    EXPECT_NEAR(inputBottom(), 0.4, 1e-6);
    user->pressEnter();
    EXPECT_NEAR(inputBottom(), 0.4, 1e-6);
    user->type("secret");
    page.aggiornaDati();
    EXPECT_NEAR(inputBottom(), 0.4, 1e-6);
    user->rotate();
    EXPECT_NEAR(inputBottom(), 0.4, 1e-6);
    user->rotate();

    user->pressEnter();
    user->comeToRest();
    EXPECT_EQ(page.y(), 0);
    EXPECT_EQ(page.password.getVal(), "secret");
    EXPECT_THAT(hooks, testing::ElementsAre("next started", "ended", "last submitted"));
}

TEST_F(Editing, EndsWhenAnAlertOrAnotherPageComesAndLeavesNothingInTheWay)
{
    tap("Name");
    user->type("kept");
    scene().alerts().show({"Error", "Something"});
    user->answer("OK");
    EXPECT_FALSE(page.name.isEditing());

    tap("Name");
    const SamplePage& next = openSample();
    tap("FIRST");
    EXPECT_EQ(next.taps.size(), 1);
    goBack();
    EXPECT_TRUE(shows("kept"));

    tap("Name");
    goBack();
    EXPECT_EQ(user->stage().root().children().size(), 1);
}

TEST_F(Editing, ALongValueMakesTheFieldGrowAndMovesWhatFollows)
{
    EXPECT_EQ(page.name.height(), 60);
    fillIn("Name", QString("many words ").repeated(30));
    EXPECT_GT(page.name.height(), 90);
    EXPECT_DOUBLE_EQ(page.password.top(), page.name.bottom() + kGap);
}

TEST_F(Editing, TheSearchBoxTakes48BytesOfWholeCharactersAndMovesNoPage)
{
    QString seen;
    int closed = 0;
    page.search.edit_funct = [&] { seen = page.search.getVal(); };
    page.search.icon.funct = [&] { ++closed; };

    tap("find");
    EXPECT_EQ(page.y(), 0);
    user->type(QString(60, 'a'));
    EXPECT_EQ(seen, QString(48, 'a'));
    // 47 + 2 bytes make 49, one too many, and the è is dropped whole rather than cut in half.
    user->type(QString(47, 'a') + "è");
    EXPECT_EQ(seen, QString(47, 'a'));
    EXPECT_TRUE(shows(seen));

    // The first tap comes while editing and does not run the icon's action; the second does.
    for (const int expected : {0, 1}) {
        tap("icon_close.png");
        EXPECT_EQ(closed, expected);
    }
}

} // namespace
} // namespace kob::test
