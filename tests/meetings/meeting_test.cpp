/*
 * Checks how a meeting's JSON record changes when a total is typed, when the meeting is duplicated
 * and when its server photo gets a local name. Records are compared whole, so a field too many
 * fails as surely as a missing one.
 */
#include "meetings/meeting.h"
#include "support/values.h"

namespace kob::test {
namespace {

Meeting withHeader(const QJsonObject& header)
{
    return Meeting({{"testata", QJsonArray{header}}});
}

TEST(Meeting, TheTotalIsTheWholePartOfWhatWasTypedOrElseTheTextTwo)
{
    // "7.9" is cut to 7, and 3000000000 shows that a total may exceed 32 bits. "-0.5" is refused
    // although its whole part is 0, and so are numbers too large to hold.
    const std::pair<const char*, QJsonValue> cases[] = {
        {"12", 12},   {"7.9", 7},    {"0", 0},      {"3000000000", qint64{3'000'000'000}},
        {"", "2"},    {"many", "2"}, {"-1", "2"},   {"-0.5", "2"},
        {"inf", "2"}, {"nan", "2"},  {"1e30", "2"}, {"1e999", "2"}};
    for (const auto& [typed, stored] : cases) {
        Meeting meeting;
        meeting.setTotalAttendees(typed);
        EXPECT_EQ(meeting.record(), withHeader({{"Appello_tot_presenti", stored}}).record()) << typed;
    }
}

TEST(Meeting, ADuplicateLeavesBehindWhatBelongsToTheOccasionAndAddsNothing)
{
    const Meeting source(json(R"({
        "testata": [{"Appello_id": "7", "Appello_titolo": "Lifting", "Referente_id": 12, "Cantiere_id": "3",
                     "Appello_note": "n", "Appello_foto": "/p/a.jpg", "Upload_receipt": "r",
                     "Appello_data_compilazione": "2020-01-01 08:00:00"}],
        "righe": [{"Appello_id": "7", "Appello_r_id": "90", "Appello_r_nome": "Ada"},
                  {"Appello_id": "7", "Appello_r_nome": "Bo"}]})"));

    Meeting copy = source.duplicate(1004);
    // Only the edited row gets the copy's number, 1004. The untouched row keeps its old
    // `Appello_id` and loses just its `Appello_r_id`.
    copy.setAttendee(1, {"Bob", "Li", "", ""});

    EXPECT_EQ(copy.record(), json(R"({
        "testata": [{"Appello_app_id": 1004, "Appello_titolo": "Lifting", "Referente_id": 12,
                     "Cantiere_id": "3", "Appello_note": "n"}],
        "righe": [{"Appello_id": "7", "Appello_r_nome": "Ada"},
                  {"Appello_id": "7", "Appello_app_id": 1004, "Appello_r_nome": "Bob",
                   "Appello_r_cognome": "Li", "Appello_r_azienda": "", "Appello_r_posizione": ""}]})"));
}

TEST(Meeting, AServerPhotoIsCachedUnderItsWholeExtensionAndInsideTheFolder)
{
    const auto cached = [](const QString& id, const QString& path) {
        return withHeader({{"Appello_id", id}, {"Appello_foto", path}}).cachedPhoto().text();
    };

    EXPECT_EQ(cached("7", "/photos/v1.2/talk.jpeg"), "attendance_7.jpeg");
    EXPECT_EQ(cached("7", ""), "");
    // Here the id holds slashes and the path's last dot is in a folder's name. Neither may bring a
    // slash into the file name.
    EXPECT_FALSE(cached("/../7", "/photos.d/talk").contains('/'));
}

} // namespace
} // namespace kob::test
