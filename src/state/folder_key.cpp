#include "state/folder_key.h"

#include "platform/log.h"
#include "state/documents_folder.h"

#include <QDir>

namespace kob {
namespace {

using enum Keychain::Outcome;

constexpr auto kUnlockEntry = "unlock check";

/// One search for a key. Each step hands a copy of it to the next.
struct KeySearch {
    /// Whether "not found" can be believed, or may come from a keychain that is locked.
    enum class Absence { Believed, Doubted };

    Keychain& keychain;
    QString entry;
    bool folderInUse;
    OnKey onKey;

    void read(Absence absence) const
    {
        keychain.read(entry, [*this, absence](Keychain::Outcome outcome, const QByteArray& key) {
            if (outcome == Unavailable)
                useKeyFile();
            else if (outcome == Refused)
                doWithoutKeychain();
            else if (SecretBox::isKey(key))
                onKey(key);
            else if (absence == Absence::Doubted)
                unlockAndReadAgain();
            else
                storeNewKey();
        });
    }

    /// Only a keychain that is unlocked takes a write.
    void unlockAndReadAgain() const
    {
        keychain.write(kUnlockEntry, "unlocked", [*this](Keychain::Outcome outcome) {
            if (outcome == Done)
                read(Absence::Believed);
            else
                doWithoutKeychain();
        });
    }

    void storeNewKey() const
    {
        const QByteArray key = SecretBox::newKey();
        keychain.write(entry, key, [*this, key](Keychain::Outcome outcome) {
            if (outcome == Done)
                onKey(key);
            else
                useKeyFile();
        });
    }

    void doWithoutKeychain() const
    {
        if (!folderInUse)
            return useKeyFile();
        // A key file would take the place of the withheld key for good.
        qCWarning(appLog) << "The keychain is locked: a login will last for this run only";
        onKey(SecretBox::newKey());
    }

    void useKeyFile() const { onKey({}); }
};

} // namespace

void findFolderKey(Keychain& keychain, const QString& dataFolder, OnKey onKey)
{
    const KeySearch search{keychain, QDir::cleanPath(dataFolder), DocumentsFolder::existsIn(dataFolder),
                           std::move(onKey)};
    if (QFileInfo::exists(DocumentsFolder::keyFile(dataFolder)))
        search.useKeyFile();
    else
        search.read(search.folderInUse ? KeySearch::Absence::Doubted : KeySearch::Absence::Believed);
}

} // namespace kob
