#pragma once

#include <QLatin1String>
#include <QStringView>
#include <QUrl>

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

/// Whether a parameter of a query, "name=value" or a bare name, is named `name`. The parameter's name is
/// decoded first and matched in any case, as a web server would take it.
[[nodiscard]] inline bool isParameterNamed(QStringView parameter, QLatin1String name)
{
    const QString decoded =
        QUrl::fromPercentEncoding(parameter.left(parameter.indexOf('=')).toUtf8()).replace('+', ' ');
    return decoded.compare(name, Qt::CaseInsensitive) == 0;
}

/// Whether a parameter of a query is named as one of `kSecretNames`.
[[nodiscard]] inline bool isSecretParameter(QStringView parameter)
{
    return std::ranges::any_of(kSecretNames,
                               [&](QLatin1String secret) { return isParameterNamed(parameter, secret); });
}

/// Whether the query of a link, what follows its first "?", holds a parameter named as a secret.
[[nodiscard]] inline bool querySharesASecret(QStringView link)
{
    const qsizetype question = link.indexOf('?');
    if (question < 0)
        return false;
    const QList<QStringView> parameters = link.sliced(question + 1).split('&');
    return std::ranges::any_of(parameters,
                               [](QStringView parameter) { return isSecretParameter(parameter); });
}

} // namespace kob
