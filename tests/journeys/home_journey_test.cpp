/*
 * Exercises the home page: which cards it shows and where, the header with name and score, the
 * card of shared files, and the news. Most checks change a profile or file list on the fake
 * server, let the app read again and compare frames or titles. Layout is tested through distances
 * between cards, so a changed gap or header height shows up here.
 */
#include "state/new_file_marks.h"
#include "support/journey_test.h"
#include "support/waiting.h"

namespace kob::test {
namespace {

using server::kForeman;
using server::kManager;
using testing::ElementsAre;

class HomeJourney : public JourneyTest {
protected:
    /// The server changes the manager's profile, and the app hears of it with its next read.
    void changeProfile(const QString& key, const QJsonValue& value)
    {
        server.setProfileValue(kManager.username, key, value);
        // Asks for the read directly instead of waiting for the app's own turn; the pause gives
        // the answer time to reach the page.
        sync->aggiornaDatiFile();
        user->wait(100ms);
    }

    [[nodiscard]] QStringList cardTitles() const
    {
        // Picks out card titles by their looks: at least five characters, all capitals, spaces or
        // apostrophes. A new text in capitals elsewhere on the page would count as a card. The
        // order is that of texts(), which ElementsAre then checks.
        return texts().filter(QRegularExpression("^[A-Z' ]{5,}$"));
    }

    [[nodiscard]] QRectF cardOf(const QString& title) const
    {
        return user->find(title).object->ancestor<Control>()->screenFrame();
    }

    [[nodiscard]] QString topPage() { return scene().attivita().tab().back()->titolo; }
};

TEST_F(HomeJourney, CardsAndHeaderFollowTheAreasThatTheServerSentLast)
{
    startAs(kManager);
    EXPECT_THAT(cardTitles(), ElementsAre("DOCUMENTS", "MANAGER'S TOOLS", "ACTION TRACKER", "INSPECTION",
                                          "MEETING", "SHARED ORVANE EXPERIENCES", "ORVANE NEWSFEED"));
    EXPECT_TRUE(shows("Veteran"));
    // A home page at rest must not keep asking for frames.
    EXPECT_FALSE(context().clock.wantsFrames());
    // With the score in the header, a tap on the name asks nothing. Further down, when the score
    // is gone, the same tap leads to the logout question.
    tap("Ferraro Giulia");
    EXPECT_EQ(alertMessage(), "");
    EXPECT_EQ(topPage(), app_name);
    const double firstCard = cardOf("DOCUMENTS").top();

    // The areas come unsorted and with 5 twice, yet each card appears once and in the order of the
    // full page.
    changeProfile("Aree", QJsonArray{"5", "1", "5", "9"});
    changeProfile("Referente_news_counter", 12);
    EXPECT_THAT(cardTitles(), ElementsAre("DOCUMENTS", "MANAGER'S TOOLS", "ORVANE NEWSFEED"));
    EXPECT_TRUE(cardOf("ORVANE NEWSFEED").contains(frameOf("12")));
    EXPECT_FALSE(shows("Veteran"));
    // The header loses the height of the score, 70, and the cards move up by it.
    EXPECT_EQ(cardOf("DOCUMENTS").top(), firstCard - 70);

    tap("HSE Manager");
    EXPECT_EQ(topPage(), app_name);
    tap("Ferraro Giulia");
    user->answer("OK");
    EXPECT_FALSE(stored("login.json"));
}

TEST_F(HomeJourney, InspectionAndMeetingShareARowOnAWidePage)
{
    startAs(kManager);
    EXPECT_EQ(cardOf("MEETING").top(), cardOf("INSPECTION").bottom() + 25);

    user->rotate();
    const QRectF left = cardOf("INSPECTION");
    EXPECT_EQ(left.left(), cardOf("DOCUMENTS").left());
    // Comparing whole frames covers the top, width and height too: the second card is the first
    // one moved by its width and the gap of 25.
    EXPECT_EQ(cardOf("MEETING"), left.translated(left.width() + 25, 0));

    // Without its neighbour the meeting card takes the full row, although the page is still wide.
    changeProfile("Aree", QJsonArray{"3"});
    EXPECT_EQ(cardOf("MEETING").width(), cardOf("DOCUMENTS").width());
}

TEST_F(HomeJourney, TheHeaderFitsALongNameAndClampsTheScore)
{
    startAs(kManager);
    const QString surname = "Ferraro della Rovere di Montefeltro";
    changeProfile("Referente_cognome", surname);
    // The name is shrunk to the width available instead of running past it.
    EXPECT_NEAR(frameOf(surname + " Giulia").width(), 275, 0.01);

    for (const auto& [score, shown, level] :
         {std::tuple<QJsonValue, QString, QString>{"37.50", "37.5", "Warm-Up"},
          {150, "100", "HSE Safety Ranger"},
          {"none", "0", "Zombie"}}) {
        changeProfile("Referente_hse_score", score);
        EXPECT_TRUE(shows(shown) && shows(level)) << level.toStdString();
    }
}

TEST_F(HomeJourney, TheFileCardShowsTheFirstFilesThatTheUserMayRead)
{
    const auto file = [](const QString& id, const QString& title, const QString& kind, int level) {
        return QJsonObject{{"Fileshare_id", id},
                           {"Fileshare_titolo", title},
                           {"Fileshare_tipo", kind},
                           {"Fileshare_livello", level},
                           {"Fileshare_c_id", "1"},
                           {"Fileshare_nome", "plan"},
                           {"Fileshare_estensione", "mp4"},
                           {"Fileshare_percorso", "/files/" + id}};
    };
    server.putFile("/files/3", "video");
    server.setList(
        server::List::Files,
        {{"records", QJsonArray{file("1", "Tool", "F", 1), file("2", "Secret", "G", 2),
                                file("3", "Twelve bytes", "G", 1), file("4", "Incidenti piú gravi", "G", 1),
                                file("5", "Third", "G", 0), file("6", "Fourth", "G", 1)}}});
    startAs(kForeman);

    EXPECT_FALSE(shows("Tool") || shows("Secret") || shows("Fourth"));
    EXPECT_EQ(cardOf("Third"), cardOf("Twelve bytes").translated(200, 0));
    EXPECT_EQ(count("0%"), 2);
    // Twelve characters fit: "Twelve bytes" stays whole, while the longer title keeps its first
    // twelve and gets dots. Its file has not loaded, so the tap plays nothing.
    tap("Incidenti pi...");
    EXPECT_EQ(lastOutbound(), "");
    tap("Twelve bytes");
    EXPECT_EQ(lastOutbound(), "playVideo 3_plan.mp4");

    // File 6 is marked as new although the card does not list it, and the number still has to
    // count it. The marks are written past the app, so the view must be refreshed by hand.
    ASSERT_TRUE(context().database.write([](Connection& db) {
        new_files::clearAll(db);
        new_files::add(db, "6", "1");
    }));
    context().views.groups_fileshare.refresh();
    EXPECT_TRUE(cardOf("SHARED ORVANE EXPERIENCES").contains(frameOf("1")));

    server.setList(server::List::Files, {{"records", QJsonArray()}});
    sync->aggiornaDatiFile();
    user->wait(100ms);
    tap("No files uploaded!");
    EXPECT_EQ(topPage(), app_name);
}

TEST_F(HomeJourney, TheNewsOpensWithTheUsersKeyAndItsArrowsFollowTheHistory)
{
    startAs(kManager);
    tap("ORVANE NEWSFEED");
    user->wait(500ms);
    // The page loads on its own time, so the test polls for its first request before it looks at
    // the key.
    waitUntil([&] { return !server.requests("/news/").empty(); });
    EXPECT_EQ(server.requests("/news/").front().query["apikey"], context().dati_login.apikey());
    tap("back_arrow_off.png");
    EXPECT_TRUE(shows("forward_arrow_off.png"));

    // Nothing tells when the page is ready for a tap on its first story.
    waitUntil([&] {
        // Taps again until the story causes a second request, then stops, so that no further tap
        // lands on the story itself.
        if (server.requests("/news/").size() == 1)
            user->tap(QPointF(187, 220));
        return !shows("back_arrow_off.png");
    });
    tap("back_arrow.png", 2); // The first closes the page.
    // Back on the first page, the history has nothing behind it and one page ahead, so the arrows
    // swap their states.
    waitUntil([&] { return shows("back_arrow_off.png") && shows("forward_arrow.png"); });
    tap("forward_arrow.png");
    waitUntil([&] { return !shows("back_arrow_off.png") && shows("forward_arrow_off.png"); });
}

TEST_F(HomeJourney, TheNewsClosesWithAnAlertWithoutANetwork)
{
    startAs(kManager);
    server.stop();

    // Leaving at once must also silence the check of the network; otherwise its alert would appear
    // over the home page.
    tap("ORVANE NEWSFEED");
    goBack();
    user->wait(1s);
    EXPECT_EQ(alertMessage(), "") << "left before the probe";

    tap("ORVANE NEWSFEED");
    user->wait(1s);
    EXPECT_EQ(alertMessage(), "No internet connection founded");
    EXPECT_EQ(topPage(), app_name);
}

} // namespace
} // namespace kob::test
