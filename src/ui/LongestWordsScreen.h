#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"
#include "ui/MeaningCard.h"

// The ten longest words the player has collected (PlayerStatistics), longest first, each
// with what it means (Meanings), read when the screen starts. A meaning too long for its
// line ends at a word with an ellipsis; a tap on the entry shows the whole.
class LongestWordsScreen : public engine::Component {
public:
    static constexpr const char* kNoWordsYet = "Collect a word and it shows here.";
    static constexpr const char* kNoMeaning = "no meaning at hand";
    static constexpr const char* kEllipsis = "...";
    // The most letters an entry's line shows, ellipsis included: what fits the line at a
    // size still read on the smallest window.
    static constexpr size_t kLineLength = 40;

    // One entry a word, top first; entries past the words kept stay empty.
    std::vector<engine::Ref<engine::TextLabel>> wordTexts;
    std::vector<engine::Ref<engine::TextLabel>> meaningTexts;
    // Pressed by a tap on the entry (or Enter on it): opens the meaning card.
    std::vector<engine::Ref<engine::Button>> entryButtons;
    engine::Ref<engine::TextLabel> emptyText;
    engine::Ref<MeaningCard> meaningCard;

    void OnStart() override;
    void ShowWords();
    void ShowMeaningOf(size_t entry);
    const std::vector<std::string>& Words() const { return _words; }
    // "TRAINS (noun, from train)" and its gloss, as the entry shows them.
    static std::string Heading(const std::string& word);
    static std::string MeaningLine(const std::string& word);
    // The text whole when it fits the line, else cut after its last word that leaves room
    // for the ellipsis.
    static std::string Shortened(const std::string& text, size_t length = kLineLength);

private:
    std::vector<std::string> _words;
};
