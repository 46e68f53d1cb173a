#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "record/LevelRecord.h"

// A level record as a text file, for a player to send with a fault and for the tools to
// play again: a header of one field a line, then one action a line, then a check line
// that fingerprints everything above it.
//
//   lexideck record 1
//   game 0.1
//   design 5f0c7a1e2b3d4c59   words ...   common ...     (each on its own line)
//   level 12
//   daily 2027-01-05          (only in the record of a daily: its date)
//   seeds 1733 98 4051
//   coins 400
//   letters 7
//   motion off
//   clock 4059000000000000    (the game clock's seconds as the bits of a double)
//   step 3c888889             (the frame's length as the bits of a float)
//   outcome won
//   end 89abcdef01234567      (the fingerprint of the rules' state as it ended; 0 playing)
//   actions 2
//   14 input tap 1 2
//   90 release drop 0 3
//   check 0123456789abcdef
//
// Reading refuses, with one line saying what is wrong, a text that is not a record, one of
// another format, one larger than any level needs, one cut short, one changed since it was
// written (the check does not match), and one whose lines do not read as the format says.
class RecordText {
public:
    static constexpr size_t kMostBytes = 4 << 20;
    static constexpr size_t kMostActions = 100000;

    static std::string Write(const LevelRecord& record);

    struct Read {
        std::optional<LevelRecord> record;
        std::string fault;  // set when record is empty
    };
    static Read Parse(std::string_view text);
};
