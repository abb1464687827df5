#include "platform/settings.h"

#include "platform/files.h"
#include "platform/startup_error.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStandardPaths>

#include <iostream>

namespace kob {
namespace {

/// An option of the command line. A setting is one too, and a "name=VALUE" line of the settings file as well.
struct Option {
    const char* name;
    const char* value;
    const char* meaning;
};

constexpr Option kSettings[] = {
    {"server", "URL", "the server's base URL (https)"},
    {"ca", "FILE", "one more certificate to trust"},
    {"data", "DIR", "where data is kept"},
    {"device", "NAME", "iphone, ipad, android or android-tablet"},
    {"probe", "HOST[:PORT]", "the host that tells whether there is a network"},
    {"support", "ADDRESS", "the e-mail address for forgotten passwords"},
    {"legal", "TEXT", "the legal line of the login panel"},
    {"largest-answer", "MB", "the largest answer to the login or a read that is taken; default 32"},
};
constexpr Option kConfig{"config", "FILE",
                         "a file of name=VALUE lines with any of the above; options override it"};
constexpr Option kPrint{"settings", "",
                        "prints the settings given by the file and the options, checked, and exits"};
constexpr Option kHelp{"help", "", "prints this and exits"};

using Values = QMap<QString, QString>;

QStringList settingNames()
{
    QStringList names;
    for (const Option& setting : kSettings)
        names << setting.name;
    return names;
}

void printOption(const Option& option)
{
    const QString form = QString("--%1 %2").arg(option.name, option.value).trimmed();
    std::cout << "  " << qPrintable(form.leftJustified(22)) << option.meaning << '\n';
}

[[noreturn]] void printUsageAndExit(const QString& program)
{
    std::cout << "Usage: " << qPrintable(QFileInfo(program).fileName()) << " [options]\n";
    for (const Option& setting : kSettings)
        printOption(setting);
    for (const Option* option : {&kConfig, &kPrint, &kHelp})
        printOption(*option);
    std::exit(EXIT_SUCCESS);
}

QString checkedPath(const QString& path, const QString& option)
{
    if (path.isEmpty())
        throw StartupError("--" + option + " needs a path");
    return path;
}

/// "name=VALUE" lines; blank lines and those that start with # or ; are skipped. A value is taken as it
/// stands, commas and backslashes included; only a pair of double quotes around it is dropped.
Values readFileValues(const QString& path)
{
    const std::optional<QByteArray> bytes = readFile(path);
    if (!bytes)
        throw StartupError("cannot read the settings file " + path);

    Values values;
    const QStringList lines = QString::fromUtf8(*bytes).remove(QChar(0xfeff)).split('\n');
    for (qsizetype number = 1; const QString& line : lines) {
        const QString place = QString("%1, line %2: ").arg(path).arg(number++);
        const QString text = line.trimmed();
        if (text.isEmpty() || text.startsWith('#') || text.startsWith(';'))
            continue;
        const qsizetype equals = text.indexOf('=');
        const QString name = equals < 0 ? text : text.left(equals).trimmed();
        // A typo must not leave the app on the built-in server.
        if (equals < 0 || !settingNames().contains(name))
            throw StartupError(place + "unknown setting \"" + name + "\"; the settings are " +
                               settingNames().join(", "));
        QString value = text.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        values[name] = value;
    }
    return values;
}

struct Given {
    Values values;
    bool print = false;
};

Given readValues(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption({kHelp.name, kHelp.meaning});
    parser.addOption({"h", kHelp.meaning});
    parser.addOption({kPrint.name, kPrint.meaning});
    parser.addOption({kConfig.name, kConfig.meaning, kConfig.value});
    for (const Option& setting : kSettings)
        parser.addOption({setting.name, setting.meaning, setting.value});
    if (!parser.parse(arguments))
        throw StartupError(parser.errorText());
    if (parser.isSet(kHelp.name) || parser.isSet("h"))
        printUsageAndExit(arguments.first());
    if (!parser.positionalArguments().isEmpty())
        throw StartupError("unexpected argument " + parser.positionalArguments().first());

    Given given{.print = parser.isSet(kPrint.name)};
    if (parser.isSet(kConfig.name))
        given.values = readFileValues(checkedPath(parser.value(kConfig.name), kConfig.name));
    for (const QString& name : settingNames())
        if (parser.isSet(name))
            given.values[name] = parser.value(name);
    return given;
}

QString checkedLink(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != "https" || url.host().isEmpty() || url.hasQuery() ||
        url.hasFragment())
        throw StartupError("the server's base URL must be an https URL, not \"" + text + '"');
    QString link = url.toString(QUrl::FullyEncoded);
    while (link.endsWith('/'))
        link.chop(1);
    return link;
}

Device checkedDevice(const QString& name)
{
    if (auto device = Device::named(name))
        return *device;
    throw StartupError("unknown device \"" + name + "\"; choose one of " + Device::names().join(", "));
}

QString checkedCertificate(const QString& path)
{
    // Qt's own parser would load the TLS backend, before there is an application object for it.
    if (!readFile(path).value_or("").contains("-----BEGIN CERTIFICATE-----"))
        throw StartupError("cannot read a certificate from " + path);
    return path;
}

qint64 checkedSize(const QString& megabytes)
{
    constexpr qint64 kMostMegabytes = 1 << 20;
    bool isNumber = false;
    const qint64 number = megabytes.toLongLong(&isNumber);
    if (!isNumber || number < 1 || number > kMostMegabytes)
        throw StartupError("--largest-answer takes a whole number of megabytes, not \"" + megabytes + '"');
    return number << 20;
}

} // namespace

QUrl Settings::probeAddress() const
{
    QUrl address(probeHost.isEmpty() ? link : "//" + probeHost);
    address.setPort(address.port(probeHost.isEmpty() ? 443 : 80));
    return address;
}

Settings readSettings(const QStringList& arguments)
{
    const auto [values, print] = readValues(arguments);
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);

    Settings settings;
    settings.link = checkedLink(values.value("server", settings.link));
    settings.dataFolder =
        QFileInfo(checkedPath(values.value("data", userData + "/orvane-kob"), "data")).absoluteFilePath();
    settings.probeHost = values.value("probe");
    settings.supportAddress = values.value("support", settings.supportAddress);
    settings.legalLine = values.value("legal", settings.legalLine);
    if (values.contains("device"))
        settings.device = checkedDevice(values["device"]);
    if (values.contains("largest-answer"))
        settings.largestAnswer = checkedSize(values["largest-answer"]);
    if (values.contains("ca"))
        settings.extraCertificate = checkedCertificate(checkedPath(values["ca"], "ca"));

    if (print) {
        for (const QString& name : settingNames())
            if (values.contains(name))
                std::cout << qPrintable(name + '=' + values[name]) << '\n';
        std::exit(EXIT_SUCCESS);
    }
    return settings;
}

} // namespace kob
