#include "platform/log.h"

#include "platform/secret_names.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <cstdio>

namespace kob {

Q_LOGGING_CATEGORY(appLog, "kob", QtInfoMsg)

namespace {

/// What Qt says at start-up on a bare machine. It copes with both, and they would bury the app's own line.
bool isChatter(const QString& message)
{
    return message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set") ||
           message.startsWith("This plugin does not support createPlatformOpenGLContext");
}

/// A pattern that matches any of `kSecretNames`.
QString anyOfSecretNames()
{
    QStringList names;
    for (const QLatin1String name : kSecretNames)
        names << QRegularExpression::escape(name);
    return names.join('|');
}

bool isSecret(const QString& key, const QJsonValue& value)
{
    return isSecretName(key) || lineWithoutSecrets(value.toString()) != value.toString();
}

bool isContainer(const QJsonValue& value)
{
    return value.isObject() || value.isArray();
}

QString heading(const QJsonValue& container)
{
    return container.isArray() ? "list {\n" : "map {\n";
}

QString dumpEntries(const QJsonValue& container, qsizetype indent);

QString dumpEntry(const QString& key, const QJsonValue& value, qsizetype indent)
{
    if (isSecret(key, value))
        return {};
    const QString start = QString(indent, ' ') + '[' + key + "] => ";
    if (isContainer(value))
        return start + heading(value) + dumpEntries(value, indent + key.size() + 8) +
               QString(indent + key.size() + 6, ' ') + "}\n";
    const QString text = value.toVariant().toString();
    return start + (value.isString() ? '"' + text + '"' : text) + '\n';
}

QString dumpEntries(const QJsonValue& container, qsizetype indent)
{
    QString lines;
    const QJsonObject map = container.toObject();
    for (auto entry = map.begin(); entry != map.end(); ++entry)
        lines += dumpEntry(entry.key(), entry.value(), indent);
    const QJsonArray list = container.toArray();
    for (qsizetype i = 0; i < list.size(); ++i)
        lines += dumpEntry(QString::number(i + 1), list[i], indent);
    return lines;
}

} // namespace

void installLog()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        if (isChatter(message))
            return;
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(lineWithoutSecrets(qFormatLogMessage(type, context, message))));
    });
}

QString lineWithoutSecrets(QString line)
{
    // In a query the value ends at the next parameter; in JSON only at its closing quotation mark.
    // Never destroyed, because libraries still log while the process exits.
    static const auto& secret = *new QRegularExpression(
        "(?:" + anyOfSecretNames() + ")" + R"re((?:(?:=|%3D)\K[^&\s"]+|"\s*:\s*"\K(?:[^"\\]|\\.)+))re",
        QRegularExpression::CaseInsensitiveOption);
    return line.replace(secret, "***");
}

QString dump(const QJsonValue& value)
{
    if (isContainer(value))
        return heading(value) + dumpEntries(value, 2) + "}\n\n";
    return "  " + lineWithoutSecrets(value.toVariant().toString()) + "\n\n";
}

void print_r(const QJsonValue& value)
{
    qCDebug(appLog).noquote() << dump(value);
}

} // namespace kob
