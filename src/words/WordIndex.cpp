#include "words/WordIndex.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

inline unsigned char Fold(unsigned char b) { return (b >= 'A' && b <= 'Z') ? static_cast<unsigned char>(b + 32) : b; }

// Compares two texts by their case-folded bytes.
int FoldedCompare(std::string_view a, std::string_view b) {
    size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = Fold(static_cast<unsigned char>(a[i]));
        unsigned char y = Fold(static_cast<unsigned char>(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// Compares the start of an entry (as long as the folded prefix) with the prefix.
int ComparePrefix(std::string_view entry, std::string_view foldedPrefix) {
    return FoldedCompare(entry.substr(0, foldedPrefix.size()), foldedPrefix);
}

}  // namespace

int WordIndex::Utf16Length(std::string_view s) {
    int n = 0;
    for (unsigned char b : s) {
        if ((b & 0xC0) != 0x80) ++n;  // a lead byte or a plain ASCII byte
        if (b >= 0xF0) ++n;           // four-byte sequences take two 16-bit units
    }
    return n;
}

bool WordIndex::PassesPattern(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < 'a' || c > 'z') return false;
    return true;
}

std::string WordIndex::FoldCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(Fold(static_cast<unsigned char>(c)));
    return out;
}

int WordIndex::ClassOf(std::string_view text, size_t i) {
    if (i >= text.size()) return 0;
    unsigned char b = Fold(static_cast<unsigned char>(text[i]));
    if (b < 'a') return 1;
    if (b <= 'z') return 2 + (b - 'a');
    return 28;
}

uint32_t WordIndex::KeyOf(std::string_view text, size_t count) {
    uint32_t key = 0;
    for (size_t i = 0; i < 4; ++i) {
        unsigned char b = (i < count && 2 + i < text.size()) ? Fold(static_cast<unsigned char>(text[2 + i])) : 0;
        key = (key << 8) | b;
    }
    return key;
}

void WordIndex::Build(std::string_view text, bool asSet) {
    *this = WordIndex{};
    // Lines by length, each group in file order.
    std::map<int, std::vector<std::string_view>> byLength;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        // A list saved with CRLF line ends is the same list: its carriage returns go.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
            ++_carriageReturns;
        }
        if (!line.empty()) byLength[Utf16Length(line)].push_back(line);
        start = end + 1;
    }

    _text.reserve(text.size());
    for (auto& [length, lines] : byLength) {
        auto less = [](std::string_view a, std::string_view b) { return FoldedCompare(a, b) < 0; };
        // The shipped lists come sorted; sorting is only needed for lists that are not.
        if (!std::is_sorted(lines.begin(), lines.end(), less)) std::stable_sort(lines.begin(), lines.end(), less);
        if (asSet) {
            // Exact duplicates sit within a run of equal folded text; keep the first.
            std::vector<std::string_view> unique;
            unique.reserve(lines.size());
            size_t runStart = 0;
            for (std::string_view w : lines) {
                if (!unique.empty() && FoldedCompare(unique.back(), w) != 0) runStart = unique.size();
                if (std::find(unique.begin() + static_cast<std::ptrdiff_t>(runStart), unique.end(), w) == unique.end())
                    unique.push_back(w);
            }
            lines.swap(unique);
        }

        Group g;
        g.length = length;
        g.textStart = static_cast<uint32_t>(_text.size());
        g.offsets.reserve(lines.size() + 1);
        g.offsets.push_back(0);
        bool allPass = true;
        for (std::string_view w : lines) {
            _text.append(w);
            g.offsets.push_back(static_cast<uint32_t>(_text.size() - g.textStart));
            allPass = allPass && PassesPattern(w);
            if (g.lowerOnly && std::any_of(w.begin(), w.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
                g.lowerOnly = false;
        }
        size_t passing = lines.size();
        if (!allPass) {
            g.passBefore.reserve(lines.size() + 1);
            g.passBefore.push_back(0);
            for (std::string_view w : lines) g.passBefore.push_back(g.passBefore.back() + (PassesPattern(w) ? 1 : 0));
            passing = g.passBefore.back();
        }
        // First index of each cell of the first two letter classes. The rows of the first
        // class come in order; within a row the cells do too when its first class is one
        // letter, but not in the lumped classes (Find searches those as a whole).
        g.twoLetter.assign(kClasses * kClasses + 1, 0);
        std::vector<uint32_t> counts(kClasses * kClasses, 0);
        for (std::string_view w : lines) ++counts[ClassOf(w, 0) * kClasses + ClassOf(w, 1)];
        uint32_t sum = 0;
        for (size_t c = 0; c < counts.size(); ++c) {
            g.twoLetter[c] = sum;
            sum += counts[c];
        }
        g.twoLetter.back() = sum;
        g.keys.reserve(lines.size());
        for (std::string_view w : lines) g.keys.push_back(KeyOf(w, 4));

        _entryCount += lines.size();
        _passingCount += passing;
        _groups.push_back(std::move(g));
    }
    _text.shrink_to_fit();
}

std::string_view WordIndex::Entry(const Group& g, size_t i) const {
    return std::string_view(_text).substr(g.textStart + g.offsets[i], g.offsets[i + 1] - g.offsets[i]);
}

size_t WordIndex::PassingIn(const Group& g, uint32_t lo, uint32_t hi) const {
    if (g.passBefore.empty()) return hi - lo;
    return g.passBefore[hi] - g.passBefore[lo];
}

std::pair<size_t, size_t> WordIndex::GroupRange(int minLength, int maxLength) const {
    if (minLength > maxLength) return {0, 0};
    auto first = std::lower_bound(_groups.begin(), _groups.end(), minLength,
                                  [](const Group& g, int len) { return g.length < len; });
    auto last = std::upper_bound(first, _groups.end(), maxLength,
                                 [](int len, const Group& g) { return len < g.length; });
    return {static_cast<size_t>(first - _groups.begin()), static_cast<size_t>(last - _groups.begin())};
}

namespace {
// Byte order of the entry's start against the folded prefix; a group without capitals
// compares its bytes as they are.
inline int ComparePrefixFast(std::string_view entry, std::string_view foldedPrefix, bool lowerOnly) {
    if (!lowerOnly) return ComparePrefix(entry, foldedPrefix);
    size_t n = std::min(entry.size(), foldedPrefix.size());
    int c = std::memcmp(entry.data(), foldedPrefix.data(), n);
    if (c != 0) return c;
    return entry.size() < foldedPrefix.size() ? -1 : 0;
}
}  // namespace

WordIndex::Span WordIndex::Find(const Group& g, std::string_view prefix) const {
    const uint32_t n = static_cast<uint32_t>(g.Size());
    if (prefix.empty()) return {&g, 0, n};
    auto isLetter = [](int cls) { return cls >= 2 && cls <= 27; };
    const int c0 = ClassOf(prefix, 0);
    uint32_t lo, hi;
    bool exact;  // the cell holds exactly the entries that begin with the prefix
    int c1 = 0;
    if (!isLetter(c0) || prefix.size() == 1) {
        // The span of the whole first class: exact for one letter. A first class that lumps
        // several bytes is sorted by byte, not by the second class, so only its whole span
        // is contiguous; it is searched within below.
        lo = g.twoLetter[c0 * kClasses];
        hi = g.twoLetter[(c0 + 1) * kClasses];
        exact = isLetter(c0);
    } else {
        c1 = ClassOf(prefix, 1);
        lo = g.twoLetter[c0 * kClasses + c1];
        hi = g.twoLetter[c0 * kClasses + c1 + 1];
        exact = prefix.size() == 2 && isLetter(c1);
    }
    if (exact || lo == hi) return {&g, lo, hi};
    if (prefix.size() > 2 && isLetter(c0) && isLetter(c1) && prefix.find('\0') == std::string_view::npos) {
        // The cell's entries share the prefix's first two letters; its next (up to four)
        // letters are found among the packed keys.
        const size_t q = std::min<size_t>(4, prefix.size() - 2);
        const uint32_t key = KeyOf(prefix, q);
        const uint32_t mask = q == 4 ? 0xFFFFFFFFu : ~(0xFFFFFFFFu >> (8 * q));
        const uint32_t* k = g.keys.data();
        lo = static_cast<uint32_t>(std::partition_point(k + lo, k + hi, [&](uint32_t e) { return (e & mask) < key; }) - k);
        hi = static_cast<uint32_t>(std::partition_point(k + lo, k + hi, [&](uint32_t e) { return (e & mask) <= key; }) - k);
        if (prefix.size() <= 6 || lo == hi) return {&g, lo, hi};
    }
    // Binary search in the text: first entry not below the prefix, then first above it.
    uint32_t a = lo, b = hi;
    while (a < b) {
        uint32_t m = a + (b - a) / 2;
        if (ComparePrefixFast(Entry(g, m), prefix, g.lowerOnly) < 0) a = m + 1; else b = m;
    }
    uint32_t c = a, d = hi;
    while (c < d) {
        uint32_t m = c + (d - c) / 2;
        if (ComparePrefixFast(Entry(g, m), prefix, g.lowerOnly) <= 0) c = m + 1; else d = m;
    }
    return {&g, a, c};
}

bool WordIndex::Contains(std::string_view word) const {
    const int length = Utf16Length(word);
    auto [first, last] = GroupRange(length, length);
    if (first == last || word.empty()) return false;
    const Group& g = _groups[first];
    std::string folded = FoldCase(word);
    // Every entry of the group has the word's length, so "begins with the folded word"
    // means "equals it folded"; among those, look for the exact text.
    Span s = Find(g, folded);
    for (uint32_t i = s.lo; i < s.hi; ++i)
        if (Entry(g, i) == word) return true;
    return false;
}

void WordIndex::Matches::Add(Span s) {
    if (s.lo == s.hi) return;
    if (_inlineCount < _inline.size()) _inline[_inlineCount++] = s; else _more.push_back(s);
}

WordIndex::Matches WordIndex::Match(int minLength, int maxLength, std::string_view prefix) const {
    Matches m;
    std::string folded = FoldCase(prefix);
    // No entry shorter than the prefix can begin with it.
    auto [first, last] = GroupRange(std::max(minLength, Utf16Length(folded)), maxLength);
    for (size_t i = first; i < last; ++i) {
        Span s = Find(_groups[i], folded);
        m._count += s.hi - s.lo;
        m._passing += PassingIn(*s.group, s.lo, s.hi);
        m.Add(s);
    }
    return m;
}

std::string_view WordIndex::PickPassing(const Matches& matches, size_t k) const {
    std::string_view found;
    bool done = false;
    matches.Each([&](const Span& s) {
        if (done) return;
        const Group& g = *s.group;
        size_t here = PassingIn(g, s.lo, s.hi);
        if (k >= here) {
            k -= here;
            return;
        }
        done = true;
        if (g.passBefore.empty()) {
            found = Entry(g, s.lo + k);
            return;
        }
        // The entry j with passBefore[j] == passBefore[lo] + k that passes itself.
        uint32_t target = g.passBefore[s.lo] + static_cast<uint32_t>(k);
        auto it = std::upper_bound(g.passBefore.begin() + s.lo + 1, g.passBefore.begin() + s.hi + 1, target);
        found = Entry(g, static_cast<size_t>(it - g.passBefore.begin()) - 1);
    });
    return found;
}

void WordIndex::ForEach(const Matches& matches, bool passingOnly,
                        const std::function<void(std::string_view)>& visit) const {
    matches.Each([&](const Span& s) {
        for (uint32_t j = s.lo; j < s.hi; ++j) {
            std::string_view e = Entry(*s.group, j);
            if (!passingOnly || PassesPattern(e)) visit(e);
        }
    });
}

size_t WordIndex::Count(int minLength, int maxLength, std::string_view prefix, bool passingOnly) const {
    Matches m = Match(minLength, maxLength, prefix);
    return passingOnly ? m.PassingCount() : m.Count();
}

void WordIndex::ForEach(int minLength, int maxLength, std::string_view prefix, bool passingOnly,
                        const std::function<void(std::string_view)>& visit) const {
    ForEach(Match(minLength, maxLength, prefix), passingOnly, visit);
}

size_t WordIndex::IndexBytes() const {
    size_t bytes = sizeof(*this) + _groups.capacity() * sizeof(Group);
    for (const Group& g : _groups)
        bytes += (g.offsets.capacity() + g.passBefore.capacity() + g.twoLetter.capacity() + g.keys.capacity()) *
                 sizeof(uint32_t);
    return bytes;
}
