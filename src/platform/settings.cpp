#include "platform/settings.h"

#include "platform/files.h"
#include "platform/startup_error.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <iostream>

namespace kob {
namespace {

/// A setting: "--name VALUE" on the command line, "name=VALUE" in the settings file.
struct Option {
    const char* name;
    const char* value;
    const char* meaning;
};

constexpr Option kOptions[] = {
    {"server", "URL", "the server's base URL (https)"},
    {"ca", "FILE", "one more certificate to trust"},
    {"data", "DIR", "where data is kept"},
    {"device", "NAME", "iphone, ipad, android or android-tablet"},
    {"probe", "HOST[:PORT]", "the host that tells whether there is a network"},
    {"support", "ADDRESS", "the e-mail address for forgotten passwords"},
    {"legal", "TEXT", "the legal line of the login panel"},
    {"largest-answer", "MB", "the largest answer to the login or a read that is taken; default 32"},
    {"config", "FILE", "an INI file with any of the above; options override it"},
};

using Values = QMap<QString, QString>;

[[noreturn]] void printUsageAndExit(const QString& program)
{
    std::cout << "Usage: " << qPrintable(QFileInfo(program).fileName()) << " [options]\n";
    for (const Option& option : kOptions) {
        const QString form = QString("--%1 %2").arg(option.name, option.value);
        std::cout << "  " << qPrintable(form.leftJustified(22)) << option.meaning << '\n';
    }
    std::exit(EXIT_SUCCESS);
}

QString checkedPath(const QString& path, const QString& option)
{
    if (path.isEmpty())
        throw StartupError("--" + option + " needs a path");
    return path;
}

Values readFileValues(const QString& path)
{
    const QSettings file(path, QSettings::IniFormat);
    Values values;
    // An INI value with a comma in it comes back as a list.
    for (const QString& key : file.allKeys())
        values[key] = file.value(key).toStringList().join(", ");
    if (!readFile(path) || file.status() != QSettings::NoError)
        throw StartupError("cannot read the settings file " + path);
    return values;
}

Values readValues(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));
    for (const Option& option : kOptions)
        parser.addOption({option.name, option.meaning, option.value});
    if (!parser.parse(arguments))
        throw StartupError(parser.errorText());
    if (parser.isSet("help"))
        printUsageAndExit(arguments.first());
    if (!parser.positionalArguments().isEmpty())
        throw StartupError("unexpected argument " + parser.positionalArguments().first());

    Values values =
        parser.isSet("config") ? readFileValues(checkedPath(parser.value("config"), "config")) : Values();
    for (const QString& name : parser.optionNames())
        values[name] = parser.value(name);
    return values;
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
    const Values values = readValues(arguments);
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
    return settings;
}

} // namespace kob
