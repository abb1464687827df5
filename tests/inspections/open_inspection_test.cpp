/*
 * Changes inspections through OpenInspection and then reads them back through InspectionStore, so
 * that what counts is the stored record and not only the one in memory. Failures are real ones of
 * the database, brought about by a lock held on a second connection or by a trigger that refuses a
 * statement. They show that a record, its photo, its counter and its place in the queue change
 * together or not at all.
 */
#include "inspections/open_inspection.h"
#include "support/served_context.h"

namespace kob::test {
namespace {

using testing::ElementsAre;

class OpenInspectionTest : public ServedContext {
protected:
    OpenInspectionTest()
    {
        // Questions 1 and 2 share their text but not their id, which is what makes them share an
        // action. Question 4 is the only one not published.
        context->stores.dati_domande_walkabout = json(R"({"tipologie": [{
            "testata": [{"Checklist_t_id": "1", "Checklist_t_l_lingua": ["EN"]}],
            "categorie": [{"voci": [
                {"Checklist_v_id": "1", "Checklist_v_pubblicato": "S", "Checklist_v_l_nome": ["Twin"]},
                {"Checklist_v_id": "2", "Checklist_v_pubblicato": "S", "Checklist_v_l_nome": ["Twin"]},
                {"Checklist_v_id": "3", "Checklist_v_pubblicato": "S", "Checklist_v_l_nome": ["It's tidy"]},
                {"Checklist_v_id": "4", "Checklist_v_pubblicato": "N", "Checklist_v_l_nome": ["Withdrawn"]}
            ]}]}]})");
    }

    // value() throws if nothing was created, which ends the test there.
    OpenInspection create() { return OpenInspection::create(*context, {.typeId = "1"}).value(); }
    InspectionStore inspections() { return InspectionStore(*context); }
    // 1000 is the number of the first inspection created in a test. It is read from the database
    // anew at each call.
    Inspection onDisk() { return inspections().localInspection("1000").value(); }

    void execute(const QString& sql)
    {
        ASSERT_TRUE(context->database.write([&](Connection& db) { db.run(sql); }));
    }
    /// Every later statement of this kind fails, as on a full disk.
    void refuse(const QString& statement)
    {
        // "UPDATE ON walkabout_n" becomes a trigger before each row updated there. FAIL does not
        // undo what earlier statements of the transaction did, so that is left to the code under
        // test. The trigger's name is fixed, so a test can refuse one kind only.
        execute("CREATE TRIGGER refusal BEFORE " + statement + " BEGIN SELECT RAISE(FAIL, 'full'); END");
    }

    const Question twin{"1", "Twin"};
    const Question otherTwin{"2", "Twin"};
    const Question tidy{"3", "It's tidy"};
    // Its one answer belongs to the withdrawn question, and its one action is still open.
    const Inspection completed{json(R"({"testata": [{"Checklist_id": "52"}],
        "righe": [{"Checklist_v_id": "4", "Checklist_r_risultato": "NC"}],
        "azioni": [{"Checklist_a_id": "7", "Checklist_a_stato": "O"}]})"),
                               Inspection::Kind::Completed};
};

TEST_F(OpenInspectionTest, ASharedActionGoesWithItsLastNotConformAnswerAndTheRestAreRenumbered)
{
    OpenInspection inspection = create();
    // Four answers make two actions: the twins share the first, and answering `tidy` twice adds no
    // second one for it.
    for (const Question& question : {twin, otherTwin, tidy, tidy})
        ASSERT_TRUE(inspection.answer(question, Result::NotConform));
    store("twin.jpg", "photo");
    ASSERT_TRUE(inspection.saveAction(0, {.state = "O", .photo = FileName::outside("twin.jpg")}));

    // The other twin is still not conform, so action and photo stay.
    ASSERT_TRUE(inspection.answer(twin, Result::Conform));
    EXPECT_THAT(onDisk().openObservations(), ElementsAre("Twin", "It's tidy"));
    EXPECT_TRUE(holds("twin.jpg"));

    ASSERT_TRUE(inspection.answer(otherTwin, Result::NotApplicable));
    EXPECT_THAT(onDisk().openObservations(), ElementsAre("It's tidy"));
    // The action of `tidy` was number 2 and moves up to 1.
    EXPECT_EQ(onDisk().actions()[0].json()["Checklist_a_app_id"], 1);
    EXPECT_FALSE(holds("twin.jpg"));
}

TEST_F(OpenInspectionTest, AChangeThatCannotBeWrittenLeavesTheRecordAndItsPhoto)
{
    OpenInspection inspection = create();
    store("tidy.jpg", "photo");
    ASSERT_TRUE(inspection.answer(tidy, Result::NotConform));
    ASSERT_TRUE(inspection.saveAction(0, {.photo = FileName::outside("tidy.jpg")}));
    const QJsonObject before = onDisk().json();

    Connection lock = context->database.open();
    // Takes the write lock at once. Other connections can still read, so onDisk() works below
    // while each write is refused.
    lock.run("BEGIN IMMEDIATE");
    EXPECT_FALSE(inspection.answer(tidy, Result::Conform));
    EXPECT_FALSE(inspections().remove(1000));

    // The record in memory must not run ahead of the stored one either.
    EXPECT_EQ(inspection.record().json(), before);
    EXPECT_EQ(onDisk().json(), before);
    EXPECT_TRUE(holds("tidy.jpg"));
}

TEST_F(OpenInspectionTest, NumbersAreNotUsedTwiceAndARecordIsStoredOnlyWithItsCounter)
{
    // Frees number 1000. The next one is 1001 all the same, as the counter is kept apart from the
    // records.
    ASSERT_TRUE(inspections().remove(create().record().number()));
    EXPECT_EQ(create().record().number(), 1001);

    // Set only now, since the two inspections above need the counter to move.
    refuse("UPDATE ON walkabout_n");
    EXPECT_FALSE(OpenInspection::create(*context, {}));
    // Only 1001 is left: the refused inspection has not been stored without its counter.
    EXPECT_EQ(inspections().localInspections()->size(), 1U);
}

TEST_F(OpenInspectionTest, AnUpdateIsQueuedOnlyWithItsSnapshot)
{
    OpenInspection inspection = OpenInspection::load(*context, completed).value();
    ASSERT_TRUE(inspection.saveAction(0, {.state = "C"}));

    // Refuses the snapshot alone; the entry in the queue must then be missing too.
    refuse("INSERT ON walkabout_to_update2");
    EXPECT_FALSE(inspection.queue());
    EXPECT_FALSE(inspections().outbox()->isQueued(completed));
}

TEST_F(OpenInspectionTest, AWithdrawnQuestionShowsOnlyWhereNothingIsLeftToAnswer)
{
    // Loads the record afresh, so the questions follow from its state and not from the open
    // inspection.
    const auto shownQuestions = [this](const Inspection& record) {
        return OpenInspection::load(*context, record).value().groups().at(0).questions;
    };
    const auto question = [](const char* text) { return testing::Field(&Question::text, text); };

    OpenInspection inspection = create();
    ASSERT_TRUE(inspection.answer({"4", "Withdrawn"}, Result::Conform));
    ASSERT_TRUE(inspection.answer(twin, Result::Conform));
    ASSERT_TRUE(inspection.answer(tidy, Result::Conform));
    // The second twin has no answer yet, and the one given to the withdrawn question does not make
    // up for it.
    EXPECT_FALSE(inspection.isReadyToUpload());
    EXPECT_THAT(shownQuestions(onDisk()),
                ElementsAre(question("Twin"), question("Twin"), question("It's tidy")));

    ASSERT_TRUE(inspection.queue());
    // Once queued, the answers decide and not the catalogue: the unanswered twin is gone and the
    // withdrawn question appears.
    EXPECT_THAT(shownQuestions(onDisk()),
                ElementsAre(question("Twin"), question("It's tidy"), question("Withdrawn")));
    EXPECT_THAT(shownQuestions(completed), ElementsAre(question("Withdrawn")));
}

TEST_F(OpenInspectionTest, ARowThatDoesNotDecodeIsSkippedAndLeft)
{
    // The one sound record, which the count below must still find.
    create();
    execute("INSERT INTO walkabout VALUES (5, '{damaged')");
    execute("INSERT INTO walkabout1 VALUES (52, '[damaged')");

    EXPECT_EQ(inspections().localInspections()->size(), 1U);
    // A damaged row of its own in walkabout1 does not keep the completed inspection from loading.
    EXPECT_FALSE(OpenInspection::load(*context, completed)->isReadyToUpload());
    // Reading has neither removed nor rewritten the damaged row.
    EXPECT_EQ(context->database.open().value("SELECT dati FROM walkabout WHERE id = 5"), "{damaged");
}

} // namespace
} // namespace kob::test
