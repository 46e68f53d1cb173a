#pragma once
#include <optional>
#include <set>
#include <string>

// The one check of the names players show on boards, the game's and the server's, against
// one deny list (assets/leaderboard/name_deny.txt: one word a line, '#' lines are notes).
// A name is denied when a word of it, or its letters run together, is a denied word, or
// when a denied word of kLongestDeniedInside letters or more is anywhere in those letters;
// words are split at anything but a letter, so "a r s e" and "Arse_1" are both caught.
// Short denied words are not looked for inside others, which would refuse ordinary names.
class NameFilter {
public:
    // The longest name the server takes; the game's own names are shorter still.
    static constexpr size_t kLongest = 20;
    static constexpr size_t kLongestDeniedInside = 5;

    NameFilter() = default;
    static NameFilter FromDenyList(const std::string& text);

    bool Denies(const std::string& name) const;
    // The server's whole check of a name it is sent: nothing when it may be shown, else why
    // not (1 to kLongest letters, digits, spaces, '-' or '_', no space at either end, not denied).
    std::optional<std::string> FaultWith(const std::string& name) const;

private:
    std::set<std::string> _denied;
};
