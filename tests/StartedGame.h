#pragma once
// The real game started headless on a saved store, as the program starts it, and played by
// the careful player.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "content/GameSetup.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "engine/HeadlessRunner.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "monkey/CarefulChoice.h"
#include "support/FileTextResources.h"

class StartedGame {
public:
    using Store = std::map<std::string, int64_t>;

    // `text`: where the game reads its texts; the shipped assets when none is given.
    explicit StartedGame(const Store& saved, uint32_t seed = 7, std::unique_ptr<engine::TextResources> text = nullptr) {
        world.SetScreenSize(1080, 1920);
        auto& s = world.services();
        s.random = std::make_unique<engine::RandomSource>(seed);
        s.text = text ? std::move(text)
                      : std::make_unique<engine::FileTextResources>(std::filesystem::path(LEXIDECK_TEST_ASSETS));
        auto store = std::make_unique<engine::MemorySavedIntegers>();
        store->values = saved;
        s.saved = std::move(store);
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
    // Places cards where the careful player would, each let to land, until `cards` are
    // placed or the level ends.
    void Place(int cards) {
        for (int i = 0; i < cards && InPlay(); ++i) {
            if (!run.RunUntil([&] { return !InPlay() || (Playing() && HandReady()); }, 20) || !InPlay()) return;
            IncompleteWord* row = monkey::CarefulRow(*GameManager::LiveElements());
            ASSERT_NE(row, nullptr);
            run.Tap(monkey::NextFreeSlot(*row)->object().rect().WorldPosition().xy());
            run.RunSeconds(1.0f);
        }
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
