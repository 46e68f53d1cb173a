// A player who taps the open slot as soon as the level shows must be answered at once: the
// level's opening (the fade, the rows' first cards appearing, the hint) is only a look and
// takes no tap away. And what a screen reader hears first, the level's target and the hand
// card, is one message, however long the first frame takes to come: the target said while
// the level is built and the hand card said at its first frame would be two, and the first
// placement's result would wait behind both.
#include <string>

#include "StartedGame.h"
#include "cards/PlayerCardEmptySlot.h"
#include "engine/Doubles.h"
#include "monkey/CarefulChoice.h"

namespace {

int CardsOnRows(const GameElements& level) {
    int cards = 0;
    for (const auto& row : level.incompleteWords)
        for (const auto& slot : row->EmptyCardSlots()) cards += slot && slot->HasCard();
    return cards;
}

struct SaidAt {
    std::string text;
    int64_t frame;
};
class FrameStampedAnnouncer : public engine::Announcer {
public:
    std::vector<SaidAt>* said;
    explicit FrameStampedAnnouncer(std::vector<SaidAt>* s) : said(s) {}
    void Say(const std::string& text) override { said->push_back({text, engine::Time().frameCount}); }
};

}  // namespace

// A fresh game: level 1 with its hint, as a first visit opens it.
TEST(EarlyTapTest, TheFirstTapOnTheOpenSlotIsTakenAsTheLevelShows) {
    StartedGame game({});
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.run.RunUntil([&] { return GameManager::LiveElements() != nullptr; }, 20));
    const double firstFrame = engine::Time().time;
    GameElements& level = *GameManager::LiveElements();
    double takenAfter = -1;
    for (int tap = 0; tap < 40 && takenAfter < 0; ++tap) {
        IncompleteWord* row = monkey::CarefulRow(level);
        if (!row) row = level.incompleteWords.front().Get();
        const int before = CardsOnRows(level);
        game.run.Tap(monkey::NextFreeSlot(*row)->object().rect().WorldPosition().xy());
        game.run.Step();
        if (CardsOnRows(level) > before) takenAfter = engine::Time().time - firstFrame;
        game.run.RunSeconds(0.05f);
    }
    ASSERT_GE(takenAfter, 0) << "no tap in two seconds of the level placed a card";
    EXPECT_LE(takenAfter, 0.2) << "the first placing tap came " << takenAfter << " game seconds into the level";
}

TEST(EarlyTapTest, TheLevelsTargetIsSaidWithTheFirstHandCard) {
    std::vector<SaidAt> said;
    StartedGame game({}, 7, nullptr, [&](engine::ServiceSet& s) {
        s.announcer = std::make_unique<FrameStampedAnnouncer>(&said);
    });
    ASSERT_TRUE(game.started);
    ASSERT_TRUE(game.run.RunUntil([&] { return GameManager::LiveElements() != nullptr; }, 20));
    game.run.RunSeconds(0.2f);
    const SaidAt* target = nullptr;
    const SaidAt* hand = nullptr;
    for (const SaidAt& s : said) {
        if (!target && s.text.rfind("Level 1. Target", 0) == 0) target = &s;
        if (!hand && s.text.rfind("Hand: ", 0) == 0) hand = &s;
    }
    ASSERT_TRUE(target && hand);
    EXPECT_EQ(target->frame, hand->frame) << "the target is said in another frame than the hand card";
    EXPECT_LT(target, hand) << "the hand card is said before the level's target";
}
