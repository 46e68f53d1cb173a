// A replay checks the level's books after every action; a level broken on purpose between
// two actions must fail its replay, with one line naming the action and what broke.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "RecordReplay.h"
#include "TunerSetup.h"
#include "cards/PlayerCardEmptySlot.h"
#include "cards/PlayerCardPack.h"
#include "data/GameData.h"
#include "data/TempDir.h"
#include "engine/Engine.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "record/LevelReplay.h"
#include "record/RecordText.h"
#include "wordrow/IncompleteWord.h"

namespace {

// A row's first letter laid on the hand as well, the row still holding it: one card, two
// places.
void PutAFirstLetterInTheHandToo() {
    GameElements* level = GameManager::LiveElements();
    PlayerCardEmptySlot* hand = level->playerCardPack->EmptySlot();
    hand->AttachCard(level->incompleteWords[0]->EmptyCardSlots()[0]->CurrentCard());
}

TEST(ReplayChecks, ALevelBrokenBetweenActionsFailsItsReplay) {
    const std::string assets = LEXIDECK_TEST_ASSETS;
    const auto fault = PrepareTunerGame(assets, assets + "/design.json", 1.0);
    ASSERT_FALSE(fault) << *fault;
    const RecordText::Read read =
        RecordText::Parse(ReadAll(std::filesystem::path(LEXIDECK_TEST_RECORDED) / "won.record"));
    ASSERT_TRUE(read.record) << read.fault;
    struct Case {
        const char* what;
        std::function<void()> breakIt;
        const char* fault;
    };
    const Case cases[] = {
        {"a card in two places", PutAFirstLetterInTheHandToo, "a card is in two places, one of them row 0 slot 0"},
        {"a card dropped by the hand", [] { GameManager::LiveElements()->playerCardPack->EmptySlot()->DetachCard(); },
         "letter cards lie outside every slot and the pointer"},
        {"coins below nothing", [] { GameData::SetTotalPlayerCurrency(-1); }, "the coins fell to -1, below 0"},
        {"nothing broken", [] {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Engine world;
        SetUpReplayWorld(world, assets);
        int actions = 0;
        const LevelReplay::Result r = LevelReplay::Play(world, *read.record, 0, [&](const Action&) {
            if (++actions == 3) c.breakIt();
        });
        EXPECT_GE(actions, 3);
        EXPECT_EQ(r.booksBroken, *c.fault != '\0');
        if (*c.fault == '\0') {
            EXPECT_EQ(r.fault, "");
            continue;
        }
        EXPECT_NE(r.fault.find(c.fault), std::string::npos) << r.fault;
        EXPECT_EQ(r.fault.rfind("frame ", 0), 0u) << r.fault;
        EXPECT_EQ(std::count(r.fault.begin(), r.fault.end(), '\n'), 0) << r.fault;
    }
}

}  // namespace
