#include "platform/settings.h"

#include "platform/files.h"
#include "platform/startup_error.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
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
    {"ca", "FILE", "certificates to trust beside the system's: an authority's or the server's own"},
    {"data", "DIR", "where data is kept"},
    {"device", "NAME", "iphone, ipad, android or android-tablet"},
    {"probe", "HOST[:PORT]", "the host that tells whether there is a network; by default the server"},
    {"support", "ADDRESS", "the e-mail address for forgotten passwords"},
    {"legal", "TEXT", "the legal line of the login panel"},
    {"largest-answer", "MB",
     "the largest answer to the login, a read or an upload that is taken, and the largest download of a "
     "file whose record gives no size; default 32"},
    {"room-for-records", "MB",
     "the free room on the disk that downloads leave for the user's records; default 100"},
};
constexpr Option kConfig{"config", "FILE",
                         "a file of name=VALUE lines with any of the above; options override it"};
constexpr Option kPrint{"settings", "",
                        "prints the settings as the app will use them, defaults included, and exits"};
constexpr Option kHelp{"help", "", "prints this and exits"};

constexpr qint64 kMegabyte = qint64{1} << 20;
/// A terabyte: beyond any answer, and far from an overflow.
constexpr qint64 kMostMegabytes = qint64{1} << 20;
constexpr int kMostPort = 65535;

/// A setting's value, and where it was given, so that a refusal can point there: "--server", or
/// "kob.ini, line 3: server".
struct Given {
    QString text;
    QString source;

    [[noreturn]] void refuse(const QString& wanted) const
    {
        throw StartupError(source + " takes " + wanted + ", not \"" + text + '"');
    }
    /// For a value that is not to be repeated: one that would break the line, or that holds a secret.
    [[noreturn]] void refuseUnshown(const QString& wanted) const
    {
        throw StartupError(source + " takes " + wanted);
    }
};

using Values = QMap<QString, Given>;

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

QString checkedPath(const Given& path)
{
    if (path.text.isEmpty())
        path.refuse("a path");
    return QFileInfo(path.text).absoluteFilePath();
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
        const QString name =
            equals < 0 ? text.section(QRegularExpression("\\s"), 0, 0) : text.left(equals).trimmed();
        // A typo must not leave the app on the built-in server.
        if (!settingNames().contains(name))
            throw StartupError(place + "unknown setting \"" + name + "\"; the settings are " +
                               settingNames().join(", "));
        if (equals < 0)
            throw StartupError(place + "the setting \"" + name + "\" needs a value: write " + name +
                               "=VALUE");
        QString value = text.mid(equals + 1).trimmed();
        if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
            value = value.mid(1, value.size() - 2);
        values[name] = {value, place + name};
    }
    return values;
}

struct Arguments {
    Values values;
    bool print = false;
};

Arguments readArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption(QCommandLineOption(QStringList{"h", kHelp.name}, kHelp.meaning));
    parser.addOption({kPrint.name, kPrint.meaning});
    parser.addOption({kConfig.name, kConfig.meaning, kConfig.value});
    for (const Option& setting : kSettings)
        parser.addOption({setting.name, setting.meaning, setting.value});
    if (!parser.parse(arguments))
        throw StartupError(parser.errorText());
    if (parser.isSet(kHelp.name))
        printUsageAndExit(arguments.first());
    if (!parser.positionalArguments().isEmpty())
        throw StartupError("unexpected argument " + parser.positionalArguments().first());

    Arguments given{.print = parser.isSet(kPrint.name)};
    if (parser.isSet(kConfig.name))
        given.values =
            readFileValues(checkedPath({parser.value(kConfig.name), QString("--") + kConfig.name}));
    for (const QString& name : settingNames())
        if (parser.isSet(name))
            given.values[name] = {parser.value(name), "--" + name};
    return given;
}

/// Every value is printed as a line of its own, and a control character would end it or hide what follows.
void refuseControlCharacters(const Values& values)
{
    for (const Given& value : values)
        if (std::ranges::any_of(value.text, [](QChar c) { return c.category() == QChar::Other_Control; }))
            value.refuseUnshown("a value without control characters, such as a line break or a NUL");
}

QString checkedLink(const Given& text)
{
    const QUrl url(text.text, QUrl::StrictMode);
    // A user name or a password would be a secret kept in the settings, and printed with them.
    if (url.isValid() && !url.userInfo().isEmpty())
        text.refuseUnshown("an https URL without a user name or a password");
    if (!url.isValid() || url.scheme() != "https" || url.host().isEmpty() || url.hasQuery() ||
        url.hasFragment() || url.port() == 0)
        text.refuse(
            QString("an https URL without a query, and a port from 1 to %1 if it names one").arg(kMostPort));
    QString link = url.toString(QUrl::FullyEncoded);
    while (link.endsWith('/'))
        link.chop(1);
    return link;
}

Device checkedDevice(const Given& name)
{
    if (auto device = Device::named(name.text))
        return *device;
    name.refuse("one of " + Device::names().join(", "));
}

/// An empty path names none, as --settings prints it where there is none.
QString checkedCertificates(const Given& path)
{
    if (path.text.isEmpty())
        return {};
    // Qt's own parser would load the TLS backend, before there is an application object for it.
    if (!readFile(path.text).value_or("").contains("-----BEGIN CERTIFICATE-----"))
        path.refuse("a PEM file of certificates");
    return checkedPath(path);
}

/// Empty stands for the server.
QString checkedProbe(const Given& host)
{
    if (host.text.isEmpty())
        return {};
    const QUrl address("//" + host.text, QUrl::StrictMode);
    // After the closing bracket of an IPv6 address, if there is one.
    const bool namesPort = host.text.lastIndexOf(':') > host.text.lastIndexOf(']');
    if (!address.isValid() || address.host().isEmpty() || !address.userInfo().isEmpty() ||
        !address.path().isEmpty() || address.hasQuery() || address.hasFragment() ||
        (namesPort && (address.port() < 1 || address.port() > kMostPort)))
        host.refuse(QString("a host or host:PORT, with a port from 1 to %1").arg(kMostPort));
    return host.text;
}

qint64 checkedSize(const Given& megabytes)
{
    bool isNumber = false;
    const qint64 number = megabytes.text.toLongLong(&isNumber);
    if (!isNumber || number < 1 || number > kMostMegabytes)
        megabytes.refuse(QString("a whole number of megabytes from 1 to %1").arg(kMostMegabytes));
    return number * kMegabyte;
}

/// As the settings file takes it back: in double quotes where the file would trim it or drop its quotes.
QString asInFile(const QString& value)
{
    const bool looksQuoted = value.size() >= 2 && value.startsWith('"') && value.endsWith('"');
    return looksQuoted || value != value.trimmed() ? '"' + value + '"' : value;
}

/// Every setting as the app will use it, defaults included, as lines of a settings file.
[[noreturn]] void printAndExit(const Settings& settings, const QString& deviceName)
{
    const QMap<QString, QString> used{
        {"server", settings.link},
        {"ca", settings.extraCertificate},
        {"data", settings.dataFolder},
        {"device", deviceName},
        {"probe", settings.probeAddress().authority()},
        {"support", settings.supportAddress},
        {"legal", settings.legalLine},
        {"largest-answer", QString::number(settings.largestAnswer / kMegabyte)},
        {"room-for-records", QString::number(settings.roomForRecords / kMegabyte)},
    };
    for (const QString& name : settingNames())
        std::cout << qPrintable(name + '=' + asInFile(used[name])) << '\n';
    std::exit(EXIT_SUCCESS);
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
    const Arguments given = readArguments(arguments);
    refuseControlCharacters(given.values);
    const auto valueOf = [&](const QString& name, const QString& byDefault) {
        return given.values.value(name, {byDefault, "--" + name});
    };
    const QString userData = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);

    Settings settings;
    settings.link = checkedLink(valueOf("server", settings.link));
    settings.extraCertificate = checkedCertificates(valueOf("ca", {}));
    settings.dataFolder = checkedPath(valueOf("data", userData + "/orvane-kob"));
    const Given device = valueOf("device", Settings::kDefaultDevice);
    settings.device = checkedDevice(device);
    settings.probeHost = checkedProbe(valueOf("probe", {}));
    settings.supportAddress = valueOf("support", settings.supportAddress).text;
    settings.legalLine = valueOf("legal", settings.legalLine).text;
    settings.largestAnswer =
        checkedSize(valueOf("largest-answer", QString::number(settings.largestAnswer / kMegabyte)));
    settings.roomForRecords =
        checkedSize(valueOf("room-for-records", QString::number(settings.roomForRecords / kMegabyte)));

    if (given.print)
        printAndExit(settings, device.text);
    return settings;
}

} // namespace kob
