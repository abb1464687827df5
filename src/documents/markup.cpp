#include "documents/markup.h"

namespace kob {
namespace {

/// Each works on the result of those before it.
constexpr std::pair<const char*, const char*> kReplacements[] = {
    {"<br />", "\n"},
    {"<strong>", ""},
    {"</strong>", ""},
    {"<em>", ""},
    {"</em>", ""},
    {"<p>", ""},
    // A paragraph before a list needs no line break of its own: the first item brings one.
    {"</p>\r\n<ul>", "</p><ul>"},
    {"</p><ul>", ""},
    {"</p> <ul>", ""},
    {"</p>", "\n"},
    {"<ul>", ""},
    {"</ul>", "\n"},
    {"<li>", "\n • "},
    {"</li>", ""},
    {"&nbsp;", " "},
};

} // namespace

QString markupToPlainText(QString text)
{
    for (const auto& [markup, plain] : kReplacements)
        text.replace(QLatin1String(markup), QString::fromUtf8(plain));
    return text;
}

} // namespace kob
