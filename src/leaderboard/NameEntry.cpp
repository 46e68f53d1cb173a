/*
 * Filters the characters typed into the name and, on Submit, checks and saves it, then tells the
 * listener.
 */
#include "leaderboard/NameEntry.h"

#include <cctype>

#include "leaderboard/LeaderboardSave.h"
#include "leaderboard/PlayerName.h"

namespace {
constexpr const char* kPrompt = "Your name on the board";
}

// Letters, and a space only between them, no more than a name holds; each word begins
// with a capital.
char NameEntry::Admitted(const std::string& typed, char c) const {
    // An empty text or a trailing space starts a word, so typing a, space, space, B gives "A B":
    // the second space is refused with 0.
    const bool wordStarts = typed.empty() || typed.back() == ' ';
    if (c == ' ' && wordStarts) return 0;
    if (typed.size() >= PlayerName::kLongest) return 0;
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (!letter) return c == ' ' ? c : 0;
    return static_cast<char>(wordStarts ? std::toupper(c) : std::tolower(c));
}

void NameEntry::Prompt() {
    if (messageText) messageText->text = kPrompt;
}

bool NameEntry::Submit() {
    const PlayerName::Checked checked = PlayerName::Check(Typed(), names);
    if (checked.verdict != PlayerName::Verdict::Accepted || !LeaderboardSave::SetName(checked.name)) {
        if (messageText) messageText->text = PlayerName::Explain(checked.verdict);
        return false;
    }
    // The field and the listener get the checked name, the same one that was saved, not the raw
    // typed text.
    Replace(checked.name);
    if (onAccepted) onAccepted(checked.name);
    return true;
}
