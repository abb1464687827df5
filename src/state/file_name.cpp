#include "state/file_name.h"

#include "state/strings.h"

#include <QCryptographicHash>
#include <QRegularExpression>

namespace kob {
namespace {

constexpr qsizetype kMaxNameBytes = 255;
constexpr qsizetype kMaxExtensionBytes = 16;
constexpr qsizetype kDigestLength = 16;

/// Case does not count, because it does not on every file system.
bool isOwnFile(const QString& name)
{
    static const QRegularExpression ownFiles(
        R"(\A(kob_orvane\.db.*|(login|fileshare|libri|walkabout|walkabout_domande|cantieri|attendance)\.json)"
        R"(|(libro|carica_walkabout|aggiorna_walkabout|carica_attendance)_.*\.json)\z)",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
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

QString getFileFromUrl(const QString& path)
{
    return path.mid(path.lastIndexOf('/') + 1);
}

QString getExtFromUrl(const QString& path)
{
    const qsizetype dot = path.lastIndexOf('.');
    return dot < 0 ? QString() : path.mid(dot + 1);
}

} // namespace kob
