#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Sequence.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/TextLabel.h"
#include "ui/MeaningCard.h"

struct GameDesignData;

// The overlay after a won level: how many words were found, then the words one at a time
// with a short sound each, and a button on to the next level. A tap on a revealed word tells
// what it means.
class FinishCanvas : public engine::Component {
public:
    const GameDesignData* designData = nullptr;
    engine::Ref<engine::AudioSource> wordShowAudio;
    engine::Ref<engine::TextLabel> wordsDiscoveredAmountTextMesh;
    engine::Ref<engine::Object> wordsDiscoveredParent;
    // Opened by a tap on a revealed word; optional.
    engine::Ref<MeaningCard> meaningCard;

    // Called by the level controller right after the screen is made, before it starts.
    void Initialize(const std::vector<std::string>& wordsFound);
    // Bound to the next-level button; works at any moment, also mid-reveal.
    void NextLevel();
    // What a tap on a revealed word does: opens the meaning card for it.
    void ShowMeaningOf(const std::string& word);

    float WaitDuration() const { return _waitDuration; }
    // The words the screen reveals, all known from the start; null until initialized.
    const std::vector<std::string>* WordsToReveal() const { return _wordsFound ? &*_wordsFound : nullptr; }
    static constexpr const char* kWordsFoundSuffix = " Words Found!";

protected:
    void OnCreated() override;
    void OnStart() override;

private:
    engine::Sequence Co_WordsFoundSequence(std::vector<std::string> wordsFound);

    std::optional<std::vector<std::string>> _wordsFound;
    float _waitDuration = 0.5f;
};
