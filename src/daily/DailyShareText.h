#pragma once
#include <string>

#include "daily/DailyResult.h"

// The text a player pastes to tell how the daily went without giving it away: the date,
// the words, the cards left (or that it was lost), and a square a row, green for a row that
// collected its words.
//
//   Lexideck daily 2027-01-05: 6/6 words, 4 cards left
//   🟩🟩🟩
class DailyShareText {
public:
    DailyShareText() = delete;
    static constexpr const char* kRowDone = "\U0001F7E9";  // green square
    static constexpr const char* kRowShort = "\u2B1B";     // black square

    // "6/6 words, 4 cards left"; a loss: "4/6 words, lost".
    static std::string Tally(const DailyResult& result);
    static std::string Headline(const DailyResult& result);
    static std::string Squares(const DailyResult& result);
    static std::string Of(const DailyResult& result);
};
