#include "ScriptedGame.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>

#include "GameRecipe.h"
#include "HeadlessLevel.h"
#include "Player.h"
#include "TunerRun.h"
#include "WordOdds.h"
#include "data/GameDesignData.h"
#include "record/EndState.h"
#include "record/RecordStore.h"
#include "words/WordLists.h"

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

enum class Turned { Out, Killed, Stuck };

// A word being collected still shows on its row, locked, and leaves it a moment later: a
// level killed then comes back with the word gone. The game is killed when no row is
// collecting a word (a row done stays locked with its first letter alone), so the level it
// leaves is one that stands still and must come back exactly.
bool CollectingAWord(const TableView& table) {
    for (const RowView& row : table.rows)
        if (row.collecting && row.letters.size() > 1) return true;
    return false;
}

// Plays until the level ends, or the recipe stops, restarts or kills it (a game resumed is
// not killed again); Stuck if it never came to that.
Turned PlayOut(const GameRecipe& recipe, HeadlessLevel& play, Player& player, bool resumed) {
    const bool kills = recipe.resumeAfter > 0 && !resumed;
    int bought = 0;
    for (int turn = 0; turn < kMaxTurns; ++turn) {
        if (!play.Playing()) {
            if (!play.GameOverWaits()) return Turned::Out;
            if (bought < recipe.buyCards) {
                play.BuyCards();
                ++bought;
                continue;
            }
            return play.GiveUp() ? Turned::Out : Turned::Stuck;
        }
        const int placements = recipe.restartAfter > 0 || recipe.stopAfter > 0 || kills ? Placements(play) : 0;
        if (recipe.restartAfter > 0 && placements >= recipe.restartAfter)
            return play.Restart() ? Turned::Out : Turned::Stuck;
        if (recipe.stopAfter > 0 && placements >= recipe.stopAfter) return Turned::Out;
        const TableView table = play.View();
        if (kills && placements >= recipe.resumeAfter) {
            if (!CollectingAWord(table)) return Turned::Killed;
            play.Wait();
            continue;
        }
        if (!table.handLetter || !table.AnyTappable()) {
            play.Wait();
            if (!play.Settle()) return Turned::Stuck;
            continue;
        }
        play.Perform(player.Choose(table));
    }
    return Turned::Stuck;
}

std::string Hex(uint64_t v) {
    char s[17];
    std::snprintf(s, sizeof s, "%016llx", static_cast<unsigned long long>(v));
    return s;
}

// The game killed mid-level: its world is dropped with nothing more written, and a fresh
// one started on the saved store it left resumes the level through the game's own resume.
// The level resumed must stand exactly as it was left. `left` is the record as the kill
// left it. The fault, if any.
std::optional<std::string> KillAndResume(std::unique_ptr<HeadlessLevel>& play, uint32_t seed,
                                         const std::string& assetsDir, LevelRecord& left) {
    const uint64_t before = EndState::OfLiveLevel().hash;
    const std::map<std::string, int64_t> saved = play->SavedValues();
    const RecordStore::Loaded kept = RecordStore(play->Store()).Newest();
    if (!kept.record) return "the killed game left no record (" + kept.fault + ")";
    left = *kept.record;
    play.reset();
    play = std::make_unique<HeadlessLevel>(assetsDir, ScriptedGame::kFrameSeconds);
    const LevelResume::Result resumed = play->Resume(saved, seed);
    if (resumed.outcome != LevelResume::Outcome::Resumed)
        return "the killed level was not resumed" + (resumed.notice.empty() ? "" : ": " + resumed.notice);
    const uint64_t after = EndState::OfLiveLevel().hash;
    if (after != before)
        return "the resumed level is not the one killed: its state is " + Hex(after) + ", before the kill " +
               Hex(before);
    return std::nullopt;
}

// Whether the record kept goes on from the one the kill left: the same level and seeds,
// and every action recorded before the kill first.
bool SpansTheResume(const LevelRecord& kept, const LevelRecord& left) {
    return kept.level == left.level && kept.seeds == left.seeds && kept.actions.size() > left.actions.size() &&
           std::equal(left.actions.begin(), left.actions.end(), kept.actions.begin());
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
    auto play = std::make_unique<HeadlessLevel>(assetsDir, kFrameSeconds);
    const GameDesignData& design = GameDesignData::Get();
    // The player's own copy of the words, which outlives a kill of the game.
    const WordLists words = play->Words();
    WordOdds odds(words, design.lettersInRarityOrder);
    std::unique_ptr<Player> player;
    try {
        player = MakePlayer(recipe.player, odds);
    } catch (const std::invalid_argument& e) {
        return {std::nullopt, e.what()};
    }
    const int coins = recipe.coins.value_or(player->BringsJokerMoney() ? design.jokerCardPrice : 0);
    play->Start(recipe.level, recipe.seed, coins);
    player->NewGame(recipe.seed);
    Turned turned = PlayOut(recipe, *play, *player, false);
    std::optional<LevelRecord> left;
    if (turned == Turned::Killed) {
        left.emplace();
        if (auto fault = KillAndResume(play, recipe.seed, assetsDir, *left)) return {std::nullopt, *fault};
        turned = PlayOut(recipe, *play, *player, true);
    }
    if (turned != Turned::Out) return {std::nullopt, "the level did not come to an end"};
    if (recipe.stopAfter > 0 && play->Playing()) {
        const RecordStore::Loaded newest = RecordStore(play->Store()).Newest();
        return {newest.record, newest.fault};
    }
    ScriptedGame ended = EndedRecord(*play);
    if (left && ended.record && !SpansTheResume(*ended.record, *left))
        return {std::nullopt, "the resumed level was not recorded on in the record the kill left"};
    return ended;
}
