/*
 * Turns the state of today's daily into the menu's line of text.
 */
#include "daily/DailyMenuLine.h"

#include "daily/DailyRecords.h"

std::string DailyMenuLine::For(const DailyRecords& records, int32_t today) {
    switch (records.StateOf(today)) {
        case DailyRecords::Day::Open: return kOpen;
        case DailyRecords::Day::Behind: return kBehind;
        case DailyRecords::Day::InProgress: return "Daily: in play";
        case DailyRecords::Day::Played: break;
    }
    // A day is Played only when the saved result belongs to the last attempt's day, so this result
    // is today's.
    const std::optional<DailyResult> r = records.LastResult();
    if (!r) return "Daily: played";
    return std::string(r->won ? "Daily: won " : "Daily: lost ") + std::to_string(r->words) + "/" +
           std::to_string(r->targetWords);
}
