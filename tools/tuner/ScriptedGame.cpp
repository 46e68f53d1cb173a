#include "ScriptedGame.h"

#include <memory>
#include <stdexcept>

#include "GameRecipe.h"
#include "HeadlessLevel.h"
#include "Player.h"
#include "TunerRun.h"
#include "WordOdds.h"
#include "data/GameDesignData.h"
#include "record/RecordStore.h"

namespace {
constexpr int kMaxTurns = 4000;        // far more than any deck and its extra cards
constexpr int kFramesToTheRecord = 600;  // the ending is recorded within a few frames

// Cards placed on rows so far, as the game recorded them: a tap that places nothing is not
// one.
int Placements(HeadlessLevel& play) {
    const RecordStore::Loaded newest = RecordStore(play.Store()).Newest();
    int n = 0;
    if (newest.record)
        for (const Action& a : newest.record->actions) n += a.kind == Action::Kind::Tap || a.kind == Action::Kind::Drop;
    return n;
}

// Plays until the level ends, or the recipe stops or restarts it; false if it never came to
// that.
bool PlayOut(const GameRecipe& recipe, HeadlessLevel& play, Player& player) {
    int bought = 0;
    for (int turn = 0; turn < kMaxTurns; ++turn) {
        if (!play.Playing()) {
            if (!play.GameOverWaits()) return true;
            if (bought < recipe.buyCards) {
                play.BuyCards();
                ++bought;
                continue;
            }
            return play.GiveUp();
        }
        const int placements = recipe.restartAfter > 0 || recipe.stopAfter > 0 ? Placements(play) : 0;
        if (recipe.restartAfter > 0 && placements >= recipe.restartAfter) return play.Restart();
        if (recipe.stopAfter > 0 && placements >= recipe.stopAfter) return true;
        const TableView table = play.View();
        if (!table.handLetter || !table.AnyTappable()) {
            play.Wait();
            if (!play.Settle()) return false;
            continue;
        }
        play.Perform(player.Choose(table));
    }
    return false;
}

// The level's record once the game has written how it ended: the newest, or the one before
// it when a restart or a retry has already begun the next level.
ScriptedGame EndedRecord(HeadlessLevel& play) {
    for (int frame = 0; frame < kFramesToTheRecord; ++frame) {
        const RecordStore store(play.Store());
        for (RecordStore::Loaded kept : {store.Newest(), store.Previous()})
            if (kept.record && kept.record->outcome != LevelRecord::Outcome::Playing) return {kept.record, ""};
        play.Wait();
    }
    return {std::nullopt, "the game recorded no ending"};
}

}  // namespace

ScriptedGame ScriptedGame::Play(const GameRecipe& recipe, const std::string& assetsDir) {
    HeadlessLevel play(assetsDir, kFrameSeconds);
    const GameDesignData& design = GameDesignData::Get();
    WordOdds odds(play.Words(), design.lettersInRarityOrder);
    std::unique_ptr<Player> player;
    try {
        player = MakePlayer(recipe.player, odds);
    } catch (const std::invalid_argument& e) {
        return {std::nullopt, e.what()};
    }
    const int coins = recipe.coins.value_or(player->BringsJokerMoney() ? design.jokerCardPrice : 0);
    play.Start(recipe.level, recipe.seed, coins);
    player->NewGame(recipe.seed);
    if (!PlayOut(recipe, play, *player)) return {std::nullopt, "the level did not come to an end"};
    if (recipe.stopAfter > 0 && play.Playing()) {
        const RecordStore::Loaded newest = RecordStore(play.Store()).Newest();
        return {newest.record, newest.fault};
    }
    return EndedRecord(play);
}
