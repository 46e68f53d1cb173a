#include "leaderboard/NameEntry.h"

#include "engine/Engine.h"
#include "leaderboard/LeaderboardSave.h"
#include "leaderboard/PlayerName.h"

namespace {
constexpr const char* kPrompt = "Your name on the board";
}

void NameEntry::Begin(const std::string& current) {
    _typed = current;
    if (messageText) messageText->text = kPrompt;
    ShowTyped();
}

// A space only between letters, and no more than a name holds.
void NameEntry::Type(char c) {
    if (c == ' ' && (_typed.empty() || _typed.back() == ' ')) return;
    if (_typed.size() >= PlayerName::kLongest) return;
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter && c != ' ') return;
    _typed += letter ? static_cast<char>(_typed.empty() || _typed.back() == ' ' ? std::toupper(c) : std::tolower(c)) : c;
    if (messageText) messageText->text = kPrompt;
    ShowTyped();
}

void NameEntry::Erase() {
    if (!_typed.empty()) _typed.pop_back();
    ShowTyped();
}

bool NameEntry::Submit() {
    const PlayerName::Checked checked = PlayerName::Check(_typed, names);
    if (checked.verdict != PlayerName::Verdict::Accepted || !LeaderboardSave::SetName(checked.name)) {
        if (messageText) messageText->text = PlayerName::Explain(checked.verdict);
        return false;
    }
    _typed = checked.name;
    ShowTyped();
    if (onAccepted) onAccepted(checked.name);
    return true;
}

void NameEntry::OnUpdate() {
    const engine::Input& input = engine::World().input();
    // In the order typed: a fast typist's keys can land in one frame.
    for (char c : input.TypedThisFrame()) {
        if (c == engine::Input::kBackspace) Erase();
        else Type(c);
    }
    if (input.WasKeyPressed(engine::Key::Enter)) Submit();
}

void NameEntry::ShowTyped() {
    if (nameText) nameText->text = _typed + "_";
}
