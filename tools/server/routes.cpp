/*
 * Answers one request from the store. A POST is looked up by its exact path in a table of API
 * routes, and any other method is served as a file. The list routes and the uploads first find the
 * user by `apikey`, the login goes by name and password, and the two book routes check no user.
 * List answers are built as JSON and then edited as text, to fill in the reader's key and to
 * append an echo of the request. Nothing here locks the store, so callers have to take turns.
 */
#include "server/routes.h"

#include "server/accounts.h"
#include "server/uploads.h"

#include <QDir>
#include <QJsonDocument>
#include <QUrl>

#include <array>

namespace kob::server {

namespace {

const QString kApiRoot = "/API/v1.4";
const QString kNewsPage = "/news/index.html";

Response logIn(Store& store, const Request& request)
{
    const auto user = findUser(store, "username", request.query["username"]);
    if (!user || user->value("password") != request.query["password"])
        return Response::code(codes::kWrongLogin);
    return Response::json(loginAnswerFor(*user));
}

/// A text as JSON writes it between its quotes.
QByteArray inJson(const QString& text)
{
    // Wrapped in an array, the text a"b gives ["a\"b"]. Two characters go at each end, which
    // leaves a\"b.
    const QByteArray list = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return list.mid(2, list.size() - 4);
}

QByteArray withLowerHex(QByteArray encoded)
{
    // Only the two digits after each `%` are lowered, not the key's own letters: `A%2FB` becomes
    // `A%2fB`. The length stays the same, so `at` remains valid.
    for (qsizetype at = encoded.indexOf('%'); at >= 0 && at + 2 < encoded.size();
         at = encoded.indexOf('%', at + 1))
        encoded.replace(at + 1, 2, encoded.mid(at + 1, 2).toLower());
    return encoded;
}

/// A list's text with the reader's key where the list asks for it, as an operator's server writes it into the
/// links that it hands out: `{apikey}` as it is, and `{apikey:FORM}` percent-encoded (`url`, `url-lower`,
/// `twice`) or with JSON's escaped slashes (`json`).
QByteArray withKeys(QByteArray text, const QString& key)
{
    // The key `a/b` gives `a%2Fb` for `url`, `a%2fb` for `url-lower`, `a%252Fb` for `twice` and
    // `a\/b` for `json`.
    const QByteArray encoded = QUrl::toPercentEncoding(key);
    const std::pair<QByteArrayView, QByteArray> forms[] = {
        {"{apikey}", inJson(key)},
        {"{apikey:url}", encoded},
        {"{apikey:url-lower}", withLowerHex(encoded)},
        {"{apikey:twice}", QUrl::toPercentEncoding(QString::fromLatin1(encoded))},
        {"{apikey:json}", inJson(key).replace("/", "\\/")},
    };
    // The text is finished JSON, so the plain key has to be escaped before it goes in. Each
    // placeholder includes its closing brace, so `{apikey}` does not match the start of
    // `{apikey:url}`.
    for (const auto& [placeholder, form] : forms)
        text.replace(placeholder, form);
    return text;
}

/// The request as some servers give it back beside their answer: the query, with the name of the key written
/// with an escape, the key once more on its own, the request line as a script sees it, in JSON's escapes, and
/// the header that would have carried the key.
QByteArray echoOf(const Request& request)
{
    QJsonObject query;
    for (auto parameter = request.query.cbegin(); parameter != request.query.cend(); ++parameter)
        query.insert(parameter.key(), parameter.value());
    const QString key = request.query.value("apikey");
    const QString uri = "REQUEST_URI=" + request.target;
    const QJsonObject echo{
        {"parametri", QJsonArray{query}}, {"chiave", key}, {"uri", uri}, {"autorizzazione", "Bearer " + key}};
    return QJsonDocument(echo)
        .toJson(QJsonDocument::Compact)
        .replace(R"("apikey":)", R"("\u0061pikey":)")
        .replace(inJson(uri), inJson(uri).replace("/", "\\/"));
}

template <List list>
Response readList(Store& store, const Request& request)
{
    const auto user = findUser(store, "apikey", request.query["apikey"]);
    if (!user)
        return Response::code(codes::kUnknownKey);
    QJsonObject answer = store.list(list);
    // The store hands out a copy, so the reader's profile never gets into the stored list.
    answer["autenticazione"] = profileBlock(*user);
    Response response = Response::json(answer);
    // The placeholders are filled before the echo is added, so one that the client sent comes back
    // as it was.
    response.body = withKeys(response.body, user->value("apikey").toString());
    // Drops the closing brace to append a member: `{"a":1}` becomes `{"a":1,"richiesta":{...}}`.
    // This needs a body that ends in the brace, and the comma needs a member before it, which
    // `autenticazione` ensures.
    response.body.chop(1);
    response.body += R"(,"richiesta":)" + echoOf(request) + '}';
    return response;
}

Response readBookList(Store& store, const Request&)
{
    QJsonObject answer = store.list(List::Books);
    QJsonArray books = answer.value("libri").toArray();
    for (QJsonValueRef entry : books) {
        // toObject() gives a copy, so the shortened book has to be assigned back, as does the
        // array below.
        QJsonObject book = entry.toObject();
        book.remove("Capitoli");
        entry = book;
    }
    answer["libri"] = books;
    return Response::json(answer);
}

Response readBook(Store& store, const Request& request)
{
    for (const QJsonValue book : store.list(List::Books).value("libri").toArray()) {
        // Compared as text, so an id stored as 7 or as "7" matches `libroid=7`.
        if (book["Libro_id"].toVariant().toString() == request.query["libroid"])
            return Response::json({{"libri", QJsonArray{book}}});
    }
    // Not "404", which would log the user out.
    return Response::code(codes::kMalformed);
}

// The handler is a template argument, so that each instance is a plain function that fits
// Route::answer.
template <bool (*take)(Store&, const Upload&)>
Response receive(Store& store, const Request& request)
{
    const Part* part = request.part("dati");
    // Without the part, empty bytes are parsed, which give no object and so end as malformed.
    const QJsonDocument payload = QJsonDocument::fromJson(part ? part->bytes : QByteArray());
    if (!payload.isObject())
        return Response::code(codes::kMalformed);

    const Upload upload{request, payload["autenticazione"][0].toObject(), payload["records"][0].toObject()};
    // The key is checked before `take` runs, so an unknown sender changes nothing.
    if (!findUser(store, "apikey", upload.sender["apikey"].toString()))
        return Response::code(codes::kUnknownKey);
    return Response::code(take(store, upload) ? codes::kAccepted : codes::kMalformed);
}

struct Route {
    const char* path;
    Response (*answer)(Store&, const Request&);
};

constexpr std::array kApi{
    Route{"/login/", logIn},
    Route{"/cantieri/", readList<List::Sites>},
    Route{"/fileshare/read.php", readList<List::Files>},
    Route{"/inspection/read.php", readList<List::Inspections>},
    Route{"/inspection/read-voci.php", readList<List::Catalogue>},
    Route{"/meeting/read.php", readList<List::Meetings>},
    Route{"/libri/read.php", readBookList},
    Route{"/libri/read-full.php", readBook},
    Route{"/inspection/create.php", receive<createInspection>},
    Route{"/inspection/update.php", receive<updateInspection>},
    Route{"/meeting/create.php", receive<createMeeting>},
};

QByteArray contentTypeOf(const QString& path)
{
    static const QMap<QString, QByteArray> kTypes{
        {"html", "text/html; charset=utf-8"},
        {"css", "text/css"},
        {"csv", "text/csv"},
        {"jpg", "image/jpeg"},
        {"png", "image/png"},
        {"mp4", "video/mp4"},
        {"pdf", "application/pdf"},
        {"ttf", "font/ttf"},
    };
    return kTypes.value(QFileInfo(path).suffix(), "application/octet-stream");
}

Response errorPage(int status, const QByteArray& message)
{
    return {.status = status, .contentType = "text/html", .body = "<h1>" + message + "</h1>"};
}

Response serveFile(Store& store, const Request& request)
{
    // The path is settled before the check, so that `/news/` and `/news/./index.html` both count
    // as the news page.
    const QString path =
        QDir::cleanPath(request.path.endsWith('/') ? request.path + "index.html" : request.path);
    // A link that carries a key is served to its user alone.
    if ((path == kNewsPage || request.query.contains("apikey")) &&
        !findUser(store, "apikey", request.query["apikey"]))
        return errorPage(kHttpUnauthorized, "Please log in again");
    if (const auto bytes = store.file(path))
        return {.contentType = contentTypeOf(path), .body = *bytes};
    return errorPage(kHttpNotFound, "Not found");
}

} // namespace

Response respond(Store& store, const Request& request)
{
    if (request.method != "POST")
        return serveFile(store, request);
    for (const Route& route : kApi) {
        // The whole path has to match, so `/login` without its final slash is not found.
        if (request.path == kApiRoot + route.path)
            return route.answer(store, request);
    }
    return errorPage(kHttpNotFound, "Not found");
}

} // namespace kob::server
