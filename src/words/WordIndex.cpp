#include "words/WordIndex.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

inline unsigned char Fold(unsigned char b) { return (b >= 'A' && b <= 'Z') ? static_cast<unsigned char>(b + 32) : b; }

// The place of letter i of a word in its 64-bit key: the first letter in the top bits, so
// keys order like the words; the low 4 bits stay zero.
inline int ShiftOf(size_t i) { return 59 - 5 * static_cast<int>(i % WordIndex::kLettersPerKey); }
constexpr int kTableLetters = 26;

// Compares the start of an entry (as long as the prefix) with the prefix, both case-folded.
int ComparePrefixFolded(std::string_view entry, std::string_view prefix) {
    size_t n = std::min(entry.size(), prefix.size());
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = Fold(static_cast<unsigned char>(entry[i]));
        unsigned char y = Fold(static_cast<unsigned char>(prefix[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    return entry.size() < prefix.size() ? -1 : 0;
}

// Orders two texts by their case-folded bytes.
int FoldedCompare(std::string_view a, std::string_view b) {
    const size_t n = std::min(a.size(), b.size());
    if (int c = ComparePrefixFolded(a.substr(0, n), b.substr(0, n)); c != 0) return c;
    return a.size() < b.size() ? -1 : (a.size() > b.size() ? 1 : 0);
}

// Whether every byte is a letter a to z once capitals are lowered (when lowering).
template <bool Lowering>
bool AllLetters(std::string_view s) {
    for (unsigned char b : s) {
        unsigned char c = Lowering ? Fold(b) : b;
        if (c < 'a' || c > 'z') return false;
    }
    return true;
}

// Branch-free searches: the range halves by a conditional move each step, and the last
// few keys are counted outright rather than halved further. The first index not below x
// lies in [base, base + n] throughout.
//
// Narrow keys are counted kCounted at a time past base, whatever n is left: every key past
// the first not below x is not below it either (the keys are sorted, and the range came
// from keys that all share the prefix's first letters), and each group's keys end in
// kCounted keys above any word, so no read runs past them.
constexpr uint32_t kCounted = 4;
constexpr uint64_t kAboveAll = ~uint64_t{0};

inline uint32_t BelowIn(const uint64_t* base, uint64_t x) {
    uint32_t below = 0;
    for (uint32_t i = 0; i < kCounted; ++i) below += base[i] < x ? 1u : 0u;
    return below;
}

// The first index in [lo, hi) whose key is not below x.
inline uint32_t LowerBound(const uint64_t* keys, uint32_t lo, uint32_t hi, uint64_t x) {
    uint32_t n = hi - lo;
    const uint64_t* base = keys + lo;
    while (n > kCounted) {
        const uint32_t half = n / 2;
        base = base[half] < x ? base + half : base;
        n -= half;
    }
    return static_cast<uint32_t>(base - keys) + BelowIn(base, x);
}

// Both bounds at once, [first not below a, first not below b) with a <= b: the two searches
// run side by side so their memory reads overlap.
inline void BoundsOf(const uint64_t* keys, uint32_t& lo, uint32_t& hi, uint64_t a, uint64_t b) {
    uint32_t n = hi - lo;
    const uint64_t* x = keys + lo;
    const uint64_t* y = x;
    while (n > kCounted) {
        const uint32_t half = n / 2;
        x = x[half] < a ? x + half : x;
        y = y[half] < b ? y + half : y;
        n -= half;
    }
    lo = static_cast<uint32_t>(x - keys) + BelowIn(x, a);
    hi = static_cast<uint32_t>(y - keys) + BelowIn(y, b);
}

// The same over wide keys by one of their halves, halved down to one key: a half compared
// alone is not sorted past the range, so nothing beyond it may be read.
template <class T, class Proj>
void WideBoundsOf(const T* keys, uint32_t& lo, uint32_t& hi, uint64_t a, uint64_t b, Proj proj) {
    uint32_t n = hi - lo;
    if (n == 0) return;
    const auto* x = keys + lo;
    const auto* y = x;
    while (n > 1) {
        const uint32_t half = n / 2;
        x = proj(x[half]) < a ? x + half : x;
        y = proj(y[half]) < b ? y + half : y;
        n -= half;
    }
    lo = static_cast<uint32_t>(x - keys) + (proj(*x) < a ? 1u : 0u);
    hi = static_cast<uint32_t>(y - keys) + (proj(*y) < b ? 1u : 0u);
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

bool WordIndex::PassesPattern(std::string_view s) { return !s.empty() && AllLetters<false>(s); }

std::string WordIndex::FoldCase(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(Fold(static_cast<unsigned char>(c)));
    return out;
}

// Lines of one length while the list is read.
struct WordIndex::Pending {
    std::vector<uint64_t> keys;
    std::vector<WideKey> wideKeys;
    std::vector<std::string_view> plain;
};

void WordIndex::Build(std::string_view text, bool asSet) {
    *this = WordIndex{};
    constexpr int kDirect = kDirectLengths;  // lengths kept in a plain array; longer ones are rare
    std::vector<Pending> shortLines(kDirect + 1);
    std::map<int, Pending> longLines;
    const char* p = text.data();
    const char* end = p + text.size();
    while (p < end) {
        const char* nl = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        if (!nl) nl = end;
        size_t n = static_cast<size_t>(nl - p);
        // A list saved with CRLF line ends is the same list: its carriage returns go.
        if (n > 0 && p[n - 1] == '\r') {
            --n;
            ++_carriageReturns;
        }
        const std::string_view line(p, n);
        p = nl + 1;
        if (n == 0) continue;
        uint64_t key[2] = {0, 0};
        bool packed = n <= static_cast<size_t>(kMaxPackedLength);
        for (size_t i = 0; i < n && packed; ++i) {
            const unsigned c = static_cast<unsigned char>(line[i]) - static_cast<unsigned>('a');
            packed = c < 26;
            key[i / kLettersPerKey] |= static_cast<uint64_t>(c) << ShiftOf(i);
        }
        const int length = packed ? static_cast<int>(n) : Utf16Length(line);
        Pending& into = length <= kDirect ? shortLines[static_cast<size_t>(length)] : longLines[length];
        if (!packed) {
            into.plain.push_back(line);
        } else if (n <= static_cast<size_t>(kLettersPerKey)) {
            into.keys.push_back(key[0]);
        } else {
            into.wideKeys.push_back({key[0], key[1]});
        }
    }
    auto add = [&](int length, Pending& pending) {
        if (pending.keys.empty() && pending.wideKeys.empty() && pending.plain.empty()) return;
        Group g;
        g.length = length;
        BuildGroup(g, pending, asSet);
        _entryCount += g.PackedCount() + g.PlainCount();
        _passingCount += g.PackedCount() + PlainPassingIn(g, 0, g.PlainCount());
        _groups.push_back(std::move(g));
    };
    for (int length = 1; length <= kDirect; ++length) add(length, shortLines[static_cast<size_t>(length)]);
    for (auto& [length, pending] : longLines) add(length, pending);
    _groups.shrink_to_fit();
    size_t group = 0;
    for (int length = 0; length <= kDirectLengths + 1; ++length) {
        while (group < _groups.size() && _groups[group].length < length) ++group;
        _firstGroupFrom[static_cast<size_t>(length)] = static_cast<uint16_t>(group);
    }
}

void WordIndex::BuildGroup(Group& g, Pending& p, bool asSet) {
    // The shipped lists come sorted; sorting is only needed for lists that are not. Equal
    // keys are equal words, so their order among themselves does not matter.
    auto sortKeys = [asSet](auto& keys) {
        if (!std::is_sorted(keys.begin(), keys.end())) std::sort(keys.begin(), keys.end());
        if (asSet) keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        keys.shrink_to_fit();
    };
    sortKeys(p.keys);
    sortKeys(p.wideKeys);
    g.keys = std::move(p.keys);
    g.wideKeys = std::move(p.wideKeys);
    g.packedCount = static_cast<uint32_t>(g.keys.size() + g.wideKeys.size());
    BuildFirstTwo(g);
    // The searches count the last keys in blocks that may reach past the group's end.
    if (!g.keys.empty()) {
        g.keys.insert(g.keys.end(), kCounted, kAboveAll);
        g.keys.shrink_to_fit();
    }
    BuildPlain(g, p.plain, asSet);
}

void WordIndex::BuildFirstTwo(Group& g) {
    // Small groups are searched whole; the table would outweigh them.
    constexpr uint32_t kMinEntries = 256;
    if (g.length < 2 || g.PackedCount() < kMinEntries || g.PackedCount() > kCellStartMask) return;
    std::vector<uint32_t> starts(kTableLetters * kTableLetters + 1, 0);
    auto headOf = [&g](uint32_t i) { return g.keys.empty() ? g.wideKeys[i].head : g.keys[i]; };
    for (uint32_t i = 0; i < g.PackedCount(); ++i) ++starts[CellOf(headOf(i)) + 1];
    for (size_t c = 1; c < starts.size(); ++c) starts[c] += starts[c - 1];
    // Large cells get the start of each third letter within them, so a longer prefix
    // searches a few keys rather than the whole cell.
    constexpr uint32_t kMinThird = 48;
    g.firstTwo = starts;
    for (size_t c = 0; c + 1 < starts.size(); ++c) {
        const uint32_t size = starts[c + 1] - starts[c];
        const uint32_t slot = static_cast<uint32_t>(g.third.size() / (kTableLetters + 1));
        if (g.length < 3 || size < kMinThird || size > 0xFFFF || slot + 1 > (0xFFFFFFFFu >> kCellStartBits)) continue;
        g.firstTwo[c] |= (slot + 1) << kCellStartBits;
        const size_t at = g.third.size();
        g.third.resize(at + kTableLetters + 1, 0);
        for (uint32_t i = starts[c]; i < starts[c + 1]; ++i) ++g.third[at + 1 + ((headOf(i) >> ShiftOf(2)) & 31)];
        for (size_t t = 1; t <= static_cast<size_t>(kTableLetters); ++t) g.third[at + t] += g.third[at + t - 1];
    }
    g.third.shrink_to_fit();
}

size_t WordIndex::CellOf(uint64_t head) {
    return static_cast<size_t>((head >> ShiftOf(0)) * kTableLetters + ((head >> ShiftOf(1)) & 31));
}

void WordIndex::BuildPlain(Group& g, std::vector<std::string_view>& lines, bool asSet) {
    if (lines.empty()) return;
    auto less = [](std::string_view a, std::string_view b) { return FoldedCompare(a, b) < 0; };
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
    g.plainOffsets.reserve(lines.size() + 1);
    g.plainOffsets.push_back(0);
    bool anyPasses = false;
    for (std::string_view w : lines) {
        g.plainText.append(w);
        g.plainOffsets.push_back(static_cast<uint32_t>(g.plainText.size()));
        anyPasses = anyPasses || PassesPattern(w);
    }
    g.plainCount = static_cast<uint32_t>(lines.size());
    if (!anyPasses) return;
    g.plainPassBefore.reserve(lines.size() + 1);
    g.plainPassBefore.push_back(0);
    for (std::string_view w : lines) g.plainPassBefore.push_back(g.plainPassBefore.back() + (PassesPattern(w) ? 1 : 0));
}

std::string_view WordIndex::PlainEntry(const Group& g, uint32_t i) {
    return std::string_view(g.plainText).substr(g.plainOffsets[i], g.plainOffsets[i + 1] - g.plainOffsets[i]);
}

uint32_t WordIndex::PlainPassingIn(const Group& g, uint32_t lo, uint32_t hi) {
    if (lo == hi || g.plainPassBefore.empty()) return 0;
    return g.plainPassBefore[hi] - g.plainPassBefore[lo];
}

void WordIndex::Unpack(const Group& g, uint32_t i, char* out) {
    uint64_t words[2] = {0, 0};
    if (g.keys.empty()) {
        words[0] = g.wideKeys[i].head;
        words[1] = g.wideKeys[i].tail;
    } else {
        words[0] = g.keys[i];
    }
    const size_t length = static_cast<size_t>(g.length);
    const size_t head = std::min(length, static_cast<size_t>(kLettersPerKey));
    int shift = ShiftOf(0);
    for (size_t j = 0; j < head; ++j, shift -= 5) out[j] = static_cast<char>('a' + ((words[0] >> shift) & 31));
    shift = ShiftOf(0);
    for (size_t j = head; j < length; ++j, shift -= 5) out[j] = static_cast<char>('a' + ((words[1] >> shift) & 31));
}

std::pair<size_t, size_t> WordIndex::GroupRange(int minLength, int maxLength) const {
    if (minLength > maxLength) return {0, 0};
    auto firstFrom = [this](int length) -> size_t { return _firstGroupFrom[static_cast<size_t>(std::max(length, 0))]; };
    if (maxLength <= kDirectLengths) return {firstFrom(minLength), firstFrom(maxLength + 1)};
    auto first = std::lower_bound(_groups.begin(), _groups.end(), minLength,
                                  [](const Group& g, int len) { return g.length < len; });
    auto last = std::upper_bound(first, _groups.end(), maxLength,
                                 [](int len, const Group& g) { return len < g.length; });
    return {static_cast<size_t>(first - _groups.begin()), static_cast<size_t>(last - _groups.begin())};
}

const WordIndex::Group* WordIndex::GroupOfLength(int length) const {
    auto [first, last] = GroupRange(length, length);
    return first == last ? nullptr : &_groups[first];
}

WordIndex::Prefix WordIndex::Read(std::string_view prefix) {
    Prefix p;
    p.text = prefix;
    const size_t n = prefix.size();
    if (n > static_cast<size_t>(kMaxPackedLength)) {
        p.length = Utf16Length(prefix);
        return p;
    }
    // Setting bit 5 lowers A to Z onto a to z and moves no other byte into that range.
    unsigned outside = 0;
    auto pack = [&](size_t from, size_t to) {
        uint64_t key = 0;
        for (size_t i = from; i < to; ++i) {
            const unsigned c = (static_cast<unsigned char>(prefix[i]) | 0x20u) - 'a';
            outside |= c >= 26 ? 1u : 0u;
            key = key << 5 | (c & 31);
        }
        return to > from ? key << (ShiftOf(to - from - 1)) : 0;
    };
    const size_t head = std::min(n, static_cast<size_t>(kLettersPerKey));
    p.key[0] = pack(0, head);
    p.key[1] = pack(head, n);
    p.packed = outside == 0;
    if (!p.packed) p.key[0] = p.key[1] = 0;
    p.length = p.packed ? static_cast<int>(n) : Utf16Length(prefix);
    return p;
}

// Narrows [lo, hi) to the keys that share the prefix's first letters as far as the tables
// reach; returns how many letters that settled.
size_t WordIndex::NarrowByTable(const Group& g, uint64_t head, size_t count, uint32_t& lo, uint32_t& hi) {
    if (g.firstTwo.empty()) return 0;
    const size_t c0 = static_cast<size_t>(head >> ShiftOf(0));
    if (count == 1) {
        lo = g.firstTwo[c0 * kTableLetters] & kCellStartMask;
        hi = g.firstTwo[(c0 + 1) * kTableLetters] & kCellStartMask;
        return 1;
    }
    const size_t cell = CellOf(head);
    const uint32_t entry = g.firstTwo[cell];
    lo = entry & kCellStartMask;
    hi = g.firstTwo[cell + 1] & kCellStartMask;
    const uint32_t slot = entry >> kCellStartBits;
    if (count == 2 || slot == 0) return 2;
    const uint16_t* third = g.third.data() + (slot - 1) * (kTableLetters + 1);
    const size_t c2 = static_cast<size_t>((head >> ShiftOf(2)) & 31);
    hi = lo + third[c2 + 1];
    lo = lo + third[c2];
    return 3;
}

// The run of packed keys that begin with the prefix (letters of either case, no longer
// than the group's words).
void WordIndex::FindPacked(const Group& g, const Prefix& prefix, uint32_t& lo, uint32_t& hi) {
    lo = 0;
    hi = g.PackedCount();
    const size_t count = prefix.text.size();
    if (count == 0 || hi == 0) return;
    const uint64_t* key = prefix.key;
    if (NarrowByTable(g, key[0], count, lo, hi) == count) return;
    // Keys beginning with the prefix lie in [prefix, prefix with its last letter one up).
    const uint64_t step = uint64_t{1} << ShiftOf(count - 1);
    if (!g.keys.empty()) {
        BoundsOf(g.keys.data(), lo, hi, key[0], key[0] + step);
        return;
    }
    const WideKey* wide = g.wideKeys.data();
    auto head = [](const WideKey& k) { return k.head; };
    if (count <= static_cast<size_t>(kLettersPerKey)) {
        WideBoundsOf(wide, lo, hi, key[0], key[0] + step, head);
        return;
    }
    // The first twelve letters all match the head; the rest are found among the tails.
    WideBoundsOf(wide, lo, hi, key[0], key[0] + 1, head);
    WideBoundsOf(wide, lo, hi, key[1], key[1] + step, [](const WideKey& k) { return k.tail; });
}

// Whether a packed key spells the word (letters of either case, as long as the group's).
bool WordIndex::HoldsPacked(const Group& g, const Prefix& word) {
    if (g.PackedCount() == 0) return false;
    const uint64_t* key = word.key;
    uint32_t lo = 0, hi = g.PackedCount();
    NarrowByTable(g, key[0], word.text.size(), lo, hi);
    if (!g.keys.empty()) {
        const uint32_t at = LowerBound(g.keys.data(), lo, hi, key[0]);
        return at < hi && g.keys[at] == key[0];
    }
    const WideKey wanted{key[0], key[1]};
    const WideKey* first = g.wideKeys.data() + lo;
    const WideKey* at = std::lower_bound(first, g.wideKeys.data() + hi, wanted);
    return at != g.wideKeys.data() + hi && *at == wanted;
}

void WordIndex::FindPlain(const Group& g, std::string_view prefix, uint32_t& lo, uint32_t& hi) {
    uint32_t a = 0, b = g.PlainCount();
    while (a < b) {
        uint32_t m = a + (b - a) / 2;
        if (ComparePrefixFolded(PlainEntry(g, m), prefix) < 0) a = m + 1; else b = m;
    }
    uint32_t c = a, d = g.PlainCount();
    while (c < d) {
        uint32_t m = c + (d - c) / 2;
        if (ComparePrefixFolded(PlainEntry(g, m), prefix) <= 0) c = m + 1; else d = m;
    }
    lo = a;
    hi = c;
}

WordIndex::Span WordIndex::Find(const Group& g, const Prefix& prefix) {
    Span s{&g, 0, 0, 0, 0};
    // Packed keys are words of a to z: only a prefix of letters can begin one.
    if (prefix.packed && g.PackedCount() > 0) FindPacked(g, prefix, s.lo, s.hi);
    if (g.PlainCount() > 0) FindPlain(g, prefix.text, s.plainLo, s.plainHi);
    return s;
}

template <bool Lowered>
bool WordIndex::Holds(std::string_view word) const {
    if (word.empty()) return false;
    const Prefix read = Read(word);
    if (read.packed && (Lowered || AllLetters<false>(word))) {
        // Only a packed key can equal a word of letters this short.
        const Group* g = GroupOfLength(read.length);
        if (!g) return false;
        return HoldsPacked(*g, read);
    }
    const Group* g = GroupOfLength(read.length);
    if (!g || g->PlainCount() == 0) return false;
    // Every plain entry of the group has the word's length, so "begins with the word,
    // regardless of case" means "equals it folded"; among those, look for the exact text.
    uint32_t lo, hi;
    FindPlain(*g, word, lo, hi);
    for (uint32_t i = lo; i < hi; ++i) {
        std::string_view e = PlainEntry(*g, i);
        bool same = e.size() == word.size();
        for (size_t j = 0; same && j < e.size(); ++j) {
            unsigned char w = static_cast<unsigned char>(word[j]);
            same = static_cast<unsigned char>(e[j]) == (Lowered ? Fold(w) : w);
        }
        if (same) return true;
    }
    return false;
}

bool WordIndex::Contains(std::string_view word) const { return Holds<false>(word); }
bool WordIndex::ContainsLowered(std::string_view word) const { return Holds<true>(word); }

WordIndex::Matches WordIndex::Match(int minLength, int maxLength, std::string_view prefix) const {
    return Match(minLength, maxLength, Read(prefix));
}

void WordIndex::Matches::Take(Span s) {
    if (s.lo == s.hi && s.plainLo == s.plainHi) return;
    _count += (s.hi - s.lo) + (s.plainHi - s.plainLo);
    _passing += (s.hi - s.lo) + PlainPassingIn(*s.group, s.plainLo, s.plainHi);
    if (_inlineCount < _inline.size()) _inline[_inlineCount++] = s; else _more.push_back(s);
}

WordIndex::Matches WordIndex::Match(int minLength, int maxLength, const Prefix& prefix) const {
    Matches m;
    // No entry shorter than the prefix can begin with it.
    auto [first, last] = GroupRange(std::max(minLength, prefix.length), maxLength);
    for (size_t i = first; i < last; ++i) m.Take(Find(_groups[i], prefix));
    return m;
}

std::string WordIndex::PickPassing(const Matches& matches, size_t k) const {
    std::string found;
    bool done = false;
    // Within a group the packed keys come first; plain entries that pass (words too long
    // to pack) only occur in groups without keys, so the order is the words' order.
    matches.Each([&](const Span& s) {
        if (done) return;
        const Group& g = *s.group;
        const size_t packed = s.hi - s.lo;
        const size_t here = packed + PlainPassingIn(g, s.plainLo, s.plainHi);
        if (k >= here) {
            k -= here;
            return;
        }
        done = true;
        if (k < packed) {
            found.resize(static_cast<size_t>(g.length));
            Unpack(g, s.lo + static_cast<uint32_t>(k), found.data());
            return;
        }
        // The plain entry j with passBefore[j] == passBefore[lo] + k that passes itself.
        uint32_t target = g.plainPassBefore[s.plainLo] + static_cast<uint32_t>(k - packed);
        auto it = std::upper_bound(g.plainPassBefore.begin() + s.plainLo + 1, g.plainPassBefore.begin() + s.plainHi + 1,
                                   target);
        found = PlainEntry(g, static_cast<uint32_t>(it - g.plainPassBefore.begin()) - 1);
    });
    return found;
}

void WordIndex::ForEach(const Matches& matches, bool passingOnly,
                        const std::function<void(std::string_view)>& visit) const {
    char buffer[kMaxPackedLength];
    matches.Each([&](const Span& s) {
        const Group& g = *s.group;
        for (uint32_t j = s.lo; j < s.hi; ++j) {
            Unpack(g, j, buffer);
            visit(std::string_view(buffer, static_cast<size_t>(g.length)));
        }
        for (uint32_t j = s.plainLo; j < s.plainHi; ++j) {
            std::string_view e = PlainEntry(g, j);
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

size_t WordIndex::MemoryBytes() const {
    size_t bytes = sizeof(*this) + _groups.capacity() * sizeof(Group);
    for (const Group& g : _groups) {
        bytes += g.keys.capacity() * sizeof(uint64_t) + g.wideKeys.capacity() * sizeof(WideKey);
        bytes += (g.firstTwo.capacity() + g.plainOffsets.capacity() + g.plainPassBefore.capacity()) * sizeof(uint32_t);
        bytes += g.third.capacity() * sizeof(uint16_t);
        if (g.plainText.capacity() > sizeof(std::string)) bytes += g.plainText.capacity();
    }
    return bytes;
}

size_t WordIndex::PlainTextBytes() const {
    size_t bytes = 0;
    for (const Group& g : _groups) bytes += g.plainText.size();
    return bytes;
}
