#include "state/json.h"
#include "support/values.h"
#include "sync/secret_values.h"

namespace kob::test {
namespace {

/// The answer kept for a text, which the server sent with the key "K/3y", to the user of `userKey`.
Answer keptFor(const QByteArray& text, const QString& userKey = {})
{
    const std::optional<Answer> answer = Answer::from(text);
    EXPECT_TRUE(answer) << text.constData();
    return answerWithoutSecrets(answer.value_or(Answer{}), userKey);
}

TEST(SecretValues, AreEmptiedWhereverTheyStandInTheTextAsInTheDataAndEveryOtherByteStays)
{
    const std::pair<QByteArray, QByteArray> cases[] = {
        {R"({"autenticazione": [{"Referente_id": "11", "apikey": "K/3y"}], "records": []})",
         R"({"autenticazione": [{"Referente_id": "11", "apikey": ""}], "records": []})"},
        // As a server escapes it, with blanks around the colon, and a password beside it.
        {R"({"autenticazione":[{"apikey" :	"K\/3y","password":"Scaffold#24"}]})",
         R"({"autenticazione":[{"apikey" :	"","password":""}]})"},
        // The name written with an escape, and a member of that name elsewhere.
        {R"({"autenticazione": [{"\u0061pikey": "K/3y"}], "records": [{"apikey": "on"}]})",
         R"({"autenticazione": [{"\u0061pikey": ""}], "records": [{"apikey": ""}]})"},
        {R"({"autenticazione": [{"apikey": "K/3y", "sessione": {"apikey": "K/3y", "n": [1, "K/3y"]}}]})",
         R"({"autenticazione": [{"apikey": "", "sessione": {"apikey": "", "n": [1, ""]}}]})"},
        {R"({"autenticazione": {"Referente_id": "11", "apikey": "K/3y"}})",
         R"({"autenticazione": {"Referente_id": "11", "apikey": ""}})"},
        {R"({"autenticazione": [[{"apikey": "K/3y"}]]})", R"({"autenticazione": [[{"apikey": ""}]]})"},
        // The key in the records, under its name or another, and a value under its name that is no text.
        {R"({"autenticazione": [{"apikey": "K/3y"}], "records": [{"autore": {"apikey": "K/3y"}},)"
         R"( {"chiave": "K\/3y", "righe": ["K/3y", "K/3y "]}, {"password": {"v": [7, "}"]}, "apikey": 7}]})",
         R"({"autenticazione": [{"apikey": ""}], "records": [{"autore": {"apikey": ""}},)"
         R"( {"chiave": "", "righe": ["", "K/3y "]}, {"password": "", "apikey": ""}]})"},
        // A name given twice is read once, as its last value; the text holds both.
        {R"({"autenticazione": [{"apikey": "K/3y"}], "note": "K/3y", "note": "x"})",
         R"({"autenticazione": [{"apikey": ""}], "note": "", "note": "x"})"},
        // The same words inside a text are no member.
        {R"({"records": [{"note": "\"apikey\": \"x\" \\"}], "autenticazione": [{"apikey": "K/3y"}]})",
         R"({"records": [{"note": "\"apikey\": \"x\" \\"}], "autenticazione": [{"apikey": ""}]})"},
        // Without a key, only the members named as a secret go.
        {R"({"records": [{"note": "K/3y", "password": "p"}], "lingue": []})",
         R"({"records": [{"note": "K/3y", "password": ""}], "lingue": []})"},
        {R"({"records": [], "lingue": []})", R"({"records": [], "lingue": []})"},
    };
    for (const auto& [received, kept] : cases) {
        SCOPED_TRACE(received.toStdString());
        const Answer answer = keptFor(received);
        EXPECT_EQ(answer.text, kept);
        EXPECT_EQ(answer.data, json(kept));
    }
}

TEST(SecretValues, TheKeyOfTheUserLoggedInGoesEvenWhereTheAnswerDoesNotNameIt)
{
    // A server that leaves the key out of the block, or names another there, may still repeat the user's.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {R"({"autenticazione": [{"Referente_id": "11"}], "records": [{"note": "K\/3y", "n": ["K/3y"]}]})",
         R"({"autenticazione": [{"Referente_id": "11"}], "records": [{"note": "", "n": [""]}]})"},
        {R"({"autenticazione": [{"apikey": "Old"}], "records": ["K/3y", "Old", "K/3"]})",
         R"({"autenticazione": [{"apikey": ""}], "records": ["", "", "K/3"]})"},
    };
    for (const auto& [received, kept] : cases) {
        SCOPED_TRACE(received.toStdString());
        const Answer answer = keptFor(received, "K/3y");
        EXPECT_EQ(answer.text, kept);
        EXPECT_EQ(answer.data, json(kept));
    }
}

TEST(SecretValues, AreEncodedAgainWhereTheTextEditedInPlaceWouldNotReadAsTheDataKept)
{
    // A lone surrogate has no UTF-8: in bytes the key reads as "K?", and so does a text that is not the key.
    const Answer answer =
        keptFor(R"({"autenticazione": [{"apikey": "K\ud800"}], "records": ["K?", "K\ud800"]})");
    EXPECT_EQ(answer.data, json(R"({"autenticazione": [{"apikey": ""}], "records": ["K?", ""]})"));
    EXPECT_EQ(answer.text, encode(answer.data));
}

} // namespace
} // namespace kob::test
