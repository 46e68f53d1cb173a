#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

// One thing the player did that took effect, where it took effect in the level's time.
//
// Time is counted in the level's frames: the game clock moves in whole frames of one fixed
// length (engine::FixedStep), and `tick` is the number of frames the clock has run since
// the level was built (frames while it stood still, under a hint or the pause panel, do not
// count). Within a frame, `phase` says when: with the input (a tap, a press, a drag's first
// move), at the level's keys (a key does its tap from the level's own update), as the
// dragged card's update lets go of it, or in a frame while the clock stood still after
// `tick`. A level played again runs the same frames and does each action at the same
// point, so every wait, glide and collection meets it exactly as it did.
struct Action {
    enum class Kind : uint8_t {
        Tap,      // the hand card sent to a row's open slot (row, slot)
        Pick,     // a drag took the hand card up
        Drop,     // the dragged card let go on a row's slot (row, slot)
        Home,     // the dragged card went back to the hand
        Deck,     // the deck pressed: the hand card goes under a new one
        Joker,    // a joker bought
        Cards,    // extra cards bought after the deck ran out
        Restart,  // the level begun again
        GiveUp,   // the level given up on the game-over screen
        Motion,   // the reduced-motion setting changed (row: 1 on, 0 off); cards glide for
                  // as long as it says, and a tap waits for the glide before it
        Undo,     // the last placement taken back, bought with coins
    };
    enum class Phase : uint8_t { Input, Keys, Release, Held };

    static constexpr int kMostRows = 31;  // rows and slots a record can name
    static constexpr int kMostSlots = 31;
    static constexpr int64_t kLastTick = (int64_t(1) << 40) - 1;

    int64_t tick = 0;
    Phase phase = Phase::Input;
    Kind kind = Kind::Tap;
    int row = 0;
    int slot = 0;

    bool operator==(const Action&) const = default;

    // Whether the kind names a row and slot (Tap, Drop) or a setting (Motion, in `row`).
    static bool NamesPlace(Kind kind) { return kind == Kind::Tap || kind == Kind::Drop; }
    static std::string_view Name(Kind kind);
    static std::string_view Name(Phase phase);
    static std::optional<Kind> KindNamed(std::string_view name);
    static std::optional<Phase> PhaseNamed(std::string_view name);

    // The action as one saved integer, and back (nothing for one no action packs into).
    int64_t Packed() const;
    static std::optional<Action> Unpacked(int64_t packed);
};
