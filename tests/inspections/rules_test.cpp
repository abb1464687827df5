/*
 * Checks the rules for totals, catalogue lookups, photo names and action edits directly on small
 * JSON records, without a running app. A record is parsed into an inspection, answer or action,
 * and the test compares what these derive from it. The edit tests also lay saved edits over an
 * inspection whose actions have changed places, since an edit has to find its action again.
 */
#include "inspections/inspection_edits.h"
#include "inspections/totals.h"
#include "support/values.h"

namespace kob::test {
namespace {

using testing::ElementsAre;

TEST(Totals, ThePercentageDropsItsFractionAndNothingElse)
{
    // 2 conform of 3 give 66.67, which becomes 66. 29 of 50 must give 58: dividing first and then
    // multiplying by 100 in floating point yields 57.999..., which would drop to 57. With no
    // answers at all the result is 0.
    for (const auto& [conform, notConform, percentage] :
         {std::array{0, 0, 0}, {2, 1, 66}, {29, 21, 58}, {0, 4, 0}, {7, 0, 100}})
        EXPECT_EQ((Totals{.conformi = conform, .n_conformi = notConform}.percentage()), percentage);
}

TEST(Catalogue, ATypeSpeaksTheRecordsLanguageOrElseItsFirst)
{
    // The id comes once as text and once as a number, and the later entry replaces the earlier.
    // Names pair with languages by position, so the second "EN" makes "third" win over "second".
    const Catalogue catalogue(json(R"({"tipologie": [
        {"testata": [{"Checklist_t_id": "1", "Checklist_t_l_nome": ["superseded"]}]},
        {"testata": [{"Checklist_t_id": 1, "Checklist_t_l_lingua": ["IT", "EN", "EN"],
                      "Checklist_t_l_nome": ["primo", "second", "third"]}]}]})"));
    // The header has no keys, so both the type id and the language come from defaults, which here
    // have to lead to type 1 and "EN".
    const Inspection bare(json(R"({"testata": [{}]})"), Inspection::Kind::Completed);

    const InspectionType type = catalogue.findType(bare.typeId()).value();
    EXPECT_EQ(type.name(bare.language()), "third");
    EXPECT_EQ(type.name("FR"), "primo");
    EXPECT_FALSE(catalogue.findType("2"));
}

TEST(Inspection, NamesItsPhotosAfterItsKindAndTheirSubject)
{
    const QJsonObject record = json(R"({"testata": [{"Checklist_app_id": 1000, "Checklist_id": "52"}]})");
    const Inspection local(record, Inspection::Kind::Local);
    const Inspection completed(record, Inspection::Kind::Completed);
    const InspectionAnswer answer(json(R"({"Checklist_v_id": "57"})"));
    const InspectionAction action(json(R"({"Checklist_a_osservazione": "Fire exits / signage"})"));

    // The prefix marks the completed inspection for answers but the local one for actions, so the
    // two kinds stay apart even if their numbers are equal.
    EXPECT_EQ(local.photoName(answer).text(), "1000_domanda_57.jpg");
    EXPECT_EQ(completed.photoName(answer).text(), "online52_domanda_57.jpg");
    EXPECT_EQ(local.photoName(action).text(), "local_1000_azione_Fireexitssignage.jpg");
    EXPECT_EQ(completed.photoName(action).text(), "52_azione_Fireexitssignage.jpg");
}

/// A completed inspection whose open actions have these ids, each also its observation.
Inspection withActions(const QStringList& ids)
{
    QJsonArray actions;
    for (const QString& id : ids)
        actions << QJsonObject{{"Checklist_a_id", id},
                               {"Checklist_a_osservazione", id},
                               {"Checklist_a_stato", "O"},
                               {"Checklist_a_data_compilazione", "2024-03-05 00:00:00"},
                               {"Unknown", 1}};
    return {{{"azioni", actions}}, Inspection::Kind::Completed};
}

TEST(InspectionEdits, AnEditStandsAtItsActionsPositionWithAllTheServersKeys)
{
    InspectionEdits edits;
    // Saving at position 2 pads the array with nulls for positions 0 and 1.
    edits.saveAction(2, withActions({"7", "8", "9"}).actions()[2],
                     {.taken = "Fixed", .initials = "G.F.", .state = "C"}, "11");

    EXPECT_EQ(QJsonObject({{"edits", edits.actions}}), json(R"({"edits": [null, null, {
        "Checklist_a_id": "9", "Checklist_a_app_id": "9", "Checklist_a_osservazione": "9", "Unknown": 1,
        "Checklist_a_azione": "Fixed", "Checklist_a_referente_iniziali": "G.F.", "Checklist_a_stato": "C",
        "Referente_id": "11"}]})"));
}

TEST(InspectionEdits, EditsFollowTheirActionsWhenTheServerReordersThem)
{
    InspectionEdits edits;
    edits.saveAction(0, withActions({"7", "8", "9"}).actions()[0], {.state = "C"}, "11");
    const Inspection reordered = withActions({"9", "8", "7"});
    EXPECT_THAT(edits.laidOver(reordered).openObservations(), ElementsAre("9", "8"));

    // Position 0 now belongs to "9" while the edit of "7" was saved there first. Both edits have
    // to survive, so "8" alone is still open.
    edits.saveAction(0, reordered.actions()[0], {.state = "C"}, "11");
    EXPECT_THAT(edits.laidOver(reordered).openObservations(), ElementsAre("8"));

    // "7" already has an edit, which this one replaces although the position differs. That is why
    // two entries remain, not three.
    edits.saveAction(2, reordered.actions()[2], {.state = "O"}, "11");
    EXPECT_THAT(edits.laidOver(reordered).openObservations(), ElementsAre("8", "7"));
    EXPECT_EQ(edits.actions.size(), 2);
}

} // namespace
} // namespace kob::test
