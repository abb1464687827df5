/*
 * Checks which key a data folder gets across starts of the app, with a keychain held in memory.
 * Each start looks up the key, opens the folder with it and closes it again, so the next start
 * finds what the last one left in the folder and the keychain. Between starts the tests make reads
 * and writes fail or empty the keychain.
 */
#include "state/documents_folder.h"
#include "state/folder_key.h"
#include "support/values.h"

#include <QTemporaryDir>

namespace kob::test {
namespace {

using enum Keychain::Outcome;

/// A keychain in memory, which can be locked or absent.
class FakeKeychain final : public Keychain {
public:
    void read(const QString& entry, OnRead onRead) override
    {
        // A fault set for reads wins over an entry that exists, so a locked keychain can answer
        // NotFound while the secret is still stored.
        const Outcome outcome = readFault.value_or(entries.contains(entry) ? Done : NotFound);
        onRead(outcome, outcome == Done ? entries[entry] : QByteArray());
    }

    void write(const QString& entry, const QByteArray& secret, OnWritten onWritten) override
    {
        if (!writeFault) {
            readFault.reset(); // The user has unlocked it.
            entries[entry] = secret;
        }
        onWritten(writeFault.value_or(Done));
    }

    std::map<QString, QByteArray> entries;
    std::optional<Outcome> readFault;
    std::optional<Outcome> writeFault;
};

class FolderKey : public testing::Test {
protected:
    /// Opens a data folder as a start of the app does, and gives the key that was found for it.
    QByteArray start(const QString& name = "app")
    {
        std::optional<QByteArray> found;
        findFolderKey(keychain, folder.filePath(name), [&](const QByteArray& key) { found = key; });
        // The answer has to have come by now, which works because the fake calls back within read
        // and write; otherwise value() throws.
        const DocumentsFolder opened(folder.filePath(name), found.value());
        return *found;
    }

    QTemporaryDir folder;
    FakeKeychain keychain;
};

TEST_F(FolderKey, EachFolderKeepsItsOwnInTheKeychainAndGetsANewOneIfThatIsLost)
{
    const QByteArray key = start();
    EXPECT_TRUE(SecretBox::isKey(key));
    EXPECT_NE(start("other"), key);
    EXPECT_EQ(start(), key);

    keychain.entries.clear();
    const QByteArray replacement = start();
    EXPECT_NE(replacement, key);
    EXPECT_EQ(start(), replacement);
    EXPECT_FALSE(QFile::exists(DocumentsFolder::keyFile(folder.filePath("app"))));
}

TEST_F(FolderKey, AFolderThatBeganWithoutAKeychainKeepsItsKeyFile)
{
    for (const Keychain::Outcome fault : {Unavailable, Refused, NotFound}) {
        // The outcome's number names the folder, so each fault begins with a folder of its own.
        const QString name = QString::number(static_cast<int>(fault));
        keychain.readFault = keychain.writeFault = fault;
        EXPECT_EQ(start(name), "");
        keychain.readFault = keychain.writeFault = std::nullopt;
        EXPECT_EQ(start(name), "");
    }
    EXPECT_TRUE(keychain.entries.empty());
}

TEST_F(FolderKey, OutlastsALockedKeychain)
{
    const QByteArray key = start();

    for (const Keychain::Outcome whileLocked : {Refused, NotFound}) {
        keychain.readFault = whileLocked;
        keychain.writeFault = Refused;
        EXPECT_NE(start(), key);
    }

    // readFault is still NotFound from the last round, so the first read fails again. Only a write
    // that succeeds clears it, and the key can then be read.
    keychain.writeFault.reset();
    EXPECT_EQ(start(), key) << "unlocked at the second time of asking";
}

} // namespace
} // namespace kob::test
