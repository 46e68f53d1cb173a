#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One word list, indexed for the dictionary's questions. Entries are grouped by length
// (in 16-bit text units, as the game counts letters). Within a group, every entry of a to z
// only (nearly all of them) is kept as a packed key of 5 bits a letter, big-endian, so the
// keys sort like the words and every prefix is one contiguous run of keys: one 64-bit key
// holds 12 letters, words of 13 to 24 letters take a second one. The keys are the words,
// no text is kept for them. A table on the first two letters narrows the search to a
// handful of keys before a branch-free binary search. Anything else (capitals, marks,
// digits, longer words) is kept as plain text beside the keys, sorted by
// its case-folded text, file order kept among equals. A list read with duplicates keeps
// them (each counts once more in a random pick) unless it is built as a set.
class WordIndex {
public:
    // Splits at every "\n", drops one carriage return at the end of a line (a list saved
    // with CRLF line ends is the same list) and then empty pieces; nothing else is done to
    // a line. As a set, exact duplicates collapse.
    void Build(std::string_view text, bool asSet);

    size_t EntryCount() const { return _entryCount; }
    // Entries that may be offered as completions: lower-case a to z only.
    size_t PassingCount() const { return _passingCount; }
    // Lines whose ending carriage return was dropped.
    bool HasCarriageReturns() const { return _carriageReturns > 0; }
    size_t CarriageReturnCount() const { return _carriageReturns; }

    // Whether the list holds exactly this text.
    bool Contains(std::string_view word) const;
    // Whether the list holds this text with its capitals A to Z lowered, without a copy.
    bool ContainsLowered(std::string_view word) const;

    // A prefix read once for every list asked about it: its letters as keys when it is
    // letters a to z (either case) only and no longer than a packed word.
    struct Prefix {
        std::string_view text;
        uint64_t key[2] = {0, 0};
        int length = 0;        // as the game counts letters
        bool packed = false;   // key holds it; otherwise no packed word begins with it
    };
    static Prefix Read(std::string_view prefix);

    // The entries of length minLength..maxLength (inclusive) that begin with prefix,
    // compared without regard to case: found once, then counted, picked from or listed.
    class Matches;
    Matches Match(int minLength, int maxLength, std::string_view prefix) const;
    Matches Match(int minLength, int maxLength, const Prefix& prefix) const;
    // The k-th (0-based) entry of a to z among the matches, in the order of the groups'
    // lengths and then of the words; empty when k is past the end.
    std::string PickPassing(const Matches& matches, size_t k) const;
    void ForEach(const Matches& matches, bool passingOnly, const std::function<void(std::string_view)>& visit) const;

    // The same in one call each.
    size_t Count(int minLength, int maxLength, std::string_view prefix, bool passingOnly) const;
    void ForEach(int minLength, int maxLength, std::string_view prefix, bool passingOnly,
                 const std::function<void(std::string_view)>& visit) const;

    // Memory the index holds, the words themselves included.
    size_t MemoryBytes() const;
    // Of which plain text, for the entries that could not be packed.
    size_t PlainTextBytes() const;

    // Helpers shared with anything that must count and compare the same way.
    static int Utf16Length(std::string_view s);
    static bool PassesPattern(std::string_view s);  // "^[a-z]+$"
    static std::string FoldCase(std::string_view s);  // ASCII letters to lower case

    static constexpr int kLettersPerKey = 12;
    static constexpr int kMaxPackedLength = 2 * kLettersPerKey;

private:
    struct Group;
    struct Span {
        const Group* group;
        uint32_t lo, hi;            // packed keys
        uint32_t plainLo, plainHi;  // plain entries
    };

public:
    class Matches {
    public:
        size_t Count() const { return _count; }
        size_t PassingCount() const { return _passing; }

    private:
        friend class WordIndex;
        void Take(Span s);  // counts it and keeps it when it holds any entry
        std::array<Span, 4> _inline;
        size_t _inlineCount = 0;
        std::vector<Span> _more;  // only for queries over many lengths
        size_t _count = 0, _passing = 0;
        template <class F>
        void Each(F f) const {
            for (size_t i = 0; i < _inlineCount; ++i) f(_inline[i]);
            for (const Span& s : _more) f(s);
        }
    };

private:
    // Letters 13 to 24 of a word, for groups of longer words.
    struct WideKey {
        uint64_t head = 0, tail = 0;
        bool operator==(const WideKey&) const = default;
        bool operator<(const WideKey& o) const { return head < o.head || (head == o.head && tail < o.tail); }
    };
    struct Group {
        // What every search reads comes first, together.
        int length = 0;
        uint32_t packedCount = 0;        // keys or wide keys, not counting the keys that close the group
        uint32_t plainCount = 0;
        std::vector<uint64_t> keys;      // groups of up to 12 letters, then a few keys above any word
        // By the first two letters (26 * 26 + 1 cells): the first index into the keys in the
        // low bits, and 1 + the cell's slot in third (0: none) in the high bits. Empty for
        // small groups.
        std::vector<uint32_t> firstTwo;
        std::vector<uint16_t> third;     // per slot, 27 starts by the third letter, from the cell's start
        std::vector<WideKey> wideKeys;   // groups of 13 to 24 letters
        std::string plainText;           // entry i is plainText[plainOffsets[i], plainOffsets[i+1])
        std::vector<uint32_t> plainOffsets;
        std::vector<uint32_t> plainPassBefore;  // plain entries + 1; empty when no plain entry passes
        uint32_t PackedCount() const { return packedCount; }
        uint32_t PlainCount() const { return plainCount; }
    };
    struct Pending;

    static void BuildGroup(Group& g, Pending& p, bool asSet);
    static void BuildFirstTwo(Group& g);
    static constexpr int kCellStartBits = 20;
    static constexpr uint32_t kCellStartMask = (1u << kCellStartBits) - 1;
    static size_t CellOf(uint64_t head);
    static size_t NarrowByTable(const Group& g, uint64_t head, size_t count, uint32_t& lo, uint32_t& hi);
    static void BuildPlain(Group& g, std::vector<std::string_view>& lines, bool asSet);

    static Span Find(const Group& g, const Prefix& prefix);
    static void FindPacked(const Group& g, const Prefix& prefix, uint32_t& lo, uint32_t& hi);
    static bool HoldsPacked(const Group& g, const Prefix& word);
    static void FindPlain(const Group& g, std::string_view prefix, uint32_t& lo, uint32_t& hi);
    template <bool Lowered>
    bool Holds(std::string_view word) const;
    const Group* GroupOfLength(int length) const;
    std::pair<size_t, size_t> GroupRange(int minLength, int maxLength) const;
    static std::string_view PlainEntry(const Group& g, uint32_t i);
    static uint32_t PlainPassingIn(const Group& g, uint32_t lo, uint32_t hi);
    static void Unpack(const Group& g, uint32_t i, char* out);

    std::vector<Group> _groups;  // by increasing length
    // The first group of at least each short length, so that a query finds its group at once.
    static constexpr int kDirectLengths = 64;
    std::array<uint16_t, kDirectLengths + 2> _firstGroupFrom{};
    size_t _entryCount = 0;
    size_t _passingCount = 0;
    size_t _carriageReturns = 0;
};
