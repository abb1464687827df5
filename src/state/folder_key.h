#pragma once

#include "platform/keychain.h"

namespace kob {

using OnKey = std::function<void(const QByteArray& key)>;

/// Finds or makes the key for the protected files of a data folder, as DocumentsFolder takes it: from the
/// folder's own entry in the keychain, or empty for the key file. `onKey` runs once, perhaps at once.
///
/// A folder that has a key file keeps it. If the keychain withholds the key of a folder in use, that key
/// stays where it is for the next start, and this run gets one that is kept nowhere.
void findFolderKey(Keychain& keychain, const QString& dataFolder, OnKey onKey);

} // namespace kob
