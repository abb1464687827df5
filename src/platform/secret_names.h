#pragma once

#include <QLatin1String>
#include <QStringView>

#include <algorithm>
#include <array>

namespace kob {

/// The name of the user's key.
inline constexpr QLatin1String kKeyName("apikey");

/// The names under which a secret travels. What stands under them goes neither into the log nor onto the
/// disk unprotected.
inline constexpr std::array kSecretNames{kKeyName, QLatin1String("password")};

/// Whether a name is one of `kSecretNames`, spelt exactly.
[[nodiscard]] inline bool isSecretName(QStringView name)
{
    return std::ranges::any_of(kSecretNames, [&](QLatin1String secret) { return name == secret; });
}

} // namespace kob
