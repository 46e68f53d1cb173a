// Any bytes as the two word lists (the full list, a NUL byte, the common list), read as the
// game reads them and asked what the game asks. Every word handed out must be of a to z,
// of the length asked, begin with the prefix asked and be valid itself.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/Doubles.h"
#include "words/WordIndex.h"
#include "words/WordLists.h"

namespace {

bool AsciiLetters(std::string_view s) {
    for (unsigned char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

void CheckWord(const WordLists& lists, const std::string& word, int minLength, int maxLength, std::string_view prefix) {
    if (word.empty()) return;
    const int n = static_cast<int>(word.size());
    if (n < minLength || n > maxLength || !WordIndex::PassesPattern(word) || !lists.IsWordValid(word)) std::abort();
    if (AsciiLetters(prefix) && WordIndex::FoldCase(word).rfind(WordIndex::FoldCase(prefix), 0) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const size_t split = bytes.find('\0');
    engine::MemoryTextResources text;
    text.files[WordLists::kAllWordsPath] = std::string(bytes.substr(0, split));
    text.files[WordLists::kCommonWordsPath] = split == std::string_view::npos ? "" : std::string(bytes.substr(split + 1));
    engine::RecordingLog log;
    WordLists::LoadResult loaded = WordLists::Load(text, &log);
    // Both lists are there, so the only refusal is a list that can offer no word, and it says so.
    if (!loaded.lists) {
        if (loaded.error.empty()) std::abort();
        return 0;
    }
    const WordLists& lists = *loaded.lists;
    engine::RandomSource random(static_cast<uint32_t>(size));

    // Prefixes taken from the input itself reach the entries it holds.
    for (size_t at = 0; at < size && at < 64; at += 7) {
        const std::string_view prefix = bytes.substr(at, 1 + at % 3);
        for (int length = 1; length <= 9; ++length) {
            CheckWord(lists, lists.GetRandomWordOfLengthOrEmpty(length, length, prefix, random), length, length, prefix);
            lists.ForEachCandidate(length, length, prefix, [&](std::string_view w) { (void)w; });
        }
        CheckWord(lists, lists.GetRandomWordOfLengthOrEmpty(3, 8, prefix, random), 3, 8, prefix);
        (void)lists.IsWordValid(prefix);
    }
    return 0;
}
