/*
 * Turns today's day number into the list of past days, and one of those days into an uncounted
 * deal or a line of text.
 */
#include "daily/DailyArchive.h"

#include "daily/DailyDate.h"
#include "daily/DailyRecords.h"
#include "daily/DailyShareText.h"

std::vector<int32_t> DailyArchive::Days(int32_t today) {
    std::vector<int32_t> days;
    // On the rotation's first day the loop does not run and the list is empty; two days later it
    // holds two days.
    for (int32_t day = today - 1; day >= DailyDate::RotationStart(); --day) days.push_back(day);
    return days;
}

std::optional<DailyPlaying> DailyArchive::Practice(int32_t day, std::string* fault) {
    // Prepared as if today were another day, so the books are never asked to count it.
    std::optional<DailyPlaying> playing = DailyPlay::Prepare(day, day + 1, fault);
    if (playing) playing->counted = false;
    return playing;
}

std::string DailyArchive::Line(const DailyRecords& records, int32_t day) {
    const std::optional<DailyResult> result = records.ResultOn(day);
    std::string line = DailyDate::Text(day) + "   ";
    if (!result) return line + kNotPlayed;
    return line + DailyShareText::Tally(*result);
}
