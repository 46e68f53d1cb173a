#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/widgets/TextLabel.h"

// The ten longest words the player has collected (PlayerStatistics), longest first, each
// with what it means (Meanings), read when the screen starts.
class LongestWordsScreen : public engine::Component {
public:
    static constexpr const char* kNoWordsYet = "Collect a word and it shows here.";
    static constexpr const char* kNoMeaning = "no meaning at hand";

    // One entry a word, top first; entries past the words kept stay empty.
    std::vector<engine::Ref<engine::TextLabel>> wordTexts;
    std::vector<engine::Ref<engine::TextLabel>> meaningTexts;
    engine::Ref<engine::TextLabel> emptyText;

    void OnStart() override;
    void ShowWords();
    // "TRAINS (noun, from train)" and its gloss, as the entry shows them.
    static std::string Heading(const std::string& word);
    static std::string MeaningLine(const std::string& word);
};
