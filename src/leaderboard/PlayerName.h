#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "leaderboard/NameFilter.h"

// The name the player shows on the leaderboard: letters A to Z and single spaces between
// words, at most twelve characters, kept in two saved integers. What the player types is
// tidied (spaces at the ends dropped, runs of spaces made one, each word capitalised) and
// then checked against the names' deny list (NameFilter, the server's own check).
class PlayerName {
public:
    static constexpr size_t kLongest = 12;
    static constexpr size_t kCharactersPerInteger = 6;

    enum class Verdict { Accepted, Empty, BadCharacter, TooLong, Refused };
    struct Checked {
        Verdict verdict = Verdict::Empty;
        std::string name;  // the tidied name when accepted
    };

    static Checked Check(const std::string& typed, const NameFilter& names);
    // What to tell the player about a name that was not accepted.
    static std::string Explain(Verdict verdict);

    // Five bits a character (A = 1 ... Z = 26, space = 27, 0 ends the name), six characters
    // an integer, first lowest. Nothing for a name that does not pack so.
    static std::optional<std::array<int32_t, 2>> Encode(const std::string& name);
    static std::optional<std::string> Decode(std::array<int32_t, 2> packed);

private:
    static std::string Tidy(const std::string& typed);
};
