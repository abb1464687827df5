/*
 * Starts a LocalDatabase repeatedly over one temporary folder and checks what a launch creates,
 * converts and refuses. Whatever one launch stores is there for the next, which is how the tests
 * imitate a database left by an earlier version: they drop a table or damage the file, then launch
 * again. The remaining tests use a connection to check numbering, queues, file marks and reused
 * statements. Changes made through `write` take effect together or not at all.
 */
#include "platform/files.h"
#include "platform/startup_error.h"
#include "state/local_database.h"
#include "state/local_records.h"
#include "state/new_file_marks.h"
#include "support/values.h"

#include <QTemporaryDir>

namespace kob::test {
namespace {

using testing::ElementsAre;
using Row = Connection::Row;

class Database : public testing::Test {
protected:
    // Each call is a new start of the app over the same folder and key. The quote in the device's
    // name would end an SQL string if the value were pasted into a statement.
    LocalDatabase launch(const Identity& identity = {"1700000000", "O'Phone", "12.5"})
    {
        return {documents, identity};
    }

    // The order of these members matters: the documents need the folder's path, and `path` is
    // asked of the documents.
    QTemporaryDir folder;
    DocumentsFolder documents{folder.path(), SecretBox::newKey()};
    QString path = documents.path(FileName::own("kob_orvane.db"));
};

TEST_F(Database, TheFirstLaunchMakesTheTablesAndFixesTheIdentityForGood)
{
    launch();
    const LocalDatabase database = launch({"1800000000", "other", "13"});

    EXPECT_EQ(database.identity().app_uid, "1700000000");
    EXPECT_EQ(database.identity().device_id, "O'Phone");
    EXPECT_EQ(database.identity().plat_version, "12.5");
    EXPECT_EQ(database.open().value("SELECT COUNT(*) FROM sqlite_master WHERE type = 'table'"), 16);
}

TEST_F(Database, UpdatesQueuedByAnEarlierVersionGetTheirSnapshotsOnce)
{
    ASSERT_TRUE(launch().write([](Connection& db) {
        // Without this table the next launch takes the database for one of an earlier version and
        // converts its queue.
        db.run("DROP TABLE new_version");
        db.run("INSERT INTO walkabout_to_update (dati) VALUES ('7'), (8)");
        db.run(R"(INSERT INTO walkabout1 VALUES (7, '[{"a":1},null,{"a":3}]'), (8, 'damaged'))");
        db.run(R"(INSERT INTO walkabout2 VALUES (7, '{"21":{"r":1}}'))");
    }));

    launch();

    // This is a further launch after the one that converted, so a second conversion would show as
    // extra rows. Record 7 loses its null entry and the key "21" around its second part. Record 8
    // has damaged text in one table and no row in the other, and gets an empty list for both.
    EXPECT_THAT(launch().open().rows("SELECT dati, dati2, dati3 FROM walkabout_to_update2"),
                ElementsAre(Row{"7", R"([{"a":1},{"a":3}])", R"([{"r":1}])"}, Row{"8", "[]", "[]"}));
}

TEST_F(Database, ADatabaseFromBeforeListsTheFilesOfTheCachedListOnce)
{
    // Every call launches anew, so each one gives the database a chance to read the cached list.
    const auto listed = [this] {
        Connection db = launch().open();
        return new_files::listed(db);
    };
    EXPECT_EQ(listed(), new_files::ListedFiles());

    ASSERT_TRUE(launch().write([](Connection& db) { db.run("DROP TABLE new_files_list"); }));
    ASSERT_TRUE(documents.write(FileName::own(new_files::kListCache),
                                R"({"records": [{"Fileshare_id": "7", "Fileshare_data_modifica": "d"},
                                                {"Fileshare_id": "x"}, {"Fileshare_id": 8}]})"));
    // The id "x" is no number and is left out. The number 8 becomes the text "8", with an empty
    // date because the record has none.
    EXPECT_EQ(listed(), (new_files::ListedFiles{{"7", "d"}, {"8", ""}}));

    // The table exists by now, so the emptied cache is not read again and the listed files stay.
    ASSERT_TRUE(documents.write(FileName::own(new_files::kListCache), R"({"records": []})"));
    EXPECT_EQ(listed(), (new_files::ListedFiles{{"7", "d"}, {"8", ""}}));
}

TEST_F(Database, ADamagedFileStopsTheStartAndIsLeftAsItIs)
{
    launch();
    const QByteArray sound = readFile(path).value();

    // The half file still begins like a real database, so a look at its first bytes alone would
    // not find the damage.
    for (const QByteArray& damaged : {QByteArray("not a database"), sound.left(sound.size() / 2)}) {
        AtomicFile file(path, folder.path());
        file.write(damaged);
        ASSERT_TRUE(file.commit());
        EXPECT_THROW(launch(), StartupError);
        // The bytes must be the same after the refusal: a start that repaired or recreated the
        // file would destroy what could still be rescued.
        EXPECT_EQ(readFile(path), damaged);
    }
}

TEST_F(Database, NumbersStartAtOneThousandAndAreNeverUsedAgain)
{
    const QJsonObject record = json(R"({"place": "l'è"})");
    ASSERT_TRUE(launch().write([&](Connection& db) {
        // The numbers given are 1000, 1001 and 1002, and the record goes to 1001. Removing 1002
        // leaves a gap that the next number, 1003, must not fill.
        for (int i = 0; i < 3; ++i)
            kLocalMeetings.insert(db, kLocalMeetings.nextNumber(db), i == 1 ? record : QJsonObject());
        kLocalMeetings.remove(db, 1002);
    }));

    Connection db = launch().open();
    EXPECT_EQ(kLocalMeetings.nextNumber(db), 1003);
    EXPECT_EQ(kLocalInspections.nextNumber(db), 1000);
    // The list runs from the highest number down: 1001 with the record comes before the empty
    // 1000.
    EXPECT_THAT(kLocalMeetings.all(db), ElementsAre(record, QJsonObject()));

    // With the stored counter gone, the number is derived from the rows instead: the highest left
    // is 1001, which gives 1002.
    db.run("DELETE FROM attendance_n");
    EXPECT_EQ(kLocalMeetings.nextNumber(db), 1002) << "one past the highest that is stored";
}

TEST_F(Database, AWriteThatFailsHalfwayLeavesNothingBehind)
{
    const LocalDatabase database = launch();

    EXPECT_FALSE(database.write([](Connection& db) {
        kLocalInspections.insert(db, 1000, {});
        // The number 1000 is taken by the line above, so this insert fails. The first insert and
        // the queue entry must then be undone too, and the counter with them.
        kLocalInspections.insert(db, 1000, {});
        kInspectionQueue.add(db, 1000);
    }));

    Connection db = database.open();
    EXPECT_TRUE(kLocalInspections.all(db).empty());
    EXPECT_TRUE(kInspectionQueue.ids(db).empty());
    EXPECT_EQ(kLocalInspections.nextNumber(db), 1000);
}

TEST_F(Database, AQueueKeepsTheTypeOfAnIdButFindsItInEitherForm)
{
    Connection db = launch().open();
    // The text "1000" names the same id as the number before it and is not queued twice, which
    // leaves two rows.
    for (const QVariant& id : QVariantList{1000, "1000", "1001"})
        kInspectionQueue.add(db, id);
    EXPECT_THAT(db.rows("SELECT typeof(dati) FROM walkabout_to_upload"),
                ElementsAre(Row{"integer"}, Row{"text"}));

    kInspectionQueue.remove(db, "1000");
    EXPECT_THAT(kInspectionQueue.ids(db), ElementsAre("1001"));
}

TEST_F(Database, MarksAreCountedAndClearedByCategory)
{
    Connection db = launch().open();
    // File 3 is marked twice and counts only under its later category, 4. That leaves files 1 and
    // 2 in category 3. Files 4 and 5, with an empty category and the text "null", are not counted
    // at all.
    for (const auto& [file, category] :
         {std::pair("1", "3"), {"2", "3"}, {"3", "3"}, {"3", "4"}, {"4", ""}, {"5", "null"}})
        new_files::add(db, file, category);
    EXPECT_EQ(new_files::countIn(db, "3"), 2);
    EXPECT_EQ(new_files::countAll(db), 3);

    new_files::clearCategory(db, "3");
    EXPECT_FALSE(new_files::markedIds(db).contains("1"));
    EXPECT_TRUE(new_files::markedIds(db).contains("3"));
}

TEST_F(Database, AStatementRunAgainTakesOnlyItsNewParameters)
{
    Connection db = launch().open();
    const QString insert = "INSERT INTO new_files VALUES (?, ?)";
    db.run(insert, {1, "3"});
    // Two placeholders but one parameter: the second must become NULL, not the "3" left over from
    // the run before.
    db.run(insert, {2});
    db.run(insert, {3, "4"});

    EXPECT_THAT(db.rows("SELECT id, categoria FROM new_files WHERE id >= ?", {2}),
                ElementsAre(Row{2, QVariant()}, Row{3, "4"}));
    EXPECT_THAT(db.rows("SELECT id, categoria FROM new_files WHERE id >= ?", {3}), ElementsAre(Row{3, "4"}));
    EXPECT_FALSE(db.failed());
}

} // namespace
} // namespace kob::test
