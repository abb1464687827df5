/*
 * Shortens text by its size in UTF-8 and replaces apostrophes.
 */
#include "state/strings.h"

namespace kob {

QString cutToBytes(const QString& text, qsizetype bytes)
{
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= bytes)
        return text;
    const auto continuesACharacter = [](char byte) { return (byte & 0xC0) == 0x80; };
    // Steps back to the first byte of a character: "aè" is 61 C3 A8, so a cut at 2 moves to 1 and
    // leaves "a".
    while (bytes > 0 && continuesACharacter(utf8[bytes]))
        --bytes;
    return QString::fromUtf8(utf8.first(bytes));
}

QString shortenedToBytes(const QString& text, qsizetype bytes)
{
    const QString start = cutToBytes(text, bytes);
    return start == text ? text : start + "...";
}

QString withCurlyApostrophes(QString text)
{
    return text.replace(u'\'', u'’');
}

} // namespace kob
