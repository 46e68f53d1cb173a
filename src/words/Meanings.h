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
    // Whether the running engine's table has been read: not before the first look-up.
    static bool IsLoaded();

    // Reads the table from the file's text: sorted lines, see tools/meanings.py for the form.
    void Build(std::string text);
    static Meanings Load(engine::TextResources& text, engine::ErrorLog* log);
    std::optional<Meaning> Find(std::string_view word) const;
    size_t Size() const { return _lineStarts.size(); }

private:
    std::optional<std::string_view> LineOf(std::string_view word) const;
    static std::string_view KeyOf(std::string_view line);
    static std::string BaseFormFrom(std::string_view form, std::string_view reference);
    static std::string PartOfSpeechName(std::string_view code);

    std::string _text;
    std::vector<uint32_t> _lineStarts;  // of the non-empty lines, in file order (sorted by word)
};
