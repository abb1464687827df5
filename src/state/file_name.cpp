#include "state/file_name.h"

#include "platform/secret_names.h"
#include "state/strings.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace kob {
namespace {

constexpr qsizetype kMaxNameBytes = 255;
constexpr qsizetype kMaxExtensionBytes = 16;
constexpr qsizetype kDigestLength = 16;

/// A whole name, with these options and `.` matching every character.
QRegularExpression nameRule(const QString& pattern, QRegularExpression::PatternOptions options = {})
{
    return QRegularExpression(R"(\A(?:)" + pattern + R"()\z)",
                              options | QRegularExpression::DotMatchesEverythingOption);
}

constexpr auto kPayloadFiles = R"((carica_walkabout|aggiorna_walkabout|carica_attendance)_.*\.json)";

/// Case does not count, because it does not on every file system.
bool isOwnFile(const QString& name)
{
    // Most names are a document's or a picture's, and these two looks are much quicker than the match.
    if (!name.endsWith(QLatin1String(".json"), Qt::CaseInsensitive) &&
        !name.startsWith(QLatin1String("kob_orvane.db"), Qt::CaseInsensitive))
        return false;
    static const QRegularExpression ownFiles = nameRule(
        R"(kob_orvane\.db.*|libro_.*\.json|)"
        R"((login|local_numbers|fileshare|libri|walkabout|walkabout_domande|cantieri|attendance)\.json|)" +
            QString(kPayloadFiles),
        QRegularExpression::CaseInsensitiveOption);
    return ownFiles.match(name).hasMatch();
}

QString withinFolder(QString name)
{
    name.replace('/', "%2F").replace(QChar::Null, "%00");
    return name == "." || name == ".." ? '_' + name : name;
}

/// The digest keeps two long names with the same start apart.
QString shortened(const QString& name)
{
    const QByteArray utf8 = name.toUtf8();
    if (utf8.size() <= kMaxNameBytes)
        return name;
    QString ending =
        '~' + QCryptographicHash::hash(utf8, QCryptographicHash::Sha256).toHex().left(kDigestLength);
    if (const QString extension = getExtFromUrl(name); !extension.isEmpty())
        ending += '.' + cutToBytes(extension, kMaxExtensionBytes);
    return cutToBytes(name, kMaxNameBytes - ending.toUtf8().size()) + ending;
}

} // namespace

FileName FileName::outside(const QString& name)
{
    const FileName confined = own(name);
    return isOwnFile(confined.text_) ? own('_' + name) : confined;
}

FileName FileName::own(const QString& name)
{
    return FileName(shortened(withinFolder(name)));
}

bool isPayloadFile(const FileName& name)
{
    static const QRegularExpression payloadFiles = nameRule(kPayloadFiles);
    return payloadFiles.match(name.text()).hasMatch();
}

bool isDevicePhoto(const FileName& name)
{
    // As inspections and meetings name them, perhaps waiting under the name of a new photo.
    static const QRegularExpression devicePhotos =
        nameRule(R"((unsaved_)?(.+_(domanda|azione)_.*|new_attendace_\d+)\.jpg)");
    return devicePhotos.match(name.text()).hasMatch();
}

QString getFileFromUrl(const QString& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

FileName cachedPictureName(const QString& serverPath)
{
    const bool dropsQuery = querySharesASecret(serverPath);
    return FileName::outside(getFileFromUrl(dropsQuery ? serverPath.section('?', 0, 0) : serverPath));
}

QString getExtFromUrl(const QString& path)
{
    const qsizetype dot = path.lastIndexOf('.');
    return dot < 0 ? QString() : path.mid(dot + 1);
}

} // namespace kob
