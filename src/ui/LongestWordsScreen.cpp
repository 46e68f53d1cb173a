#include "ui/LongestWordsScreen.h"

#include <cctype>
#include <cstring>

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

std::string LongestWordsScreen::Shortened(const std::string& text, size_t length) {
    if (text.size() <= length) return text;
    const size_t room = length - std::strlen(kEllipsis);
    size_t cut = text.rfind(' ', room);
    if (cut == std::string::npos || cut == 0) cut = room;  // one long word: cut inside it
    std::string kept = text.substr(0, cut);
    while (!kept.empty() && std::strchr(" ,;:(-", kept.back())) kept.pop_back();
    return kept + kEllipsis;
}

void LongestWordsScreen::ShowWords() {
    _words = PlayerStatistics::LongestWords();
    for (size_t i = 0; i < wordTexts.size(); ++i) {
        const bool has = i < _words.size();
        Show(wordTexts[i], has ? Heading(_words[i]) : std::string());
        if (i < meaningTexts.size()) Show(meaningTexts[i], has ? Shortened(MeaningLine(_words[i])) : std::string());
        if (i < entryButtons.size())
            if (auto* button = entryButtons[i].Get()) button->interactable = has;
    }
    Show(emptyText, _words.empty() ? std::string(kNoWordsYet) : std::string());
}

void LongestWordsScreen::ShowMeaningOf(size_t entry) {
    if (entry >= _words.size()) return;
    if (auto* card = meaningCard.Get()) card->Show(_words[entry]);
}
