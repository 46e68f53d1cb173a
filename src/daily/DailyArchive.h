#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "daily/DailyPlay.h"

class DailyRecords;

// The past dailies a player may practise: every day from the rotation's first to yesterday,
// newest first. A deal played from here is never counted, whatever day it is: no attempt,
// no streak, no daily statistics.
class DailyArchive {
public:
    DailyArchive() = delete;
    static constexpr const char* kNotPlayed = "not played";

    static std::vector<int32_t> Days(int32_t today);
    // The deal of `day` as practice; nothing, with the rotation's fault, when it cannot be read.
    static std::optional<DailyPlaying> Practice(int32_t day, std::string* fault = nullptr);
    // "2027-01-05   6/6 words, 4 cards left": the day and how its counted attempt went.
    static std::string Line(const DailyRecords& records, int32_t day);
};
