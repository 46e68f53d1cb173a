/*
 * Turns design JSON into a GameDesignData or throws a DesignDataError at the first fault, so a
 * caller gets a complete record or none. LoadFile bounds the size and passes the text to Parse,
 * which builds a document while refusing repeated keys, then reads numbers, tables, levels and
 * ranks. That order matters: checking a row's length needs the multiplier index, colours and signs
 * already in the record. One Reader carries the file label and words the faults. The two checks
 * meant for a loaded record, for unset templates and absent pictures, return lists instead of
 * throwing.
 */
#include "data/DesignDataLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/Hash.h"

using nlohmann::json;

namespace {

// These keys are shared by the lookup, the list of known fields and the paths in fault messages,
// so the three cannot drift apart.
const char* const kLevelsKey = "levels";
const char* const kRanksKey = "ranks";
const char* const kBackgroundsKey = "backgrounds";
const char* const kColorsKey = "multiplierColors";
const char* const kSignsKey = "completeSigns";
constexpr int kMaxRows = 8;
// Also the offset into completeSigns: a row of 3 letters takes entry 0.
constexpr int kShortestRow = 3;

// Bounds on the numbers that are added or multiplied in play, chosen so no sum or product
// can leave the 32-bit range: a level's target is at most 8 rows x kMaxTarget words, and
// that times kMaxScorePerWord (8e8) stays well below 2^31 even when a level collects more
// than its target. A row's length is at least multiplierStartIndex + 1.
constexpr int32_t kMaxScorePerWord = 100000;
constexpr int32_t kMaxTarget = 1000;
// The bound also keeps multiplierStartIndex + 1 in CheckRowLength from overflowing.
constexpr int32_t kMaxMultiplierStartIndex = 1000;
constexpr int32_t kMaxCards = 10000;  // the deck at the start, and an extra-cards purchase
constexpr int32_t kNoMax = std::numeric_limits<int32_t>::max();

// Words a value for the "found ..." part of a fault. Texts go through dump(), which quotes and
// escapes them, so a line break inside a text cannot split the one-line message. Lists and objects
// are only named by kind, since their contents could be of any length.
std::string Describe(const json& v) {
    switch (v.type()) {
        case json::value_t::null: return "null";
        case json::value_t::boolean: return v.get<bool>() ? "true" : "false";
        case json::value_t::string: return "the text " + v.dump();
        case json::value_t::number_float:
        case json::value_t::number_integer:
        case json::value_t::number_unsigned: return "the number " + v.dump();
        case json::value_t::array: return "a list";
        case json::value_t::object: return "an object";
        default: return "a value of unknown kind";
    }
}

// Only 1 takes the singular, so an empty list reads "0 entries".
std::string Plural(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// An empty path stands for the root object, whose fields are named without a leading dot.
// Field(Item("levels", 3), "targetCounts") gives "levels[3].targetCounts".
std::string Field(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }
std::string Item(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

// Checks the kind and range of single JSON values and turns them into plain C++ ones. It holds
// nothing but the file label; the caller passes the path of each value along. Required and List
// return references into the document, so the document must outlive their use.
class Reader {
public:
    explicit Reader(std::string label) : _label(std::move(label)) {}

    // Never returns, which is why the helpers can use a value right after a failed check's if
    // without an else.
    [[noreturn]] void Fail(const std::string& path, const std::string& what) const {
        throw DesignDataError(_label + ": " + (path.empty() ? "" : path + ": ") + what);
    }

    void Object(const json& v, const std::string& path) const {
        if (!v.is_object()) Fail(path, "expected an object, found " + Describe(v));
    }

    // Expects an object, so callers run Object first. Without this check a misspelt optional field
    // would go unnoticed and the default would be used in its place.
    void OnlyKnown(const json& obj, const std::string& path, std::initializer_list<const char*> known) const {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            bool ok = std::any_of(known.begin(), known.end(), [&](const char* k) { return it.key() == k; });
            if (ok) continue;
            std::string list;
            for (const char* k : known) list += (list.empty() ? "" : ", ") + std::string(k);
            Fail(Field(path, it.key()), "unknown field (known here: " + list + ")");
        }
    }

    // A field given as null counts as present here; the type check that follows is what refuses
    // it.
    const json& Required(const json& obj, const std::string& path, const char* key) const {
        auto it = obj.find(key);
        if (it == obj.end()) Fail(Field(path, key), "missing");
        return *it;
    }

    // max, when below the 32-bit maximum, comes with the reason for the bound.
    int32_t Int(const json& v, const std::string& path, int32_t min, int32_t max = kNoMax,
                const char* why = "") const {
        // The test goes by how the number is written, not by its value: 3.0 and 1e2 are parsed as
        // floating point and refused, although both are whole.
        if (!v.is_number_integer()) Fail(path, "expected a whole number, found " + Describe(v));
        // The parser stores numbers without a minus sign as unsigned 64-bit, so each kind is
        // compared in its own type. Read as signed, 18446744073709551615 would turn into -1 and
        // seem to fit.
        bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t(std::numeric_limits<int32_t>::max())
                                           : (v.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                              v.get<int64_t>() <= std::numeric_limits<int32_t>::max());
        if (!fits) Fail(path, v.dump() + " does not fit a 32-bit whole number");
        auto n = static_cast<int32_t>(v.get<int64_t>());
        if (n < min) Fail(path, std::to_string(n) + "; must be at least " + std::to_string(min));
        if (n > max) Fail(path, std::to_string(n) + "; must be at most " + std::to_string(max) + " (" + why + ")");
        return n;
    }

    // The fallback is returned as it is, without the range check, so it must already be a valid
    // value. Only an absent key takes it; a null goes on to Int and fails.
    int32_t OptionalInt(const json& obj, const std::string& path, const char* key, int32_t fallback, int32_t min,
                        int32_t max = kNoMax, const char* why = "") const {
        auto it = obj.find(key);
        return it == obj.end() ? fallback : Int(*it, Field(path, key), min, max, why);
    }

    std::string Text(const json& v, const std::string& path, bool allowEmpty) const {
        if (!v.is_string()) Fail(path, "expected a text, found " + Describe(v));
        std::string s = v.get<std::string>();
        if (!allowEmpty && s.empty()) Fail(path, "empty text");
        return s;
    }

    // Hands back the reference it was given, so that it can wrap Required in one expression
    // without copying the list.
    const json& List(const json& v, const std::string& path, bool allowEmpty) const {
        if (!v.is_array()) Fail(path, "expected a list, found " + Describe(v));
        if (!allowEmpty && v.empty()) Fail(path, "empty list; at least one entry is needed");
        return v;
    }

    engine::Color Colour(const json& v, const std::string& path) const {
        if (!v.is_array() || (v.size() != 3 && v.size() != 4))
            Fail(path, "expected a colour [r, g, b] or [r, g, b, a], found " +
                           (v.is_array() ? "a list of " + Plural(v.size(), "entry", "entries") : Describe(v)));
        // Starting from ones makes the colour opaque when only three entries are given; the first
        // three are always overwritten.
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < v.size(); ++i) {
            const json& x = v[i];
            if (!x.is_number()) Fail(Item(path, i), "expected a number in [0, 1], found " + Describe(x));
            double d = x.get<double>();
            // Compared as a double, before narrowing: 1.00000001 would round to exactly 1 as a
            // float and slip through. The negated form also refuses a NaN, for which both
            // comparisons are false.
            if (!(d >= 0.0 && d <= 1.0)) Fail(Item(path, i), x.dump() + " is outside [0, 1]");
            c[i] = static_cast<float>(d);
        }
        return {c[0], c[1], c[2], c[3]};
    }

private:
    std::string _label;
};

// nlohmann keeps the last of two equal keys without a word; a designer who pasted a field
// twice should hear about it. A SAX handler that builds the document as the plain parser
// does, tracks the path and refuses a repeated key. (nlohmann's callback parser would do
// the same job, but after every object it closes it scans the enclosing list for discarded
// entries, which makes a long list of levels load in time growing with its square.)
class DuplicateKeyGuard {
public:
    // The builder writes straight into root as events arrive, and the reader is kept by reference,
    // so both must outlive the guard.
    DuplicateKeyGuard(const Reader& reader, json& root) : _reader(reader), _builder(root) {}

    // Every value event first calls Value, so that the position in an enclosing list is right, and
    // then goes on to the builder. The bookkeeping helpers return true just to fit into the &&
    // chain; the result is the builder's.
    bool null() { return Value() && _builder.null(); }
    bool boolean(bool b) { return Value() && _builder.boolean(b); }
    bool number_integer(json::number_integer_t n) { return Value() && _builder.number_integer(n); }
    bool number_unsigned(json::number_unsigned_t n) { return Value() && _builder.number_unsigned(n); }
    bool number_float(json::number_float_t n, const json::string_t& s) { return Value() && _builder.number_float(n, s); }
    bool string(json::string_t& s) { return Value() && _builder.string(s); }
    bool binary(json::binary_t& b) { return Value() && _builder.binary(b); }
    // Value must come before Push: the new object is an entry of the list around it, and after
    // Push the count would look at the object's own frame instead.
    bool start_object(std::size_t n) { return Value() && Push(true) && _builder.start_object(n); }
    bool start_array(std::size_t n) { return Value() && Push(false) && _builder.start_array(n); }
    bool end_object() { return Pop() && _builder.end_object(); }
    bool end_array() { return Pop() && _builder.end_array(); }
    // Keys only occur inside an object, so there is always an open frame here. The key is stored
    // before the check so that Path can name it: a second cardPackSize in the first level is
    // reported as "levels[0].cardPackSize: given twice".
    bool key(json::string_t& k) {
        Frame& f = _frames.back();
        f.key = k;
        if (!f.keys.insert(f.key).second) _reader.Fail(Path(), "given twice");
        return _builder.key(k);
    }
    bool parse_error(std::size_t at, const std::string& token, const nlohmann::detail::exception& e) {
        return _builder.parse_error(at, token, e);  // throws the parser's own exception
    }

private:
    // One object or list that is still open. Objects use the keys seen so far and the current key;
    // lists use the index, which starts at -1 so that the first value makes it 0.
    struct Frame {
        bool isObject = false;
        // Kept per object, so the same key in two different levels is no repeat.
        std::set<std::string> keys;
        std::string key;
        long index = -1;
    };
    bool Push(bool isObject) {
        _frames.emplace_back();
        _frames.back().isObject = isObject;
        return true;
    }
    bool Pop() {
        _frames.pop_back();
        return true;
    }
    // A value starts: in a list, it is the next entry.
    bool Value() {
        // In an object the position is already known from the key, so only lists count.
        if (!_frames.empty() && !_frames.back().isObject) ++_frames.back().index;
        return true;
    }
    // Joins the frames from the outermost inwards, leaving out those that have no key or entry
    // yet.
    std::string Path() const {
        std::string p;
        for (const Frame& f : _frames) {
            if (f.isObject) {
                if (!f.key.empty()) p = Field(p, f.key);
            } else if (f.index >= 0) {
                p = Item(p, static_cast<size_t>(f.index));
            }
        }
        return p;
    }
    const Reader& _reader;
    nlohmann::detail::json_sax_dom_parser<json> _builder;
    std::vector<Frame> _frames;
};

// Each field passes its present value in d as the fallback, so the defaults are those
// GameDesignData starts with and an absent field leaves them untouched.
void ReadNumbers(const Reader& r, const json& root, GameDesignData& d) {
    d.multiplierStartIndex = r.OptionalInt(root, "", "multiplierStartIndex", d.multiplierStartIndex, 0,
                                           kMaxMultiplierStartIndex, "a row is longer than this index");
    d.scorePerWord = r.OptionalInt(root, "", "scorePerWord", d.scorePerWord, 0, kMaxScorePerWord,
                                   "a level's points must stay within 32 bits");
    d.jokerButtonAppearWhenBelow = r.OptionalInt(root, "", "jokerButtonAppearWhenBelow", d.jokerButtonAppearWhenBelow, 0);
    d.jokerCardPrice = r.OptionalInt(root, "", "jokerCardPrice", d.jokerCardPrice, 0);
    d.undoPrice = r.OptionalInt(root, "", "undoPrice", d.undoPrice, 0);
    d.gameOverCardsPrice = r.OptionalInt(root, "", "gameOverCardsPrice", d.gameOverCardsPrice, 0);
    // At least 1, where the prices above may be 0.
    d.gameOverCardsBuyAmount = r.OptionalInt(root, "", "gameOverCardsBuyAmount", d.gameOverCardsBuyAmount, 1,
                                             kMaxCards, "the deck's count must stay within 32 bits");
    if (auto it = root.find("lettersInRarityOrder"); it != root.end()) {
        std::string s = r.Text(*it, "lettersInRarityOrder", false);
        // Sorting a copy checks length, alphabet and repeats in one comparison: with a second E in
        // place of Z the sorted text starts "ABCDEEF" and no longer matches. The record keeps the
        // authored order.
        std::string sorted = s;
        std::sort(sorted.begin(), sorted.end());
        if (sorted != "ABCDEFGHIJKLMNOPQRSTUVWXYZ")
            r.Fail("lettersInRarityOrder", "must hold each of the 26 capital letters A to Z exactly once");
        d.lettersInRarityOrder = s;
    }
}

void ReadTables(const Reader& r, const json& root, GameDesignData& d) {
    const json& colours = r.List(r.Required(root, "", kColorsKey), kColorsKey, false);
    for (size_t i = 0; i < colours.size(); ++i) d.multiplierColors.push_back(r.Colour(colours[i], Item(kColorsKey, i)));

    const json& signs = r.List(r.Required(root, "", kSignsKey), kSignsKey, false);
    for (size_t i = 0; i < signs.size(); ++i) d.completeSignKeys.push_back(r.Text(signs[i], Item(kSignsKey, i), false));
    // One template for each sign key, so that entry i of both lists belongs together. They are
    // filled in after loading, and UnwiredTemplates reports those still unset.
    d.completeSignPrefabs.resize(d.completeSignKeys.size());

    const json& backgrounds = r.List(r.Required(root, "", kBackgroundsKey), kBackgroundsKey, false);
    std::vector<std::string> pictures;
    for (size_t i = 0; i < backgrounds.size(); ++i)
        pictures.push_back(r.Text(backgrounds[i], Item(kBackgroundsKey, i), false));
    d.SetBackgroundSprites(std::move(pictures));
}

// Refuses a length for which play would index past the colours or the signs. With
// multiplierStartIndex 2, a row of 5 letters takes colour 5 - 2 - 1 = 2 and sign 5 - 3 = 2, so
// each list needs at least 3 entries. The record must already hold the index and both tables.
void CheckRowLength(const Reader& r, const GameDesignData& d, int32_t length, const std::string& path) {
    // A negative length is shown as 0 letters, because cast to size_t it would print as a huge
    // number.
    if (length < kShortestRow) r.Fail(path, Plural(size_t(length < 0 ? 0 : length), "letter", "letters") +
                                                "; a row needs at least 3");
    // Matters once multiplierStartIndex is above 2: at 4, a row of 4 letters passes the check
    // above but needs 5.
    if (length < d.multiplierStartIndex + 1)
        r.Fail(path, std::to_string(length) + " letters; with multiplierStartIndex " +
                         std::to_string(d.multiplierStartIndex) + " a row needs at least " +
                         std::to_string(d.multiplierStartIndex + 1));
    // The two checks above keep this difference and the one for the sign at zero or more, so
    // neither cast can wrap round.
    size_t colour = static_cast<size_t>(length - d.multiplierStartIndex - 1);
    if (colour >= d.multiplierColors.size())
        r.Fail(path, "a row of " + std::to_string(length) + " letters takes multiplierColors[" +
                         std::to_string(colour) + "], but there are " +
                         Plural(d.multiplierColors.size(), "colour", "colours"));
    size_t sign = static_cast<size_t>(length - kShortestRow);
    if (sign >= d.completeSignKeys.size())
        r.Fail(path, "a row of " + std::to_string(length) + " letters takes completeSigns[" + std::to_string(sign) +
                         "], but there " + (d.completeSignKeys.size() == 1 ? "is " : "are ") +
                         Plural(d.completeSignKeys.size(), "sign", "signs"));
}

// n is the position in the list counted from 0, so a level without a levelNumber gets n + 1.
LevelData ReadLevel(const Reader& r, const GameDesignData& d, const json& v, const std::string& path, size_t n) {
    r.Object(v, path);
    // Comes before the fields are read, so that a misspelt required field is reported as unknown,
    // under the name that was written, rather than as missing.
    r.OnlyKnown(v, path, {"levelNumber", "wordLengths", "targetCounts", "cardPackSize"});
    LevelData level;
    level.levelNumber = r.OptionalInt(v, path, "levelNumber", static_cast<int32_t>(n + 1),
                                      std::numeric_limits<int32_t>::min());
    std::string lengthsPath = Field(path, "wordLengths");
    const json& lengths = r.List(r.Required(v, path, "wordLengths"), lengthsPath, false);
    if (lengths.size() > kMaxRows)
        r.Fail(lengthsPath, Plural(lengths.size(), "word row", "word rows") + "; a level has at most 8");
    for (size_t i = 0; i < lengths.size(); ++i) {
        // Int is given the whole 32-bit range so that a short row reaches CheckRowLength, whose
        // messages say why the length is refused.
        int32_t len = r.Int(lengths[i], Item(lengthsPath, i), std::numeric_limits<int32_t>::min());
        CheckRowLength(r, d, len, Item(lengthsPath, i));
        level.wordLengths.push_back(len);
    }
    std::string targetsPath = Field(path, "targetCounts");
    // An empty list is let through here so that the next check can report it against the rows, as
    // in "0 entries for 3 word rows".
    const json& targets = r.List(r.Required(v, path, "targetCounts"), targetsPath, true);
    // Only too few entries are a fault. Surplus ones are kept in the record, so targetCounts can
    // be longer than wordLengths and the number of rows must be taken from wordLengths.
    if (targets.size() < lengths.size())
        r.Fail(targetsPath, Plural(targets.size(), "entry", "entries") + " for " +
                                Plural(lengths.size(), "word row", "word rows"));
    for (size_t i = 0; i < targets.size(); ++i) {
        const json& t = targets[i];
        // Entries past the last row are never read, but must still be whole numbers.
        const bool read = i < lengths.size();
        // Handles integers only; a value of another kind falls through to Int, which names what it
        // found.
        if (read && t.is_number_integer() && t.get<int64_t>() < 1)
            r.Fail(Item(targetsPath, i), t.dump() + "; every row must collect at least 1 word");
        // The cap applies only to entries that belong to a row: with two rows, targets of 3, 2 and
        // 5000 load, while 5000 in either of the first two places is refused.
        level.targetCounts.push_back(r.Int(t, Item(targetsPath, i), std::numeric_limits<int32_t>::min(),
                                           read ? kMaxTarget : kNoMax, "a level's words and points must stay within 32 bits"));
    }
    level.cardPackSize = r.Int(r.Required(v, path, "cardPackSize"), Field(path, "cardPackSize"), 1, kMaxCards,
                               "the deck's count must stay within 32 bits");
    return level;
}

// `last` only relaxes the points: the final rank may have 0, while a negative number is still
// refused by Int.
RankData ReadRank(const Reader& r, const json& v, const std::string& path, bool last) {
    r.Object(v, path);
    r.OnlyKnown(v, path, {"name", "description", "pointsRequiredToPass", "sprite"});
    RankData rank;
    rank.name = r.Text(r.Required(v, path, "name"), Field(path, "name"), false);
    // May be empty, but if given it must be a text; null is refused.
    if (auto it = v.find("description"); it != v.end()) rank.description = r.Text(*it, Field(path, "description"), true);
    std::string pointsPath = Field(path, "pointsRequiredToPass");
    const json& points = r.Required(v, path, "pointsRequiredToPass");
    if (!last && points.is_number_integer() && points.get<int64_t>() < 1)
        r.Fail(pointsPath, points.dump() + "; every rank but the last needs a positive number of points");
    rank.pointsRequiredToPass = r.Int(points, pointsPath, 0);
    rank.sprite = r.Text(r.Required(v, path, "sprite"), Field(path, "sprite"), false);
    return rank;
}

}  // namespace

GameDesignData DesignDataLoader::Parse(const std::string& jsonText, const std::string& fileLabel) {
    Reader r(fileLabel);
    json root;
    try {
        DuplicateKeyGuard guard(r, root);
        // Text after the end of the document is a syntax fault too. A repeated key throws
        // DesignDataError, which is no json::exception, so it passes the catch below with its path
        // intact.
        json::sax_parse(jsonText, &guard);
    } catch (const json::exception& e) {
        // Syntax faults, and numbers no double can hold (1e400), alike.
        std::string what = e.what();
        // The library starts its messages with an identifier in square brackets; the cut keeps
        // only the readable part after it. A message without one stays whole.
        if (auto p = what.find("] "); p != std::string::npos) what = what.substr(p + 2);
        r.Fail("", "not valid JSON: " + what);
    }
    // Any JSON value can stand at the top, a list for instance, and the lookups by key below need
    // an object.
    r.Object(root, "");
    r.OnlyKnown(root, "", {"multiplierStartIndex", "scorePerWord", "jokerButtonAppearWhenBelow", "jokerCardPrice",
                           "undoPrice", "gameOverCardsPrice", "gameOverCardsBuyAmount", "lettersInRarityOrder",
                           kColorsKey, kSignsKey, kBackgroundsKey, kLevelsKey, kRanksKey});
    GameDesignData d;
    ReadNumbers(r, root, d);
    ReadTables(r, root, d);

    const json& levels = r.List(r.Required(root, "", kLevelsKey), kLevelsKey, false);
    for (size_t i = 0; i < levels.size(); ++i) d.levels.push_back(ReadLevel(r, d, levels[i], Item(kLevelsKey, i), i));

    const json& ranks = r.List(r.Required(root, "", kRanksKey), kRanksKey, false);
    for (size_t i = 0; i < ranks.size(); ++i)
        d.playerRanksInOrder.push_back(ReadRank(r, ranks[i], Item(kRanksKey, i), i + 1 == ranks.size()));
    // Taken over the raw text, so a change in spacing alone also changes the hash.
    d.sourceHash = engine::Fnv1a::Of(jsonText);
    return d;
}

namespace {
// Whole division, so the limit should stay a whole number of MiB for the text to be exact; 16 *
// 1024 * 1024 bytes gives "16 MiB".
std::string SizeLimitText() { return std::to_string(DesignDataLoader::kMaxFileBytes / (1024 * 1024)) + " MiB"; }

[[noreturn]] void RefuseSize(const std::string& label, const std::string& size) {
    throw DesignDataError(label + ": " + size + " is more than a design file may hold (" + SizeLimitText() +
                          "); a campaign of 100,000 levels takes about 10 MB");
}

// The whole file, read no further than one byte past the limit, so that neither a huge
// file nor one that is still growing (or no regular file at all) is read in full.
std::string ReadWithinLimit(std::ifstream& in, const std::string& label) {
    std::string text;
    char chunk[1 << 16];
    // The last chunk is usually short: read then reports failure, but gcount still tells how many
    // bytes arrived. The next read on the failed stream delivers 0 and ends the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
        text.append(chunk, static_cast<size_t>(in.gcount()));
        // Tested after each chunk, before the next is read, so the text held in memory stays
        // bounded. A file of exactly the limit is accepted.
        if (text.size() > DesignDataLoader::kMaxFileBytes) RefuseSize(label, "more than " + SizeLimitText());
    }
    // Reaching the end sets the eof and fail bits but not bad, so only a real read error is
    // reported here.
    if (in.bad()) throw DesignDataError(label + ": cannot be read (read error)");
    return text;
}
}  // namespace

GameDesignData DesignDataLoader::LoadFile(const std::string& path, const std::string& fileLabel) {
    const std::string label = fileLabel.empty() ? path : fileLabel;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // The size is only meaningful when ec is clear. If it cannot be told, as for something that is
    // no regular file, opening and the limit in ReadWithinLimit decide instead.
    if (!ec && size > kMaxFileBytes) RefuseSize(label, std::to_string(size) + " bytes");
    // Binary mode keeps line ends as they are on every platform, so the hash in Parse covers the
    // file's exact bytes.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw DesignDataError(label + ": cannot be read (missing or not readable)");
    return Parse(ReadWithinLimit(in, label), label);
}

// The templates are listed by hand, so a new one in GameDesignData needs its own line here to be
// reported.
std::vector<std::string> DesignDataLoader::UnwiredTemplates(const GameDesignData& d) {
    std::vector<std::string> missing;
    auto check = [&](const engine::Template& t, const char* name) {
        if (!t.IsSet()) missing.emplace_back(name);
    };
    check(d.cardPrefab, "cardPrefab");
    check(d.cardBlackedOutPrefab, "cardBlackedOutPrefab");
    check(d.cardSlotPrefab, "cardSlotPrefab");
    check(d.wordFoundPrefab, "wordFoundPrefab");
    check(d.cardCollectablePrefab, "cardCollectablePrefab");
    check(d.cardNailPrefab, "cardNailPrefab");
    check(d.incompleteWordPrefab, "incompleteWordPrefab");
    check(d.wordCountPrefab, "wordCountPrefab");
    check(d.cardPackPrefab, "cardPackPrefab");
    check(d.cardPackBackfacePrefab, "cardPackBackfacePrefab");
    check(d.finishCanvasPrefab, "finishCanvasPrefab");
    check(d.gameOverCanvasPrefab, "gameOverCanvasPrefab");
    check(d.fadeCanvasPrefab, "fadeCanvasPrefab");
    check(d.levelPrefab, "levelPrefab");
    check(d.collectWordParticlesPrefab, "collectWordParticlesPrefab");
    check(d.floatingTextUIPrefab, "floatingTextUIPrefab");
    check(d.winGameParticlesPrefab, "winGameParticlesPrefab");
    // Goes by the keys, since each key needs a template. The size is tested first because a record
    // not built by Parse may hold fewer templates than keys.
    for (size_t i = 0; i < d.completeSignKeys.size(); ++i)
        if (i >= d.completeSignPrefabs.size() || !d.completeSignPrefabs[i].IsSet())
            missing.push_back("completeSignPrefabs[" + std::to_string(i) + "] (\"" + d.completeSignKeys[i] + "\")");
    return missing;
}

std::vector<std::string> DesignDataLoader::MissingPictures(const GameDesignData& d, const std::string& artDir,
                                                           const std::string& fileLabel) {
    std::vector<std::string> out;
    // Where the pictures come prepared instead of as PNGs (the page), their names are listed.
    std::set<std::string> prepared;
    // A list that is not there needs no special case: the stream fails to open, the loop reads
    // nothing and every picture must then exist as a PNG.
    std::ifstream listed(std::filesystem::path(artDir) / kPreparedPicturesList);
    for (std::string name; std::getline(listed, name);) prepared.insert(name);
    // Adds one message per use, so a missing picture named by two ranks is reported twice, each
    // time with its own path.
    auto check = [&](const std::string& picture, const std::string& path) {
        std::error_code ec;
        // With the error code, exists returns false instead of throwing, so a path that cannot be
        // examined counts as missing.
        if (!prepared.count(picture) && !std::filesystem::exists(std::filesystem::path(artDir) / (picture + ".png"), ec))
            out.push_back(fileLabel + ": " + path + ": no picture \"" + picture + "\" (" + picture +
                          ".png) in the art folder");
    };
    const auto& backgrounds = d.BackgroundSprites();
    for (size_t i = 0; i < backgrounds.size(); ++i) check(backgrounds[i], Item(kBackgroundsKey, i));
    for (size_t i = 0; i < d.playerRanksInOrder.size(); ++i)
        check(d.playerRanksInOrder[i].sprite, Item(kRanksKey, i) + ".sprite");
    return out;
}
