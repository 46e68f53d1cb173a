#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TextResources;
class ErrorLog;
}  // namespace engine

// What a word means, as the game tells the player: its part of speech and one short gloss
// of its most common sense, read through its base form ("ran" reads "run").
struct Meaning {
    std::string word;          // as asked, lower case
    std::string baseForm;      // the form the gloss belongs to; the word itself when it is one
    std::string partOfSpeech;  // "noun", "verb", "adjective" or "adverb"
    std::string gloss;
};

// The table of meanings shipped beside the word lists (Text/meanings.txt.gz, made by
// tools/make_meanings.sh; a plain Text/meanings.txt beside it is read first). It is large
// and only the finish screen and the statistics need it, so the shared copy is read (and
// unpacked) on the first look-up, not at start.
class Meanings {
public:
    static constexpr const char* kPath = "Text/meanings";
    static constexpr const char* kNoMeaning = "no meaning at hand";

    // The shared table's meaning of the word (any case), read from the engine's text
    // resources on first use; none for a word it does not know, or when the file is missing
    // (said once in the log: the game plays on without meanings).
    static std::optional<Meaning> Lookup(std::string_view word);
    // Whether the running engine's table has been read and indexed: not before the first
    // look-up, nor while its text is still being indexed.
    static bool IsLoaded();
    // The table's text come by other means (the page downloads and unpacks it), to be
    // indexed by IndexSome in slices between frames. A look-up before it is done indexes
    // the rest at once, so it answers as the whole table would.
    static void BeginShared(std::string text);
    // Indexes the shared table's text for about this long; true once it is done (or when
    // nothing waits to be indexed).
    static bool IndexSome(double seconds);

    // Reads the table from the file's text: sorted lines, see tools/meanings.py for the form.
    void Build(std::string text);
    // The same a slice at a time: BeginBuild takes the text, each BuildSome indexes up to
    // that many more lines and says whether the table is done. Find answers once it is.
    void BeginBuild(std::string text);
    bool BuildSome(size_t lines);
    bool Built() const { return _step == Step::Done; }
    static Meanings Load(engine::TextResources& text, engine::ErrorLog* log);
    std::optional<Meaning> Find(std::string_view word) const;
    size_t Size() const { return _lineStarts.size(); }

private:
    std::optional<std::string_view> LineOf(std::string_view word) const;
    static std::string_view KeyOf(std::string_view line);
    static std::string BaseFormFrom(std::string_view form, std::string_view reference);
    static std::string PartOfSpeechName(std::string_view code);

    // Finding the lines, then checking their order; a hand-edited copy out of order is
    // sorted at once when that is found.
    enum class Step { FindLines, CheckOrder, Done };
    bool FindSomeLines(size_t& lines);
    bool CheckSomeOrder(size_t& lines);

    std::string _text;
    std::vector<uint32_t> _lineStarts;  // of the non-empty lines, in file order (sorted by word)
    Step _step = Step::Done;
    size_t _at = 0;  // where the step has got to: a place in the text, or a line
};
