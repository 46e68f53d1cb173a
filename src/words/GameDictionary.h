#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "words/WordLists.h"

namespace engine {
class RandomSource;
class TextResources;
class ErrorLog;
}  // namespace engine

// The one word dictionary of the run. The first copy created keeps itself across scene
// loads and reads the lists; any later copy removes its object when created.
class GameDictionary : public engine::Component {
public:
    // The live dictionary; set once, never cleared (reads empty without a live one).
    static engine::Ref<GameDictionary> Instance();

    bool IsWordValid(const std::string& word) const;
    std::string GetRandomWordOfLengthOrEmpty(int minLengthInclusive, int maxLengthInclusive,
                                             const std::string& startingWith) const;
    // The letter that continues the row's letters to some word of its length (for a full
    // row: the second letter of a word with the row's first letter), or '?' when none fits.
    char16_t GetBestLetterForIncompleteWord(const std::string& currentWordAsString, int maxLength) const;
    template <class Row>
    char16_t GetBestLetterForIncompleteWord(const Row& incompleteWord) const {
        return GetBestLetterForIncompleteWord(incompleteWord.CurrentWordAsString(), incompleteWord.MaxLength());
    }
    // The same, drawing from the given stream (the deck's own) instead of the shared one.
    char16_t GetBestLetterForIncompleteWord(const std::string& currentWordAsString, int maxLength,
                                            engine::RandomSource& random) const;
    template <class Row>
    char16_t GetBestLetterForIncompleteWord(const Row& incompleteWord, engine::RandomSource& random) const {
        return GetBestLetterForIncompleteWord(incompleteWord.CurrentWordAsString(), incompleteWord.MaxLength(), random);
    }

    // Whether GetRandomWordOfLengthOrEmpty would find a word, asked without a draw.
    bool HasWordOfLength(int length, const std::string& startingWith) const;
    // The lists this dictionary reads, to give a dictionary of another world (they are
    // read-only, so worlds share them rather than read them twice).
    std::shared_ptr<const WordLists> SharedLists() const { return _lists; }
    static void Preload(std::shared_ptr<const WordLists> lists);
    // Whether any word of the lists, of any length, begins with the letters (any case).
    bool AnyWordStartsWith(const std::string& prefix) const;
    // A word of exactly this length beginning with the letters, among those a random pick
    // would choose from (the common list first), chosen by `pick` rather than by the random
    // stream, so showing one changes nothing that is dealt; empty when there is none.
    std::string GetWordOfLengthOrEmpty(int length, const std::string& startingWith, uint32_t pick) const;

    // Reads the lists before the first scene so that a missing one stops the program with
    // a message; the first dictionary created takes them. Returns the error, if any. With
    // a check, lists it finds fault with (its answer is the error) are not kept.
    using ListsCheck = std::function<std::optional<std::string>(const WordLists&)>;
    static std::optional<std::string> Preload(engine::TextResources& text, engine::ErrorLog* log,
                                              const ListsCheck& check = {});

    const WordLists& Lists() const;

protected:
    void OnCreated() override;

private:
    std::shared_ptr<const WordLists> _lists;
};
