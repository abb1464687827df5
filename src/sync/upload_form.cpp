#include "sync/upload_form.h"

#include "state/json.h"

#include <QBuffer>

namespace kob {
namespace {

// The server matches these exact content types, although the registered ones are application/json and
// image/jpeg.
constexpr auto kPayloadType = "file/json";
constexpr auto kPhotoType = "image/jpg";

QByteArray payloadOf(const Context& context, const QJsonObject& record)
{
    const Identity& identity = context.database.identity();
    const QJsonObject sender{{"apikey", context.dati_login.apikey()},
                             {"App_unique_id", identity.app_uid},
                             {"App_version", app_version},
                             {"Device_version", identity.plat_version},
                             {"Device_imei", identity.device_id}};
    return encode(QJsonObject{{"autenticazione", QJsonArray{sender}}, {"records", QJsonArray{record}}});
}

std::unique_ptr<QIODevice> readerOf(const QByteArray& bytes)
{
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

} // namespace

std::optional<UploadForm> UploadForm::prepare(const Context& context, const UploadRoute& route,
                                              const QString& id, const QJsonObject& record)
{
    const FileName payloadFile = FileName::own(route.payloadPrefix + id + ".json");
    const QByteArray payload = payloadOf(context, record);
    if (!context.documents.writeProtected(payloadFile, payload))
        return std::nullopt;

    UploadForm form{.files = {payloadFile}};
    for (const Attachment& photo : route.photos(record)) {
        const FileName name = FileName::outside(photo.fileName);
        if (!context.documents.contains(name))
            continue;
        auto file = std::make_unique<QFile>(context.documents.path(name));
        if (!file->open(QIODevice::ReadOnly))
            return std::nullopt;
        form.parts.push_back({photo.partName, photo.fileName, kPhotoType, std::move(file)});
        form.files.push_back(name);
    }

    const auto place = route.order == PartOrder::PayloadFirst ? form.parts.begin() : form.parts.end();
    form.parts.insert(place, {"dati", payloadFile.text(), kPayloadType, readerOf(payload)});
    return form;
}

} // namespace kob
