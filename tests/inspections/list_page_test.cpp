#include "inspections/inspection_list_page.h"
#include "state/local_records.h"
#include "support/screen_test.h"

#include <QRegularExpression>

namespace kob::test {
namespace {

/// The inspection list on records that the test puts in place. Each record's place names it: "local 1" is
/// the newest on the device, "server 1" the first of the server's list. The device is 375 × 667 points.
class InspectionListTest : public SceneTest {
protected:
    static constexpr auto kKnownType = "1";
    static constexpr auto kUnknownType = "9";
    /// Of the totals under the questions of an open sheet.
    static constexpr auto kSheetLine = "Total %: ";

    InspectionListTest()
    {
        context().stores.dati_domande_walkabout = json(R"({"tipologie": [{
            "testata": [{"Checklist_t_id": "1", "Checklist_t_l_lingua": ["EN"], "Checklist_t_l_nome": ["Work"]}],
            "categorie": [{"voci": [
                {"Checklist_v_id": "1", "Checklist_v_pubblicato": "S", "Checklist_v_l_nome": ["Tidy"]}]}]}]})");
    }

    /// Local inspections of these types, the newest first, and so many completed ones.
    void store(const QStringList& localTypes, int completed)
    {
        ASSERT_TRUE(context().database.write([&](Connection& db) {
            db.run(QString("DELETE FROM %1").arg(kLocalInspections.name));
            for (qsizetype i = 0; i < localTypes.size(); ++i) {
                const auto number = localTypes.size() - i;
                kLocalInspections.insert(
                    db, number,
                    {{"testata", QJsonArray{QJsonObject{{"Checklist_app_id", number},
                                                        {"Checklist_t_id", localTypes[i]},
                                                        {"Checklist_pk", QString("local %1").arg(i + 1)}}}}});
            }
        }));
        QJsonArray records;
        for (int i = 1; i <= completed; ++i)
            records << QJsonObject{
                {"testata", QJsonArray{QJsonObject{{"Checklist_id", QString::number(i)},
                                                   {"Checklist_t_id", kKnownType},
                                                   {"Checklist_pk", QString("server %1").arg(i)}}}}};
        context().stores.dati_walkabout = {{"records", records}};
    }

    /// The places of the cards, from the top.
    [[nodiscard]] QStringList cards() const
    {
        return texts().filter(QRegularExpression("^(local|server) \\d+$"));
    }

    /// Scrolls towards the end of the page until the footer has asked for five more, and they have come.
    void loadMore()
    {
        const QStringList before = cards();
        for (int drags = 0; drags < 5 && cards() == before; ++drags) {
            user->drag({2, 600}, {2, 50});
            user->wait(1s);
            user->comeToRest();
        }
    }

    Sync sync{context()};
};

/// The places of the first n local or completed inspections.
QStringList first(int n, const QString& register_)
{
    QStringList places;
    for (int i = 1; i <= n; ++i)
        places << QString("%1 %2").arg(register_).arg(i);
    return places;
}

TEST_F(InspectionListTest, EachRecordHasItsCardInItsRowWhateverItsType)
{
    const QString k = kKnownType;
    const QString u = kUnknownType;
    struct Case {
        QStringList localTypes;
        int completed;
        /// After the first build, and after each load-more.
        std::vector<QStringList> shown;
    };
    for (const auto& [localTypes, completed, shown] : std::initializer_list<Case>{
             {{k, k, u, k},
              5,
              {first(3, "local"), first(4, "local") + first(4, "server"),
               first(4, "local") + first(5, "server")}},
             {{u, u, u, k, k}, 0, {first(3, "local"), first(5, "local")}},
             {{k, u}, 3, {first(2, "local") + first(1, "server"), first(2, "local") + first(3, "server")}},
         }) {
        store(localTypes, completed);
        open(creaPaginaWalkAbout(scene(), sync));
        for (qsizetype loads = 0; loads < std::ssize(shown); ++loads) {
            if (loads > 0)
                loadMore();
            EXPECT_EQ(cards(), shown[loads])
                << localTypes.join(' ').toStdString() << " after " << loads << " load-mores";
        }
        goBack();
    }
}

TEST_F(InspectionListTest, ALocalInspectionOpensOnceTheCatalogueHoldsItsType)
{
    store({kUnknownType}, 0);
    open(creaPaginaWalkAbout(scene(), sync));
    ASSERT_EQ(cards(), QStringList{"local 1"});
    EXPECT_TRUE(shows("icon_trash.png"));
    EXPECT_FALSE(shows("icon_load_carica.png"));
    tap("local 1");
    EXPECT_FALSE(shows(kSheetLine)) << "no sheet opens";

    QJsonObject type = context().stores.dati_domande_walkabout["tipologie"][0].toObject();
    type["testata"] = QJsonArray{QJsonObject{{"Checklist_t_id", kUnknownType}}};
    context().stores.dati_domande_walkabout["tipologie"] = QJsonArray{type};
    context().views.groups_walkabout.refresh();
    tap("local 1");
    EXPECT_TRUE(shows(kSheetLine));
}

} // namespace
} // namespace kob::test
