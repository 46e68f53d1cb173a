#pragma once

// Who holds the game clock still. A hint popup and the pause panel each hold it on their
// own; the clock runs again only once neither does, so a hint that ends under the pause
// panel leaves the game paused, and resuming leaves a hint's popup standing.
class GameClockHolds {
public:
    GameClockHolds() = delete;

    static void SetHeldByHint(bool held);
    static void SetPaused(bool paused);
    static bool IsPaused();
    static bool IsHeldByHint();
    // A level starts, or play leaves for the menu: nothing holds the clock.
    static void ReleaseAll();

private:
    static void Apply();
};
