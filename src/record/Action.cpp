/*
 * Turns the names and the saved integer of an action back and forth. Names come from two tables
 * indexed by the enum values and are found again by a linear search, so a table's order must
 * follow its enum. The integer is built by shifting each field into its own bits, and unpacking
 * checks the ranges before it hands out an action.
 */
#include "record/Action.h"

#include <array>

namespace {
constexpr std::array<std::string_view, 11> kKinds = {"tap",   "pick",  "drop",    "home",   "deck",  "joker",
                                                     "cards", "restart", "giveup", "motion", "undo"};
constexpr std::array<std::string_view, 4> kPhases = {"input", "keys", "release", "held"};

// Packed: tick in the high bits, then phase (4 bits), kind (4), row (6) and slot (6).
constexpr int kSlotBits = 6, kRowBits = 6, kKindBits = 4, kPhaseBits = 4;
constexpr int kRowShift = kSlotBits, kKindShift = kRowShift + kRowBits, kPhaseShift = kKindShift + kKindBits;
constexpr int kTickShift = kPhaseShift + kPhaseBits;

int64_t Field(int64_t packed, int shift, int bits) { return (packed >> shift) & ((int64_t(1) << bits) - 1); }
}  // namespace

std::string_view Action::Name(Kind kind) { return kKinds[static_cast<size_t>(kind)]; }
std::string_view Action::Name(Phase phase) { return kPhases[static_cast<size_t>(phase)]; }

std::optional<Action::Kind> Action::KindNamed(std::string_view name) {
    for (size_t i = 0; i < kKinds.size(); ++i)
        if (kKinds[i] == name) return static_cast<Kind>(i);
    return std::nullopt;
}

std::optional<Action::Phase> Action::PhaseNamed(std::string_view name) {
    for (size_t i = 0; i < kPhases.size(); ++i)
        if (kPhases[i] == name) return static_cast<Phase>(i);
    return std::nullopt;
}

// Tick 3, phase Keys, kind Tap, row 2 and slot 4 give 3 * 2^20 + 2^16 + 2 * 2^6 + 4 = 3211396.
// Nothing is masked here, so a row above 63 would spill into the kind.
int64_t Action::Packed() const {
    return (tick << kTickShift) | (int64_t(phase) << kPhaseShift) | (int64_t(kind) << kKindShift) |
           (int64_t(row) << kRowShift) | int64_t(slot);
}

std::optional<Action> Action::Unpacked(int64_t packed) {
    if (packed < 0) return std::nullopt;
    Action a;
    a.tick = packed >> kTickShift;
    const int64_t phase = Field(packed, kPhaseShift, kPhaseBits), kind = Field(packed, kKindShift, kKindBits);
    a.row = static_cast<int>(Field(packed, kRowShift, kRowBits));
    a.slot = static_cast<int>(Field(packed, 0, kSlotBits));
    if (a.tick > kLastTick || phase >= int64_t(kPhases.size()) || kind >= int64_t(kKinds.size())) return std::nullopt;
    a.phase = static_cast<Phase>(phase);
    a.kind = static_cast<Kind>(kind);
    if (a.row > kMostRows || a.slot > kMostSlots) return std::nullopt;
    // A kind that names no place must carry zeros, Motion's row of 0 or 1 aside, so an action has
    // just one integer.
    if (!NamesPlace(a.kind) && a.slot != 0) return std::nullopt;
    if (a.kind == Kind::Motion ? a.row > 1 : !NamesPlace(a.kind) && a.row != 0) return std::nullopt;
    return a;
}
