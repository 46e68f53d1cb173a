#pragma once
#include <vector>

#include "drawing/DrawList.h"

namespace engine::draw {

// Decides whether a frame's draw list is worth putting on screen, against the list shown
// last. An equal list never is. While the player is at it (pointer held, input just now)
// every difference is shown at once. Left alone, what appears, goes or changes its picture
// is shown at once, and so is anything moving or fading quickly (cards dealt, a fade);
// a slow idle animation (a bobbing title, a pulsing slot) is shown once its moves add up
// to a pixel or its colours to a visible step, and at most kIdleRate times a second, so
// it costs a handful of frames a second rather than sixty.
class PresentGate {
public:
    static constexpr float kIdlePixels = 1.0f;   // screen pixels a corner must move
    static constexpr int kIdleColourStep = 8;    // of 255 (3%), in any channel
    static constexpr float kIdleTexel = 1e-4f;   // texture coordinates, effectively any change
    static constexpr float kFastPixels = 3.0f;   // moved this far since last shown: not slow
    static constexpr int kFastColourStep = 24;
    static constexpr double kIdleRate = 12;      // frames a second for slow idle animation
    static constexpr double kActiveSeconds = 0.25;  // after input, the player counts as at it

    // Slight: below a pixel and a colour step. Slow: visible, but small. Fast: large moves,
    // or different shapes, pictures or places in texture.
    enum class Change { None, Slight, Slow, Fast };

    // How the list differs from the one shown last. Given the game frames since then, the
    // moves and fades that tell fast from slow are taken per frame: what moved 3 pixels
    // over 5 frames is slow, though it is too far to wait for.
    Change Compare(const DrawList& list, float frames = 1) const;
    // Whether to show the list now, the last one having been shown the given seconds ago.
    bool ShouldPresent(const DrawList& list, bool playerActive, double secondsSinceShown) const;
    // The same for a change already compared.
    static bool ShouldPresent(Change change, bool playerActive, double secondsSinceShown);
    // The pixels that showing the list would change against the one shown last, as a few
    // rectangles: every triangle that differs, where it was and where it is, with a pixel to
    // spare for filtering and rounding; changes near one another share a rectangle. The
    // whole screen when nothing was shown or the shapes differ; none when nothing differs.
    static constexpr size_t kMostRegions = 8;
    std::vector<ClipRect> ChangedRegions(const DrawList& list) const;
    // The list went on screen.
    void Presented(const DrawList& list);
    // The screen no longer holds the last list (exposed, resized, shown again).
    void Forget() { _hasShown = false; }

private:
    DrawList _shown;
    bool _hasShown = false;
};

}  // namespace engine::draw
