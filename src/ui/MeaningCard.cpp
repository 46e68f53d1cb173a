/*
 * Looks a word up once and spreads the result over three labels, each skipped when unbound, then
 * activates the card's object; closing only deactivates it, so ShownWord still gives the last word
 * afterwards.
 */
#include "ui/MeaningCard.h"

#include <cctype>

#include "words/Meanings.h"

namespace {
std::string UpperCased(std::string word) {
    // toupper is undefined for negative char values, hence the cast to unsigned char.
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word;
}
}  // namespace

void MeaningCard::Show(const std::string& word) {
    _word = word;
    const auto meaning = Meanings::Lookup(word);
    if (auto* label = wordLabel.Get()) label->text = UpperCased(word);
    if (auto* label = partOfSpeechLabel.Get()) {
        label->text = meaning ? meaning->partOfSpeech : "";
        // "ran" tells the player whose meaning they read.
        if (meaning && meaning->baseForm != meaning->word) label->text += kFromPrefix + meaning->baseForm;
    }
    if (auto* label = meaningLabel.Get()) label->text = meaning ? meaning->gloss : Meanings::kNoMeaning;
    object().SetActive(true);
}

void MeaningCard::Close() { object().SetActive(false); }
