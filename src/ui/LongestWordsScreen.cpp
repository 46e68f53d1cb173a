/*
 * Fills the labels once at the start, pairing word i of the player's list with word label i and
 * meaning label i. Labels past the end of the list are emptied, and words past the last label are
 * not shown.
 */
#include "ui/LongestWordsScreen.h"

#include <cctype>

#include "data/PlayerStatistics.h"
#include "words/Meanings.h"

namespace {

std::string UpperCase(std::string word) {
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF.
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word;
}

void Show(const engine::Ref<engine::TextLabel>& label, const std::string& text) {
    if (auto* l = label.Get()) l->text = text;
}

}  // namespace

void LongestWordsScreen::OnStart() { ShowWords(); }

std::string LongestWordsScreen::Heading(const std::string& word) {
    std::string heading = UpperCase(word);
    const auto meaning = Meanings::Lookup(word);
    if (!meaning) return heading;
    // For "ran" with part of speech "verb" and base form "run", the heading reads "RAN  (verb,
    // from run)"; a base form equal to the word is left out.
    heading += "  (" + meaning->partOfSpeech;
    if (meaning->baseForm != meaning->word) heading += ", from " + meaning->baseForm;
    return heading + ")";
}

std::string LongestWordsScreen::MeaningLine(const std::string& word) {
    const auto meaning = Meanings::Lookup(word);
    return meaning ? meaning->gloss : std::string(kNoMeaning);
}

void LongestWordsScreen::ShowWords() {
    const std::vector<std::string> words = PlayerStatistics::LongestWords();
    for (size_t i = 0; i < wordTexts.size(); ++i) {
        const bool has = i < words.size();
        Show(wordTexts[i], has ? Heading(words[i]) : std::string());
        // Tested separately, as there may be fewer meaning labels than word labels.
        if (i < meaningTexts.size()) Show(meaningTexts[i], has ? MeaningLine(words[i]) : std::string());
    }
    Show(emptyText, words.empty() ? std::string(kNoWordsYet) : std::string());
}
