#pragma once

#include "documents/languages.h"

namespace kob {

/// The one bar button of a page of documents: it shows the chosen language and leads to the choice of
/// another. It is a member of its page.
class LanguageButton {
public:
    /// `store` is the one of the context's stores whose languages are offered. If it lists none now, the
    /// page never gets the button.
    LanguageButton(Page& page, const QJsonObject& store, LanguageScope scope);

    /// To be called from `readData`: another page may have changed the language, or a read its name.
    void relabel();

private:
    [[nodiscard]] QJsonValue lingue() const { return store_["lingue"]; }
    [[nodiscard]] QString& filter() const;
    void offerLanguages();
    void ciao_lingua(const QString& code);

    Page& page_;
    const QJsonObject& store_;
    LanguageScope scope_;
};

} // namespace kob
