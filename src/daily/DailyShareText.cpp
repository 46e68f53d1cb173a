/*
 * Builds the text a player pastes from a finished DailyResult by plain concatenation: Of puts
 * Headline, which ends in Tally, on one line and Squares on the next, with no newline after the
 * squares.
 */
#include "daily/DailyShareText.h"

std::string DailyShareText::Tally(const DailyResult& r) {
    std::string line = std::to_string(r.words) + "/" + std::to_string(r.targetWords) + " words, ";
    if (!r.won) return line + "lost";
    return line + std::to_string(r.cardsLeft) + (r.cardsLeft == 1 ? " card left" : " cards left");
}

std::string DailyShareText::Headline(const DailyResult& r) { return "Lexideck daily " + r.date + ": " + Tally(r); }

std::string DailyShareText::Squares(const DailyResult& r) {
    std::string squares;
    for (bool done : r.rows) squares += done ? kRowDone : kRowShort;
    return squares;
}

std::string DailyShareText::Of(const DailyResult& r) { return Headline(r) + "\n" + Squares(r); }
