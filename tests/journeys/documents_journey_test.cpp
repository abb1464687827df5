/*
 * Follows shared files from the server's list to the screen: new marks, download progress,
 * languages and what a tap on each kind of file does. The tests change the fake server's list or
 * files, pull to refresh, and then read rows, badges, stored bytes and calls to the host system.
 * Changes on the server must come before the pull, as the app learns of them through it.
 */
#include "support/journey_test.h"
#include "support/settling.h"
#include "widgets/badge.h"

#include <QImage>

namespace kob::test {
namespace {

constexpr auto kExperiences = "SHARED ORVANE EXPERIENCES";
constexpr auto kDownloaded = "icon_load_caricato.png";

class DocumentsJourney : public JourneyTest {
protected:
    /// Has the server list its first file, "Dropped objects" of "Safety Alerts", with these keys changed.
    /// Under a new id it is one more file.
    void publish(const QJsonObject& changes)
    {
        QJsonObject list = server.list(server::List::Files);
        QJsonArray records = list["records"].toArray();
        // A changed id copies the first record and leaves the original in place; otherwise the
        // original is taken out. The result goes to the end either way, so after a replacement the
        // first record is a different file.
        QJsonObject file =
            (changes.contains("Fileshare_id") ? records.first() : records.takeAt(0)).toObject();
        for (const QString& key : changes.keys())
            file[key] = changes[key];
        records.append(file);
        list["records"] = records;
        server.setList(server::List::Files, list);
    }

    void pullToRefresh()
    {
        user->drag({5, 200}, {5, 600});
        user->comeToRest();
        user->wait(500ms);
    }

    /// Whether the row of this file shows the red dot.
    [[nodiscard]] bool hasDot(const QString& title) const
    {
        // The dot is recognised by its size among the parts beside the title, so another shown
        // part of exactly that size would be taken for it.
        return std::ranges::any_of(user->find(title).object->parent()->children(), [](const auto& part) {
            return part->isShown() && part->frame().size() == QSizeF(Badge::kDiameter, Badge::kDiameter);
        });
    }

    /// The number on the badge of this category's card, or "".
    [[nodiscard]] QString badgeOf(const QString& category) const
    {
        // A card keeps its Badge object while there is nothing to count and merely hides it, hence
        // the look at isShown() before reading the number.
        Badge* badge = findObject<Badge>(*user->find(category).object->ancestor<Control>());
        return badge->isShown() ? findObject<Text>(*badge)->text() : QString();
    }

    [[nodiscard]] QString topPageTitle() { return scene().attivita().tab().back()->titolo; }

    /// Whether everything under the top bar is of one colour.
    [[nodiscard]] bool pageIsBlank()
    {
        const QImage screen = user->screenshot();
        // The bar's height is in points and the screenshot in pixels. The extra row below skips an
        // edge that rounding may have left in the picture.
        const int barBottom = qRound(scene().barHeight() * user->stage().pixelsPerPoint());
        const QImage page = screen.copy(screen.rect().adjusted(0, barBottom + 1, 0, 0));
        // Compares the page with a copy filled with its own first pixel, so the test needs no
        // knowledge of the background colour.
        QImage blank = page;
        blank.fill(page.pixel(0, 0));
        return page == blank;
    }
};

TEST_F(DocumentsJourney, ANewFileShowsItsBadgeDotAndProgressOpensAndLosesItsMark)
{
    startAs(server::kManager);
    tap(kExperiences);
    // Opening the category once uses up the marks of its files, so that the badge later counts the
    // new file alone.
    tap("Safety Alerts");
    goBack();
    EXPECT_EQ(badgeOf("Safety Alerts"), "");

    server.putFile("/files/heat.png", *server.file("/files/ppe-poster.png"));
    // The fault has to be in place before the file is listed, or the download could finish before
    // its progress is read.
    server.fail("/files/heat.png", Fault::stallHalfway());
    publish({{"Fileshare_id", "99"},
             {"Fileshare_titolo", "Heat"},
             {"Fileshare_estensione", "png"},
             {"Fileshare_percorso", "/files/heat.png"}});
    pullToRefresh();
    EXPECT_EQ(badgeOf("Safety Alerts"), "1");

    tap("Safety Alerts");
    EXPECT_TRUE(hasDot("Heat"));
    EXPECT_FALSE(hasDot("Dropped objects"));
    // Half of the file has arrived, and rounding decides between the two numbers.
    EXPECT_TRUE(shows("49%") || shows("50%"));
    // A file that is still loading does not open, so the category stays on top.
    tap("Heat");
    EXPECT_EQ(topPageTitle(), "Safety Alerts");

    server.heal();
    settle(context());
    user->wait(300ms);
    EXPECT_EQ(count(kDownloaded), 2);
    tap("Heat");
    EXPECT_EQ(topPageTitle(), "Heat");

    // Leaving the category and reading again must not bring the mark back. Safety Moments was not
    // opened and keeps its 3.
    goBack();
    pullToRefresh();
    EXPECT_FALSE(hasDot("Heat"));
    goBack();
    EXPECT_EQ(badgeOf("Safety Alerts"), "");
    EXPECT_EQ(badgeOf("Safety Moments"), "3");
}

TEST_F(DocumentsJourney, AFileChangedOnTheServerIsReplaced)
{
    startAs(server::kManager);
    tap(kExperiences);
    tap("Safety Alerts");

    server.putFile("/files/dropped-objects.pdf", "second edition");
    // The id stays the same while the modification date moves, and the new bytes must replace
    // those stored under the same name. The file counts as new again.
    publish({{"Fileshare_titolo", "Revised"}, {"Fileshare_data_modifica", "2026-12-24 10:00:00"}});
    pullToRefresh();

    EXPECT_TRUE(hasDot("Revised"));
    EXPECT_TRUE(shows(kDownloaded));
    EXPECT_EQ(stored("1_dropped-objects.pdf"), "second edition");
}

TEST_F(DocumentsJourney, TheExperiencesHaveOneLanguageAndTheToolsShareAnotherWithTheBooks)
{
    startAs(server::kManager);
    tap(kExperiences);
    tap("Safety Alerts");
    // The first tap, on the current language, opens the choice and the second picks from it.
    tap("English");
    tap("Italiano");
    EXPECT_TRUE(shows("Caduta di oggetti"));
    EXPECT_FALSE(shows("Dropped objects"));
    goBack();
    EXPECT_TRUE(shows("Italiano"));
    goBack();

    tap("DOCUMENTS");
    // "English" is still shown here although the experiences are already in Italian, so the two
    // choices are separate.
    tap("English");
    tap("Italiano");
    EXPECT_TRUE(shows("Italiano"));
    goBack();

    tap("MANAGER'S TOOLS");
    EXPECT_TRUE(shows("Permesso di scavo"));
    // This title stays in the list under both languages, unlike "Permit to dig", which gives way
    // to its Italian title.
    EXPECT_TRUE(shows("Risk matrix"));
    EXPECT_FALSE(shows("Permit to dig"));
    tap("Italiano");
    tap("English");
    EXPECT_TRUE(shows("Permit to dig"));
    tap("Risk matrix");
    EXPECT_EQ(topPageTitle(), "Risk matrix");
    // Turning the tools back to English must leave the language of the experiences alone.
    EXPECT_EQ(context().lingua_files, "IT");
}

TEST_F(DocumentsJourney, APdfOpensInTheViewerAVideoInThePlayerAndAnotherKindNotAtAll)
{
    startAs(server::kManager);
    tap(kExperiences);
    tap("HSE Statistics");
    // The monthly figures are a csv file: on this device the tap opens no page and calls nothing
    // outside. The Android test below expects the same tap to reach the host.
    tap("Monthly figures");
    EXPECT_EQ(topPageTitle(), "HSE Statistics");
    EXPECT_TRUE(user->system().outbound.empty());

    tap("Quarterly HSE review");
    EXPECT_EQ(topPageTitle(), "Quarterly HSE review");
    // A title alone would not show that the PDF was drawn, hence the look at the pixels.
    EXPECT_FALSE(pageIsBlank());
    goBack();
    goBack();

    tap("Safety Moments");
    tap("Stand clear of the load");
    EXPECT_EQ(lastOutbound(), "playVideo 4_stand-clear.mp4");
    EXPECT_EQ(topPageTitle(), "Safety Moments");
}

TEST_F(DocumentsJourney, OnAndroidATapReachesTheHost)
{
    startAs(server::kManager, "android");
    tap(kExperiences);
    tap("HSE Statistics");
    tap("Monthly figures");

    EXPECT_EQ(lastOutbound(), "csvOpen 7_hse-figures.csv");
    EXPECT_EQ(topPageTitle(), "HSE Statistics");
}

} // namespace
} // namespace kob::test
