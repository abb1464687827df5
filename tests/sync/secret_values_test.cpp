#include "state/json.h"
#include "support/values.h"
#include "sync/secret_values.h"

namespace kob::test {
namespace {

/// A key as long as a real one; the cases write it "K/3y".
constexpr auto kKey = "K/3y-7f2c9a41b0e8";

QByteArray withKey(QByteArray text)
{
    return text.replace("K/3y", kKey).replace("K\\/3y", QByteArray(kKey).replace("/", "\\/"));
}

/// The answer kept for a text, which the server sent with the key "K/3y", to the user of `userKey`.
Answer keptFor(const QByteArray& text, const QString& userKey = {})
{
    const std::optional<Answer> answer = Answer::from(withKey(text));
    EXPECT_TRUE(answer) << text.constData();
    return answerWithoutSecrets(answer.value_or(Answer{}), QString::fromUtf8(withKey(userKey.toUtf8())));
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
         R"( {"chiave": "", "righe": ["", " "]}, {"password": "", "apikey": ""}]})"},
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
        EXPECT_EQ(answer.text, withKey(kept));
        EXPECT_EQ(answer.data, json(withKey(kept)));
    }
}

TEST(SecretValues, TheKeyOfTheUserLoggedInGoesEvenWhereTheAnswerDoesNotNameIt)
{
    // A server that leaves the key out of the block, or names another there, may still repeat the user's.
    const std::pair<QByteArray, QByteArray> cases[] = {
        {R"({"autenticazione": [{"Referente_id": "11"}], "records": [{"note": "K\/3y", "n": ["K/3y"]}]})",
         R"({"autenticazione": [{"Referente_id": "11"}], "records": [{"note": "", "n": [""]}]})"},
        {R"({"autenticazione": [{"apikey": "Old-2b0c5d1e9f37a"}], "records": ["K/3y", "Old-2b0c5d1e9f37a", "K/3"]})",
         R"({"autenticazione": [{"apikey": ""}], "records": ["", "", "K/3"]})"},
    };
    for (const auto& [received, kept] : cases) {
        SCOPED_TRACE(received.toStdString());
        const Answer answer = keptFor(received, "K/3y");
        EXPECT_EQ(answer.text, withKey(kept));
        EXPECT_EQ(answer.data, json(withKey(kept)));
    }
}

TEST(SecretValues, TheKeyIsCutOutOfEveryTextThatHoldsItInAnyFormAndTheRestOfTheTextStays)
{
    // As links, forms and echoed requests write it: a server that echoes its request or hands out links that
    // carry the key is ordinary, since every read sends it in the query.
    const std::pair<QByteArray, QByteArray> texts[] = {
        {R"("/files/plan.pdf?apikey=K/3y-7f2c9a41b0e8")", R"("/files/plan.pdf?apikey=")"},
        {R"("\/files\/plan.pdf?apikey=K\/3y-7f2c9a41b0e8&v=2")", R"("\/files\/plan.pdf?apikey=&v=2")"},
        {R"("https://kob.example/plan.pdf?k=K%2F3y-7f2c9a41b0e8")", R"("https://kob.example/plan.pdf?k=")"},
        {R"("?k=%4b%2f3y%2D7f2c9a41b0e8#top")", R"("?k=#top")"},
        {R"("?next=%2Fplan%3Fk%3DK%252F3y-7f2c9a41b0e8")", R"("?next=%2Fplan%3Fk%3D")"},
        {R"("REQUEST_URI=/API/v1.4/cantieri/?apikey=K%2F3y-7f2c9a41b0e8&appuid=u")",
         R"("REQUEST_URI=/API/v1.4/cantieri/?apikey=&appuid=u")"},
        {R"("Bearer K/3y-7f2c9a41b0e8")", R"("Bearer ")"},
        {R"("\u004B/3y-7f2c9a41b0e8, K/3y-7f2c9a41b0e8K/3y-7f2c9a41b0e8")", R"(", ")"},
        {R"("K/3y-7f2c9a41b0e")", R"("K/3y-7f2c9a41b0e")"},
    };
    for (const auto& [received, kept] : texts) {
        SCOPED_TRACE(received.toStdString());
        const Answer answer =
            answerWithoutSecrets(*Answer::from(R"({"records": [{"link": )" + received + "}]}"), kKey);
        EXPECT_EQ(answer.text, R"({"records": [{"link": )" + kept + "}]}");
        EXPECT_EQ(answer.data, json(R"({"records": [{"link": )" + kept + "}]}"));
    }

    // A blank of the key, as a form writes it, and a member named with the key.
    const Answer blank = answerWithoutSecrets(
        *Answer::from(R"({"a": "q=a+b%2Bc%20d-0123456789", "a b+c d-0123456789": 1})"), "a b+c d-0123456789");
    EXPECT_EQ(blank.text, R"({"a": "q=", "": 1})");
    EXPECT_EQ(blank.data, json(blank.text));

    // Beyond what a pattern of its forms may hold, a key goes as it stands.
    const QString huge(4096, 'k');
    const Answer cut =
        answerWithoutSecrets(*Answer::from(R"({"a": "?k=)" + huge.toUtf8() + R"(&v=2"})"), huge);
    EXPECT_EQ(cut.text, R"({"a": "?k=&v=2"})");
}

TEST(SecretValues, AKeyTooShortToBeToldFromTheUsersDataIsEmptiedUnderItsOwnNameOnly)
{
    for (const QString key : {"9", "41", "Site", "K/3y-7f2c9a41b0"}) {
        const QByteArray received = R"({"autenticazione": [{"apikey": ")" + key.toUtf8() +
                                    R"(", "Cantieri": [")" + key.toUtf8() +
                                    R"("]}], "cantieri": [{"Cantiere_id": ")" + key.toUtf8() +
                                    R"(", "Cantiere_nome": "Site )" + key.toUtf8() + R"("}]})";
        QByteArray kept = received;
        kept.replace(R"("apikey": ")" + key.toUtf8() + '"', R"("apikey": "")");
        const Answer answer = answerWithoutSecrets(*Answer::from(received), key);
        EXPECT_EQ(answer.text, kept) << key.toStdString();
    }
}

TEST(SecretValues, AreEncodedAgainWhereTheTextEditedInPlaceWouldNotReadAsTheDataKept)
{
    // A lone surrogate has no UTF-8: in bytes the key reads as "K?", and so does a text that is not the key.
    const Answer answer = keptFor(
        R"({"autenticazione": [{"apikey": "K\ud800-7f2c9a41b0e8a"}], "records": ["K?-7f2c9a41b0e8a", "K\ud800-7f2c9a41b0e8a"]})");
    EXPECT_EQ(answer.data,
              json(R"({"autenticazione": [{"apikey": ""}], "records": ["K?-7f2c9a41b0e8a", ""]})"));
    EXPECT_EQ(answer.text, encode(answer.data));
}

} // namespace
} // namespace kob::test
