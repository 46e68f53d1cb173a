#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// One word list, indexed for the dictionary's questions. Entries are grouped by length
// (in 16-bit text units, as the game counts letters) and sorted within a group by their
// case-folded text, so every prefix is one contiguous range found by binary search; a
// table on the first two letters narrows that search to a handful of entries, and the next
// four letters of every entry, packed into one number, let it run without touching the text. Entries
// with equal folded text keep their file order, and a list read with duplicates keeps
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

    // The entries of length minLength..maxLength (inclusive) that begin with prefix,
    // compared without regard to case: found once, then counted, picked from or listed.
    class Matches;
    Matches Match(int minLength, int maxLength, std::string_view prefix) const;
    // The k-th (0-based) entry of a to z among the matches.
    std::string_view PickPassing(const Matches& matches, size_t k) const;
    void ForEach(const Matches& matches, bool passingOnly, const std::function<void(std::string_view)>& visit) const;

    // The same in one call each.
    size_t Count(int minLength, int maxLength, std::string_view prefix, bool passingOnly) const;
    void ForEach(int minLength, int maxLength, std::string_view prefix, bool passingOnly,
                 const std::function<void(std::string_view)>& visit) const;

    // Memory of the index itself (groups, offsets, tables), not of the words' text.
    size_t IndexBytes() const;
    size_t TextBytes() const { return _text.size(); }

    // Helpers shared with anything that must count and compare the same way.
    static int Utf16Length(std::string_view s);
    static bool PassesPattern(std::string_view s);  // "^[a-z]+$"
    static std::string FoldCase(std::string_view s);  // ASCII letters to lower case

private:
    struct Group;
    struct Span {
        const Group* group;
        uint32_t lo, hi;
    };

public:
    class Matches {
    public:
        size_t Count() const { return _count; }
        size_t PassingCount() const { return _passing; }

    private:
        friend class WordIndex;
        void Add(Span s);
        std::array<Span, 8> _inline{};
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
    static constexpr int kClasses = 29;  // end of text, below 'a', 'a'..'z', above 'z'
    struct Group {
        int length = 0;
        bool lowerOnly = true;  // no capital A to Z: entries compare as their own folded text
        uint32_t textStart = 0;  // entry i is _text[textStart + offsets[i], textStart + offsets[i+1])
        std::vector<uint32_t> offsets;      // entries + 1
        std::vector<uint32_t> passBefore;   // entries + 1; empty when every entry passes
        std::vector<uint32_t> twoLetter;    // kClasses^2 + 1 first indices, by the first two classes
        std::vector<uint32_t> keys;         // folded letters 3 to 6 of each entry, big-endian, 0 past the end
        size_t Size() const { return offsets.size() - 1; }
    };
    std::string_view Entry(const Group& g, size_t i) const;
    size_t PassingIn(const Group& g, uint32_t lo, uint32_t hi) const;
    Span Find(const Group& g, std::string_view foldedPrefix) const;
    std::pair<size_t, size_t> GroupRange(int minLength, int maxLength) const;
    static int ClassOf(std::string_view folded, size_t i);
    static uint32_t KeyOf(std::string_view text, size_t count);  // folded bytes 2..2+count, big-endian

    std::string _text;
    std::vector<Group> _groups;  // by increasing length
    size_t _entryCount = 0;
    size_t _passingCount = 0;
    size_t _carriageReturns = 0;
};
