#include "state/json.h"
#include "support/values.h"
#include "sync/secret_values.h"

namespace kob::test {
namespace {

/// The answer kept for a text, which the server sent with the key "K/3y".
Answer keptFor(const QByteArray& text)
{
    const std::optional<Answer> answer = Answer::from(text);
    EXPECT_TRUE(answer) << text.constData();
    return withoutSecrets(answer.value_or(Answer{}));
}

TEST(SecretValues, AreEmptiedInTheTextAsInTheDataAndEveryOtherByteStays)
{
    const std::pair<QByteArray, QByteArray> cases[] = {
        {R"({"autenticazione": [{"Referente_id": "11", "apikey": "K/3y"}], "records": []})",
         R"({"autenticazione": [{"Referente_id": "11", "apikey": ""}], "records": []})"},
        // As a server escapes it, with blanks around the colon, and a password beside it.
        {R"({"autenticazione":[{"apikey" :	"K\/3y","password":"Scaffold#24"}]})",
         R"({"autenticazione":[{"apikey" :	"","password":""}]})"},
        // The same words inside a text are no member.
        {R"({"records": [{"note": "\"apikey\": \"K/3y\" \\"}], "autenticazione": [{"apikey": "K/3y"}]})",
         R"({"records": [{"note": "\"apikey\": \"K/3y\" \\"}], "autenticazione": [{"apikey": ""}]})"},
        {R"({"records": [], "lingue": []})", R"({"records": [], "lingue": []})"},
    };
    for (const auto& [received, kept] : cases) {
        const Answer answer = keptFor(received);
        EXPECT_EQ(answer.text, kept);
        EXPECT_EQ(answer.data, json(kept));
    }
}

TEST(SecretValues, TakeTheLongWayWhereTheTextCannotBeTrusted)
{
    for (const QByteArray& received :
         {QByteArray(R"({"autenticazione": [{"\u0061pikey": "K/3y"}]})"),
          QByteArray(R"({"autenticazione": [{"apikey": 7}]})"),
          QByteArray(R"({"autenticazione": [{"apikey": "K/3y"}], "records": [{"apikey": "K/3y"}]})")}) {
        const Answer answer = keptFor(received);
        EXPECT_EQ(json(answer.text), answer.data);
        EXPECT_EQ(answer.data["autenticazione"][0]["apikey"], "");
    }
}

} // namespace
} // namespace kob::test
