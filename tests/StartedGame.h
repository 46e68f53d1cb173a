#pragma once
// The real game started headless on a saved store, as the program starts it, and played by
// the careful player.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "content/GameSetup.h"
#include "data/GameData.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "monkey/CarefulChoice.h"
#include "record/EndState.h"
#include "support/FileTextResources.h"

class StartedGame {
public:
    using Store = std::map<std::string, int64_t>;

    // `text`: where the game reads its texts, the shipped assets when none is given;
    // `besides`: sets more of the services before the game starts.
    explicit StartedGame(const Store& saved, uint32_t seed = 7, std::unique_ptr<engine::TextResources> text = nullptr,
                         const std::function<void(engine::ServiceSet&)>& besides = nullptr) {
        world.SetScreenSize(1080, 1920);
        auto& s = world.services();
        s.random = std::make_unique<engine::RandomSource>(seed);
        s.text = text ? std::move(text)
                      : std::make_unique<engine::FileTextResources>(std::filesystem::path(LEXIDECK_TEST_ASSETS));
        auto store = std::make_unique<engine::MemorySavedIntegers>();
        store->values = saved;
        s.saved = std::move(store);
        if (besides) besides(s);
        started = content::SetUpGame(world, LEXIDECK_TEST_ASSETS) == 0;
    }

    Store Saved() { return static_cast<engine::MemorySavedIntegers&>(*world.services().saved).values; }
    GameManager* Manager() { return GameManager::Instance().Get(); }
    // Not ended yet (waiting on a collection counts).
    bool InPlay() {
        GameManager* m = Manager();
        return m && m->AllGameElements() && m->IsInPlay();
    }
    bool Playing() {
        GameManager* m = Manager();
        return m && m->AllGameElements() && m->state == GameManager::GameState::Playing;
    }
    // Waits for the level to be played (its introduction, say, over).
    bool WaitForPlay() { return run.RunUntil([&] { return Playing(); }, 20); }
    // Places cards where the careful player would, each let to land, until `cards` are
    // placed or the level ends; the number placed.
    int Place(int cards) {
        int placed = 0;
        for (; placed < cards && InPlay(); ++placed) {
            if (!run.RunUntil([&] { return !InPlay() || (Playing() && HandReady()); }, 20) || !InPlay()) break;
            IncompleteWord* row = monkey::CarefulRow(*GameManager::LiveElements());
            if (!row) break;  // HandReady found one
            run.Tap(monkey::NextFreeSlot(*row)->object().rect().WorldPosition().xy());
            run.RunSeconds(1.0f);
        }
        return placed;
    }
    // Plays the level out as the careful player would.
    void PlayOut() { Place(400); }
    // The first T on screen; `hiddenToo` looks in objects not shown too.
    template <class T>
    T* Find(bool hiddenToo = false) {
        for (engine::Object* root : world.Roots())
            if (auto* found = root->FindInDescendants<T>(hiddenToo)) return found;
        return nullptr;
    }

    // A player twelve levels into the campaign and past its hints, so nothing waits on a
    // tutorial, with `more` besides.
    static Store PastTheHints(Store more = {}) {
        more.merge(Store{{GameData::LEVELS_FINISHED_KEY, 12},
                         {GameData::TUTORIAL_BASICS_KEY, 1},
                         {GameData::TUTORIAL_EARLYCOLLECT_KEY, 1},
                         {GameData::TUTORIAL_JOKER_KEY, 1},
                         {GameData::TUTORIAL_TARGET_KEY, 1},
                         {GameData::TUTORIAL_UNKNOWNWORD_KEY, 1}});
        return more;
    }

    // What a kill leaves: the store as `play` left it with the level still in play, and
    // that level's end-state hash, to compare the level that comes back with.
    struct Killed {
        Store saved;
        uint64_t seen = 0;
        bool inPlay = false;
    };
    template <class G>
    static Killed KilledAfter(const Store& saved, const std::function<void(G&)>& play) {
        G game(saved);
        Killed killed;
        if (!game.started) return killed;
        play(game);
        killed.inPlay = game.InPlay();
        if (killed.inPlay) killed.seen = EndState::OfLiveLevel().hash;
        killed.saved = game.Saved();
        return killed;
    }

    engine::Engine world;
    engine::HeadlessRunner run{world};
    bool started = false;

private:
    static bool HandReady() {
        const GameElements* level = GameManager::LiveElements();
        return level && monkey::HandCard(*level) && monkey::CarefulRow(*level);
    }
};

// A saved value, or -999 where there is none.
inline int64_t SavedAt(const StartedGame::Store& saved, const std::string& key) {
    auto it = saved.find(key);
    return it == saved.end() ? -999 : it->second;
}
