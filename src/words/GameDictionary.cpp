#include "words/GameDictionary.h"

#include <utility>
#include <vector>

#include "engine/Engine.h"

namespace {
// Each world's own dictionary object; the word lists themselves are read-only and shared.
struct DictionarySlot {
    engine::Ref<GameDictionary> instance;
};
engine::Ref<GameDictionary>& TheInstance() { return engine::WorldLocal<DictionarySlot>().instance; }
std::shared_ptr<const WordLists>& Preloaded() {
    static std::shared_ptr<const WordLists> lists;
    return lists;
}
const WordLists& EmptyLists() {
    static const WordLists empty;
    return empty;
}
}  // namespace

engine::Ref<GameDictionary> GameDictionary::Instance() { return TheInstance(); }

std::optional<std::string> GameDictionary::Preload(engine::TextResources& text, engine::ErrorLog* log,
                                                   const ListsCheck& check) {
    WordLists::LoadResult r = WordLists::Load(text, log);
    if (!r.lists) return r.error;
    if (check)
        if (auto fault = check(*r.lists)) return fault;
    Preloaded() = std::make_shared<const WordLists>(std::move(*r.lists));
    return std::nullopt;
}

void GameDictionary::Preload(std::shared_ptr<const WordLists> lists) { Preloaded() = std::move(lists); }

void GameDictionary::OnCreated() {
    if (TheInstance()) {
        engine::Destroy(&object());
        return;
    }
    TheInstance() = this;
    engine::World().KeepAcrossLoads(&object());
    if (!Preloaded()) {
        auto& services = engine::World().services();
        if (auto error = Preload(*services.text, services.log.get())) services.log->Error(*error);
    }
    // Without lists (the error was logged) the dictionary answers from empty ones.
    _lists = std::exchange(Preloaded(), nullptr);
}

const WordLists& GameDictionary::Lists() const { return _lists ? *_lists : EmptyLists(); }

bool GameDictionary::IsWordValid(const std::string& word) const { return Lists().IsWordValid(word); }

std::string GameDictionary::GetRandomWordOfLengthOrEmpty(int minLengthInclusive, int maxLengthInclusive,
                                                         const std::string& startingWith) const {
    return Lists().GetRandomWordOfLengthOrEmpty(minLengthInclusive, maxLengthInclusive, startingWith, engine::Random());
}

char16_t GameDictionary::GetBestLetterForIncompleteWord(const std::string& currentWordAsString, int maxLength) const {
    return GetBestLetterForIncompleteWord(currentWordAsString, maxLength, engine::Random());
}

char16_t GameDictionary::GetBestLetterForIncompleteWord(const std::string& currentWordAsString, int maxLength,
                                                        engine::RandomSource& random) const {
    std::string prefix = currentWordAsString;
    if (WordIndex::Utf16Length(prefix) == maxLength && !prefix.empty()) prefix = prefix.substr(0, 1);
    std::string word = Lists().GetRandomWordOfLengthOrEmpty(maxLength, maxLength, prefix, random);
    // Candidates are a to z, so a byte position is a letter position. A one-letter row
    // that is full has no letter after its first; it gets the joker rather than a read
    // past the end.
    if (word.empty() || prefix.size() >= word.size()) return u'?';
    return static_cast<char16_t>(static_cast<unsigned char>(word[prefix.size()]));
}

bool GameDictionary::HasWordOfLength(int length, const std::string& startingWith) const {
    return Lists().HasWordOfLength(length, length, startingWith);
}

bool GameDictionary::AnyWordStartsWith(const std::string& prefix) const {
    constexpr int kLongest = 1 << 16;
    return Lists().AllWords().Count(1, kLongest, prefix, true) > 0;
}

std::string GameDictionary::GetWordOfLengthOrEmpty(int length, const std::string& startingWith, uint32_t pick) const {
    // A candidate's text lives only for its call (the index keeps packed keys, not words).
    std::vector<std::string> candidates;
    Lists().ForEachCandidate(length, length, startingWith, [&](std::string_view w) {
        if (Lists().IsWordValid(w)) candidates.emplace_back(w);
    });
    if (candidates.empty()) return {};
    return candidates[pick % candidates.size()];
}
