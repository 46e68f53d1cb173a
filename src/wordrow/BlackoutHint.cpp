/*
 * Builds the message for a refused letter and shows it in a line under the row for a short time.
 * Explain asks TextFor for the words, makes the line on first need, then starts the countdown that
 * OnUpdate runs down, fading the line near the end and hiding it at zero. PlaceUnder works in
 * world units from the row's slots and is repeated on each update while the line shows, so the
 * line follows the row. TextFor depends only on its arguments, so a message can be worked out
 * without any row.
 */
#include "wordrow/BlackoutHint.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <vector>

#include "cards/PlayerCardEmptySlot.h"
#include "engine/Engine.h"
#include "engine/widgets/Image.h"
#include "wordrow/IncompleteWord.h"
#include "wordrow/IncompleteWordCounter.h"
#include "words/GameDictionary.h"

namespace {

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
// negative values.
std::string UpperCased(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The same mistake names the same words, without a draw from the game's random stream.
uint32_t PickFor(const std::string& letters) {
    // Each byte is mixed in by xor and multiply. Unsigned overflow wraps, so the result is well
    // defined and depends on the letters and their order alone.
    uint32_t h = 2166136261u;
    for (unsigned char c : letters) h = (h ^ c) * 16777619u;
    return h;
}

// Words of the row's length that begin with `before`: for a full row, the words that differ
// from its letters only in the last slot. At most two, in alphabetical order.
std::vector<std::string> TwoWordsAfter(const GameDictionary& dictionary, const std::string& before, int rowLength,
                                       uint32_t pick) {
    std::vector<std::string> words;
    for (uint32_t i = 0; i < 2; ++i) {
        std::string word = dictionary.GetWordOfLengthOrEmpty(rowLength, before, pick + i);
        // Both picks can come back with the same word, for instance when only one fits, and it is
        // then listed once.
        if (!word.empty() && std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
    }
    std::sort(words.begin(), words.end());
    return words;
}

std::string WouldFit(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : BlackoutHint::kOr) + UpperCased(word);
    return text + BlackoutHint::kWouldFit;
}

}  // namespace

std::string BlackoutHint::TextFor(const GameDictionary& dictionary, const std::string& letters, int rowLength) {
    // With a single letter there would be nothing before it to suggest a word from.
    if (letters.size() < 2) return {};
    const std::string before = letters.substr(0, letters.size() - 1);
    const uint32_t pick = PickFor(letters);
    // For "apx" on a row of three, before is "ap"; if the dictionary gives "ape" and "apt", the
    // text is "APE or APT would fit". With no such word the full row falls through to the checks
    // below.
    if (static_cast<int>(letters.size()) == rowLength)
        if (const auto words = TwoWordsAfter(dictionary, before, rowLength, pick); !words.empty())
            return WouldFit(words);
    if (!dictionary.AnyWordStartsWith(letters)) return kNothingStarts + UpperCased(letters);
    // The refused letter is left out of the search, so "tiq" on a longer row looks for a word of
    // the row's length beginning with "ti".
    const std::string word = dictionary.GetWordOfLengthOrEmpty(rowLength, before, pick);
    return word.empty() ? std::string() : WouldFit({word});
}

void BlackoutHint::Explain(const std::string& letters) {
    auto* row = GetComponent<IncompleteWord>();
    const GameDictionary* dictionary = GameDictionary::Instance().Get();
    if (!row || !dictionary) return;
    const std::string text = TextFor(*dictionary, letters, row->MaxLength());
    // With nothing to say, a line already on show is left to run out.
    if (text.empty()) return;
    // The line is kept between showings, so text, colour, alpha and time are all set anew below.
    engine::Object* line = _line.Get() ? _line.Get() : MakeLine(*row);
    if (!line || !_label) return;
    _label->text = text;
    if (auto* rim = line->GetComponent<engine::Image>()) rim->color = row->RowColor(row->MaxLength());
    if (_fade) _fade->alpha = 1;
    line->SetActive(true);
    _secondsLeft = kShowSeconds;
    // Must come after the text is set, since the line's width is worked out from it.
    PlaceUnder(*row);
}

void BlackoutHint::Hide() {
    _secondsLeft = 0;
    if (engine::Object* line = _line.Get()) line->SetActive(false);
}

// Returns null when the row has no counter to hang the line on. A template's own label and canvas
// group are used if present, otherwise they are added.
engine::Object* BlackoutHint::MakeLine(IncompleteWord& row) {
    IncompleteWordCounter* counter = row.WordCounter();
    if (!counter) return nullptr;
    engine::Object* line = lineTemplate ? lineTemplate.Instantiate(&counter->object())
                                        : engine::World().CreateObject("BlackoutHint", &counter->object());
    auto* label = line->FindInDescendants<engine::TextLabel>();
    if (!label) label = line->AddComponent<engine::TextLabel>();
    label->fontSize = fontSize;
    auto* fade = line->GetComponent<engine::CanvasGroup>();
    _fade = fade ? fade : line->AddComponent<engine::CanvasGroup>();
    // Lets presses pass through the line to whatever lies under it.
    _fade->blocksRaycasts = false;
    _line = line;
    _label = label;
    return line;
}

// Under the row's slots, its top just below their bottoms, as wide as its text needs within
// the row's band (from the counter's left edge to the last slot's right edge).
void BlackoutHint::PlaceUnder(const IncompleteWord& row) {
    engine::Object* line = _line.Get();
    const auto& slots = row.EmptyCardSlots();
    const PlayerCardEmptySlot* first = slots.empty() ? nullptr : slots.front().Get();
    const PlayerCardEmptySlot* last = slots.empty() ? nullptr : slots.back().Get();
    if (!line || !first || !last || !_label) return;
    const float height = first->rect().Size().y;
    // World units per row unit: a slot 100 units tall that spans 50 in the world gives 0.5.
    const float rowScale = height > 0 ? (first->rect().WorldTop() - first->rect().WorldBottom()) / height : 1.0f;
    if (rowScale <= 0) return;
    // World units per unit of the line: the row's, or more where the rows are scaled down far.
    const float grow = std::max(1.0f, minScale * CanvasScale() / rowScale);
    const float scale = rowScale * grow;
    const float slotsLeft = first->rect().WorldCorners()[0].x;
    const float right = last->rect().WorldCorners()[2].x;
    const IncompleteWordCounter* counter = row.WordCounter();
    const float left = counter ? std::min(slotsLeft, counter->rect().WorldCorners()[0].x) : slotsLeft;
    // At the default sizes "TIP would fit" has 13 characters: 13 * 36 * 0.56 + 48 is about 310
    // units.
    const float wanted = static_cast<float>(_label->text.size()) * fontSize * letterWidth + 2 * padding;
    const float width = std::min(wanted * scale, right - left);
    // Centred under the slots, then shifted as needed to stay in the band. Capping the width first
    // keeps clamp's lower bound from passing its upper one.
    const float x = std::clamp((slotsLeft + right) / 2, left + width / 2, right - width / 2);
    const float y = first->rect().WorldBottom() - (gapBelowRow + lineHeight / 2) * scale;
    line->rect().localScale = {grow, grow, 1};
    // The size is in the line's own units, so the world width is divided by the scale that the
    // line is drawn at.
    line->rect().sizeDelta = {width / scale, lineHeight};
    line->rect().SetWorldPosition({x, y, row.rect().WorldPosition().z});
}

// World units per canvas unit.
float BlackoutHint::CanvasScale() const {
    const auto* canvas = object().FindInAncestors<engine::Canvas>();
    return canvas ? canvas->ScaleFactor() : 1.0f;
}

void BlackoutHint::OnUpdate() {
    if (!IsShowing()) return;
    _secondsLeft -= engine::Time().deltaTime;
    if (_secondsLeft <= 0) {
        Hide();
        return;
    }
    // Stays at 1 until the last kFadeSeconds; with 0.1 s left of 0.25 the alpha is 0.4.
    if (_fade) _fade->alpha = std::min(1.0f, _secondsLeft / kFadeSeconds);
    if (auto* row = GetComponent<IncompleteWord>()) PlaceUnder(*row);
}

bool BlackoutHint::IsShowing() const { return _line && _line->ActiveSelf() && _secondsLeft > 0; }

std::string BlackoutHint::ShownText() const { return IsShowing() && _label ? _label->text : std::string(); }
