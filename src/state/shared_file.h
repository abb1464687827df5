#pragma once

#include "state/file_name.h"
#include "state/json.h"
#include "state/server_stores.h"

namespace kob {

/// A document of the operator's file share.
class SharedFile {
public:
    SharedFile() = default;
    explicit SharedFile(QJsonObject record) : record_(std::move(record)) {}

    [[nodiscard]] QString id() const { return text("Fileshare_id"); }
    [[nodiscard]] QString title() const { return text("Fileshare_titolo"); }
    [[nodiscard]] QString description() const { return text("Fileshare_descrizione"); }
    [[nodiscard]] QString extension() const { return text("Fileshare_estensione"); }
    [[nodiscard]] QString language() const { return text("Fileshare_lingua"); }
    [[nodiscard]] QString serverPath() const { return text("Fileshare_percorso"); }
    [[nodiscard]] QString uploadDate() const { return text("Fileshare_data_caricamento"); }
    [[nodiscard]] QString changeDate() const { return text("Fileshare_data_modifica"); }
    [[nodiscard]] double sizeInBytes() const { return numberOf(record_["Fileshare_dimensione"]).value_or(0); }

    [[nodiscard]] QString thumbnailPath() const { return text("Fileshare_thumb_percorso"); }
    [[nodiscard]] FileName thumbnailName() const { return FileName::outside(text("Fileshare_thumb")); }

    [[nodiscard]] bool isSharedExperience() const { return text("Fileshare_tipo") == "G"; }
    [[nodiscard]] bool isManagerTool() const { return text("Fileshare_tipo") == "F"; }

    [[nodiscard]] bool hasCategory() const
    {
        const QJsonValue category = record_["Fileshare_c_id"];
        return !category.isUndefined() && !category.isNull();
    }

    [[nodiscard]] FileCategory category() const
    {
        return {categoryId(), text("Fileshare_c_nome"), text("Fileshare_c_descrizione")};
    }
    [[nodiscard]] QString categoryId() const { return text("Fileshare_c_id"); }

    // A file whose level is not a number is neither within a user's level nor above it.
    [[nodiscard]] bool isWithin(double userLevel) const { return level() && level() <= userLevel; }
    [[nodiscard]] bool isAbove(double userLevel) const { return level() > userLevel; }

    /// The document's name on the device. It is downloaded when this file exists.
    [[nodiscard]] FileName localName() const
    {
        return FileName::outside(id() + '_' + text("Fileshare_nome") + '.' + extension());
    }

    bool operator==(const SharedFile&) const = default;

private:
    [[nodiscard]] QString text(const char* key) const { return textOf(record_[QLatin1String(key)]); }
    /// The lowest user level that may see the file.
    [[nodiscard]] std::optional<double> level() const { return numberOf(record_["Fileshare_livello"]); }

    QJsonObject record_;
};

/// Every file of the share, in the server's order.
[[nodiscard]] inline std::vector<SharedFile> sharedFiles(const ServerStores& stores)
{
    return viewsOf<SharedFile>(stores.dati_fileshare["records"]);
}

} // namespace kob
