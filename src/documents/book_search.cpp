#include "documents/book_search.h"

#include <array>

namespace kob {
namespace {

struct SearchedText {
    QString (BookRow::*of)() const;
    int weight;
};

constexpr SearchedText kSearchedTexts[] = {
    {&BookRow::title, 100}, {&BookRow::subtitle, 10}, {&BookRow::text1, 1}, {&BookRow::text2, 1}};

using Byte = unsigned char;

/// A to Z lowered, every other byte as it is. In UTF-8 no character is found inside another, so a term is
/// found among the bytes exactly where it stands among the characters.
constexpr std::array<Byte, 256> kFolded = [] {
    std::array<Byte, 256> folded{};
    for (int byte = 0; byte < 256; ++byte)
        folded[byte] = static_cast<Byte>(byte >= 'A' && byte <= 'Z' ? byte - 'A' + 'a' : byte);
    return folded;
}();

/// The bytes that fold to this folded one.
std::vector<Byte> unfolded(Byte folded)
{
    if (folded >= 'a' && folded <= 'z')
        return {folded, static_cast<Byte>(folded - 'a' + 'A')};
    return {folded};
}

const Byte* bytesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const Byte*>(bytes.constData());
}

QByteArray folded(QByteArray bytes)
{
    std::ranges::transform(bytes, bytes.begin(), [](char byte) { return kFolded[static_cast<Byte>(byte)]; });
    return bytes;
}

/// Ends each text of a page where a search reads them all in one. UTF-8 never holds it, so no term is found
/// across two texts.
constexpr char kEndOfText = '\xff';

/// The terms of a search, and which of them a text holds. Every keystroke searches the whole book, and a
/// search for each term in turn would pass over the book once per term. This passes over each text once,
/// whatever the terms: at each byte it looks up the pair of bytes that starts there, and only where some
/// term starts with that pair does it compare the terms.
class Terms {
public:
    explicit Terms(const QStringList& terms)
    {
        for (const QString& term : terms) {
            QByteArray utf8 = folded(term.toUtf8());
            if (utf8.isEmpty())
                ++everywhere_;
            else if (const auto same = std::ranges::find(terms_, utf8, &Term::folded); same != terms_.end())
                ++same->times;
            else
                terms_.push_back({std::move(utf8), 1});
        }
        oneByte_.fill(kNone);
        for (int i = 0; i < std::ssize(terms_); ++i) {
            const QByteArray& term = terms_[i].folded;
            const Byte first = bytesOf(term)[0];
            if (term.size() == 1) {
                oneByte_[first] = i;
                for (const Byte byte : unfolded(first))
                    for (int next = 0; next < 256; ++next)
                        starts_[pairOf(byte, static_cast<Byte>(next))] = true;
            } else {
                const Byte second = bytesOf(term)[1];
                byPair_.emplace_back(pairOf(first, second), i);
                for (const Byte byte : unfolded(first))
                    for (const Byte next : unfolded(second))
                        starts_[pairOf(byte, next)] = true;
            }
        }
        std::ranges::sort(byPair_);
        foundIn_.assign(terms_.size(), 0);
    }

    /// How many of the terms the text holds, a term given twice counting twice. An empty term is in every
    /// text.
    int heldBy(const QString& text) { return heldBy(text.toUtf8()); }

    int heldBy(const QByteArray& utf8) { return heldBy(utf8, terms_.size()); }

    /// Whether a text whose letters A to Z are lowered already holds at least one of the terms.
    bool holdsAny(const QByteArray& folded) { return everywhere_ > 0 || heldBy(folded, 1) > 0; }

private:
    struct Term {
        QByteArray folded;
        int times;
    };
    static constexpr int kNone = -1;

    static unsigned pairOf(Byte first, Byte second) { return first << 8 | second; }

    /// As `heldBy`, but it reads no further once it has found `enough` of the terms.
    int heldBy(const QByteArray& utf8, std::size_t enough)
    {
        if (terms_.empty())
            return everywhere_;
        ++text_;
        held_ = everywhere_;
        found_ = 0;
        const Byte* bytes = bytesOf(utf8);
        const qsizetype size = utf8.size();
        for (qsizetype at = 0; at + 1 < size; ++at) {
            if (!starts_[pairOf(bytes[at], bytes[at + 1])])
                continue;
            compareAt(bytes + at, size - at);
            if (found_ >= enough)
                return held_;
        }
        if (size > 0)
            compareAt(bytes + size - 1, 1);
        return held_;
    }

    /// Notes the terms that stand at the start of these bytes.
    void compareAt(const Byte* bytes, qsizetype size)
    {
        const Byte first = kFolded[bytes[0]];
        if (oneByte_[first] != kNone)
            find(oneByte_[first]);
        if (size == 1)
            return;
        const unsigned pair = pairOf(first, kFolded[bytes[1]]);
        const auto before = [](const std::pair<unsigned, int>& entry, unsigned key) {
            return entry.first < key;
        };
        for (auto entry = std::lower_bound(byPair_.begin(), byPair_.end(), pair, before);
             entry != byPair_.end() && entry->first == pair; ++entry)
            if (standsAt(terms_[entry->second].folded, bytes, size))
                find(entry->second);
    }

    static bool standsAt(const QByteArray& term, const Byte* bytes, qsizetype size)
    {
        return term.size() <= size &&
               std::equal(bytesOf(term), bytesOf(term) + term.size(), bytes,
                          [](Byte inTerm, Byte inText) { return inTerm == kFolded[inText]; });
    }

    void find(int i)
    {
        if (std::exchange(foundIn_[i], text_) != text_) {
            held_ += terms_[i].times;
            ++found_;
        }
    }

    /// Folded, each once.
    std::vector<Term> terms_;
    int everywhere_ = 0;
    /// Whether some term starts with this pair of bytes as they stand in a text, or with its first byte. A
    /// byte each is looked up faster than a bit.
    std::array<bool, 1 << 16> starts_{};
    /// The term of this one folded byte.
    std::array<int, 256> oneByte_;
    /// The longer terms, by their first two bytes folded.
    std::vector<std::pair<unsigned, int>> byPair_;

    /// The text being searched is numbered, so that what was found in the one before need not be cleared.
    unsigned text_ = 0;
    /// The number of the text in which each term was last found.
    std::vector<unsigned> foundIn_;
    int held_ = 0;
    std::size_t found_ = 0;
};

int score(const BookRow& row, Terms& terms)
{
    int total = 0;
    for (const SearchedText& searched : kSearchedTexts)
        total += searched.weight * terms.heldBy((row.*searched.of)());
    return total;
}

} // namespace

int punteggioRiga(const BookRow& row, const QStringList& terms)
{
    Terms searched(terms);
    return score(row, searched);
}

std::vector<BookRow> rankedRows(const std::vector<BookRow>& rows, const QStringList& terms)
{
    Terms searched(terms);
    // A multimap keeps equal keys in the order of their insertion.
    std::multimap<int, BookRow, std::greater<>> byScore;
    for (const BookRow& row : rows)
        if (const int n = score(row, searched); n > 0)
            byScore.emplace(n, row);

    std::vector<BookRow> ranked;
    for (const auto& [n, row] : byScore)
        ranked.push_back(row);
    return ranked;
}

SearchedBook::SearchedBook(const Book& book) : book_(book)
{
    for (int Capitolo_i = 1; const Chapter& chapter : book.chapters()) {
        for (int Pagina_i = 1; const BookPage& page : chapter.pages())
            pages_.push_back({Capitolo_i, Pagina_i++, page});
        ++Capitolo_i;
    }
}

bool SearchedBook::takeOutMore()
{
    constexpr std::size_t kPagesAtOnce = 20;
    for (const std::size_t end = std::min(takenOut_ + kPagesAtOnce, pages_.size()); takenOut_ < end;
         ++takenOut_) {
        Page& page = pages_[takenOut_];
        const std::vector<BookRow> rows = page.page.rows();
        QByteArray texts;
        for (const BookRow& row : rows)
            for (const SearchedText& searched : kSearchedTexts)
                texts += (row.*searched.of)().toUtf8() + kEndOfText;
        page.hasRows = !rows.empty();
        page.texts = folded(std::move(texts));
    }
    return takenOut_ < pages_.size();
}

FilteredBook SearchedBook::pagesHolding(const QStringList& terms)
{
    constexpr std::size_t kSoughtAlone = 2;
    while (takeOutMore()) {
    }
    // A row scores where one of its texts holds a term, and everywhere if some term is empty.
    std::vector<QByteArray> distinct;
    for (const QString& term : terms)
        if (QByteArray utf8 = folded(term.toUtf8()); std::ranges::find(distinct, utf8) == distinct.end())
            distinct.push_back(std::move(utf8));

    // One or two terms are each sought on their own, which is quicker than the pass for any number.
    std::vector<bool> holds(pages_.size());
    std::vector<Sought> sought;
    if (distinct.size() <= kSoughtAlone) {
        for (QByteArray& term : distinct) {
            std::vector<Hit> hits = hitsOf(term);
            for (const Hit& hit : hits)
                holds[hit.page] = true;
            sought.push_back({std::move(term), std::move(hits)});
        }
    } else {
        Terms searched(terms);
        for (std::size_t i = 0; i < pages_.size(); ++i)
            holds[i] = pages_[i].hasRows && searched.holdsAny(pages_[i].texts);
    }
    last_ = std::move(sought);

    FilteredBook filtered;
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (holds[i])
            filtered[pages_[i].chapter].insert(pages_[i].number);
    return filtered;
}

std::vector<SearchedBook::Hit> SearchedBook::hitsOf(const QByteArray& term) const
{
    // A term that only grew stands nowhere but where what it grew from stands, and no earlier on a page
    // than that first stood, less what the term grew at its start.
    const Sought* grownFrom = nullptr;
    qsizetype grownAtStart = 0;
    for (const Sought& last : last_)
        if (const qsizetype at = term.lastIndexOf(last.term);
            at >= 0 && (!grownFrom || last.hits.size() < grownFrom->hits.size())) {
            grownFrom = &last;
            grownAtStart = at;
        }

    std::vector<Hit> hits;
    const auto seek = [&](std::size_t i, qsizetype from) {
        if (const qsizetype at = pages_[i].texts.indexOf(term, from); at >= 0 && pages_[i].hasRows)
            hits.push_back({i, at});
    };
    if (grownFrom)
        for (const Hit& hit : grownFrom->hits)
            seek(hit.page, std::max<qsizetype>(hit.at - grownAtStart, 0));
    else
        for (std::size_t i = 0; i < pages_.size(); ++i)
            seek(i, 0);
    return hits;
}

FilteredBook filtraLibro(const Book& book, const QStringList& terms)
{
    return SearchedBook(book).pagesHolding(terms);
}

} // namespace kob
