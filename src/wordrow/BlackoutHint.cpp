#include "wordrow/BlackoutHint.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdint>
#include <vector>

#include "cards/PlayerCardEmptySlot.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "engine/Engine.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/TextOutline.h"
#include "ui/UI_LevelProgressDisplayer.h"
#include "wordrow/IncompleteWord.h"
#include "words/GameDictionary.h"

namespace {

std::string UpperCased(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// The same mistake names the same words, without a draw from the game's random stream.
uint32_t PickFor(const std::string& letters) {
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
    if (letters.size() < 2) return {};
    const std::string before = letters.substr(0, letters.size() - 1);
    const uint32_t pick = PickFor(letters);
    if (static_cast<int>(letters.size()) == rowLength)
        if (const auto words = TwoWordsAfter(dictionary, before, rowLength, pick); !words.empty())
            return WouldFit(words);
    if (!dictionary.AnyWordStartsWith(letters)) return kNothingStarts + UpperCased(letters);
    const std::string word = dictionary.GetWordOfLengthOrEmpty(rowLength, before, pick);
    return word.empty() ? std::string() : WouldFit({word});
}

void BlackoutHint::Explain(const std::string& letters) {
    auto* row = GetComponent<IncompleteWord>();
    const GameDictionary* dictionary = GameDictionary::Instance().Get();
    if (!row || !dictionary) return;
    const std::string text = TextFor(*dictionary, letters, row->MaxLength());
    if (text.empty()) return;
    engine::TextLabel* label = _label.Get() ? _label.Get() : MakeLine(*row);
    if (!label) return;
    label->text = text;
    label->color = row->RowColor(row->MaxLength());
    _line->SetActive(true);
    _secondsLeft = kShowSeconds;
    PlaceAbove(*row);
    EndOthersInTheWay();
}

void BlackoutHint::EndOthersInTheWay() {
    const GameElements* level = GameManager::LiveElements();
    if (!level || !_line) return;
    const auto mine = _line->rect().WorldCorners();  // bottom left first, then top left
    for (const auto& row : level->incompleteWords) {
        auto* other = row ? row->GetComponent<BlackoutHint>() : nullptr;
        if (!other || other == this || !other->IsShowing()) continue;
        const auto theirs = other->_line->rect().WorldCorners();
        if (mine[0].y < theirs[1].y && theirs[0].y < mine[1].y) other->Hide();
    }
}

void BlackoutHint::Hide() {
    _secondsLeft = 0;
    if (engine::Object* line = _line.Get()) line->SetActive(false);
}

engine::TextLabel* BlackoutHint::MakeLine(IncompleteWord& row) {
    IncompleteWordCounter* counter = row.WordCounter();
    if (!counter) return nullptr;
    engine::Object* line = engine::World().CreateObject("BlackoutHint", &counter->object());
    line->rect().sizeDelta = {900, lineHeight};
    auto* label = line->AddComponent<engine::TextLabel>();
    label->fontSize = fontSize;
    label->bestFit = true;
    label->minFontSize = fontSize * 0.6f;
    label->wrap = false;
    line->AddComponent<engine::TextOutline>()->effectColor = outlineColor;
    _line = line;
    _label = label;
    return label;
}

// Centred over the row's slots, its bottom just above their tops; or its top just below
// their bottoms when above would cover the feedback line.
void BlackoutHint::PlaceAbove(const IncompleteWord& row) {
    engine::Object* line = _line.Get();
    const auto& slots = row.EmptyCardSlots();
    const PlayerCardEmptySlot* first = slots.empty() ? nullptr : slots.front().Get();
    const PlayerCardEmptySlot* last = slots.empty() ? nullptr : slots.back().Get();
    if (!line || !first || !last) return;
    const float height = first->rect().Size().y;
    const float scale = height > 0 ? (first->rect().WorldTop() - first->rect().WorldBottom()) / height : 1.0f;
    const float x = (first->rect().WorldPosition().x + last->rect().WorldPosition().x) / 2;
    const float offset = (gapAboveRow + lineHeight / 2) * scale;
    float y = first->rect().WorldTop() + offset;
    if (CoversFeedback(y, lineHeight / 2 * scale)) y = first->rect().WorldBottom() - offset;
    line->rect().SetWorldPosition({x, y, row.rect().WorldPosition().z});
}

bool BlackoutHint::CoversFeedback(float centreY, float halfHeight) const {
    const GameElements* level = GameManager::LiveElements();
    const UI_LevelProgressDisplayer* bar = level ? level->levelProgressDisplayer.Get() : nullptr;
    if (!bar) return false;
    const auto* canvas = bar->object().FindInAncestors<engine::Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    const float feedback = bar->rect().WorldPosition().y + feedbackOffsetY * scale;
    return std::abs(centreY - feedback) < halfHeight + feedbackHalfHeight * scale;
}

void BlackoutHint::OnUpdate() {
    if (!IsShowing()) return;
    _secondsLeft -= engine::Time().deltaTime;
    if (_secondsLeft <= 0) {
        Hide();
        return;
    }
    if (auto* row = GetComponent<IncompleteWord>()) PlaceAbove(*row);
}

bool BlackoutHint::IsShowing() const { return _line && _line->ActiveSelf() && _secondsLeft > 0; }

std::string BlackoutHint::ShownText() const { return IsShowing() && _label ? _label->text : std::string(); }
