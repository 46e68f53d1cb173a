/*
 * Reveals the found words one by one after a won level. Initialize must come before OnStart, which
 * starts the reveal only if a word list was given; the sequence then makes one entry per word and
 * ties its button to the meaning card.
 */
#include "ui/FinishCanvas.h"

#include <cctype>

#include "data/GameDesignData.h"
#include "effects/EnableLerpScale.h"
#include "engine/Engine.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextLabel.h"

namespace {

std::string UpperCased(std::string word) {
    // Bytes from 0x80 up are left alone, as they are parts of UTF-8 letters that toupper could
    // corrupt one byte at a time.
    for (char& c : word)
        if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word;
}

}  // namespace

void FinishCanvas::OnCreated() {
    // The first word waits until the screen has scaled in.
    if (auto* scaleIn = GetComponent<EnableLerpScale>()) _waitDuration = scaleIn->duration;
}

void FinishCanvas::Initialize(const std::vector<std::string>& wordsFound) {
    if (auto* label = wordsDiscoveredAmountTextMesh.Get())
        label->text = std::to_string(wordsFound.size()) + kWordsFoundSuffix;
    _wordsFound = wordsFound;
}

void FinishCanvas::OnStart() {
    if (_wordsFound) StartSequence(Co_WordsFoundSequence(*_wordsFound));
}

void FinishCanvas::ShowMeaningOf(const std::string& word) {
    if (auto* card = meaningCard.Get()) card->Show(word);
}

void FinishCanvas::NextLevel() { engine::World().LoadScene(engine::World().ActiveSceneBuildIndex()); }

// The list is taken by value so that the sequence owns its words across the waits, whatever
// happens to the caller's list.
engine::Sequence FinishCanvas::Co_WordsFoundSequence(std::vector<std::string> wordsFound) {
    co_await engine::WaitSeconds{_waitDuration};
    for (const std::string& word : wordsFound) {
        // With a first wait of 0.5 seconds, the third word appears after about 0.5 + 3 * 0.2 = 1.1
        // seconds.
        co_await engine::WaitSeconds{0.2f};
        // Without design data no entry is made, but the waits and the sounds still run.
        engine::Object* entry = designData ? designData->wordFoundPrefab.Instantiate(wordsDiscoveredParent.Get()) : nullptr;
        if (entry) {
            if (auto* label = entry->FindInDescendants<engine::TextLabel>()) label->text = UpperCased(word);
            if (auto* button = entry->GetComponent<engine::Button>()) {
                // The handler holds a Ref that it tests on each press, and its own copy of the
                // word, because the loop's reference is gone by the time of a tap.
                engine::Ref<FinishCanvas> self = this;
                button->onClick = [self, word] {
                    if (self) self->ShowMeaningOf(word);
                };
            }
        }
        if (auto* audio = wordShowAudio.Get()) {
            // A random pitch between 0.9 and 1.1 keeps the repeated sound from being identical for
            // each word.
            audio->pitch = 1.0f + engine::LooksRandom().Range(-0.1f, 0.1f);
            audio->Play();
        }
    }
}
