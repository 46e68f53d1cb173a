/*
 * Replays a recorded level in a fresh world and takes the outcome, words and score from that
 * replay, not from what the record claims. Prepare has to succeed first, as it installs the design
 * data and word lists that the worlds share. Verify parses the record and checks its version and
 * bounds before taking the lock, then compares its deal and plays it. SeedsOfDeal finds the seeds
 * to compare with by building the deal's level, and remembers them for later runs.
 */
#include "server/RunVerifier.h"

#include <filesystem>

#include "content/LevelScene.h"
#include "content/Wiring.h"
#include "data/DesignDataLoader.h"
#include "data/GameData.h"
#include "data/GameDesignData.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "engine/FixedStep.h"
#include "flow/GameManager.h"
#include "record/GameVersion.h"
#include "record/LevelRecorder.h"
#include "record/LevelReplay.h"
#include "record/RecordText.h"
#include "record/RuleStreams.h"
#include "support/FileTextResources.h"
#include "words/GameDictionary.h"
#include "words/WordLists.h"

namespace {

constexpr size_t kMostDealsKept = 64;

// The word lists, read once: each world's dictionary takes them from here, where it would
// otherwise read and index both lists again (most of a short replay's time).
std::shared_ptr<const WordLists>& SharedLists() {
    static std::shared_ptr<const WordLists> lists;
    return lists;
}

// Gives a world its own log, saved integers and silent audio, so nothing saved in one replay
// carries over to the next.
void SetUpWorld(engine::Engine& world, const std::string& assets) {
    world.SetScreenSize(1080, 1920);
    auto& s = world.services();
    s.log = std::make_unique<engine::RecordingLog>();
    s.text = std::make_unique<engine::FileTextResources>(std::filesystem::path(assets));
    s.saved = std::make_unique<engine::MemorySavedIntegers>();
    s.audio = std::make_unique<engine::SilentAudioDevice>();
    // Has to come before the component is added, or the dictionary would read the lists itself.
    GameDictionary::Preload(SharedLists());
    world.CreateObject("GameDictionary")->AddComponent<GameDictionary>();
    world.RegisterScene("Level", [] { content::BuildLevelScene(); });
}

std::string FaultWithBounds(const LevelRecord& r) {
    if (r.actions.size() > RunVerifier::kMostActions) return "the record holds more actions than a daily run can";
    // Compared exactly: ticks count frames, so another frame length would put the actions at other
    // times.
    if (r.step != engine::FixedStep::kSeconds) return "the record's frame length is not the one the game plays at";
    // Play time is taken from the last action's tick; a record without actions counts as 0
    // seconds.
    const double seconds = r.actions.empty() ? 0 : static_cast<double>(r.actions.back().tick) * r.step;
    if (seconds > RunVerifier::kLongestPlaySeconds) return "the record is longer than a daily run can be";
    return "";
}

int JokersBought(const LevelRecord& r) {
    int n = 0;
    for (const Action& a : r.actions) n += a.kind == Action::Kind::Joker;
    return n;
}

}  // namespace

// The shared lists and design are replaced only after both have loaded, so a fault in either
// leaves the earlier ones installed.
std::optional<std::string> RunVerifier::Prepare(const std::string& assetsDir) {
    GameDesignData design;
    try {
        design = DesignDataLoader::LoadFile(assetsDir + "/design.json");
    } catch (const DesignDataError& e) {
        return std::string(e.what());
    }
    // Both wirings need the design before Install moves it away.
    content::WireCardTemplates(design);
    content::WireLevelTemplates(design);
    engine::FileTextResources text{std::filesystem::path(assetsDir)};
    engine::RecordingLog log;
    WordLists::LoadResult lists = WordLists::Load(text, &log);
    if (!lists.lists) return lists.error;
    SharedLists() = std::make_shared<const WordLists>(std::move(*lists.lists));
    GameDesignData::Install(std::move(design));
    return std::nullopt;
}

// The three seeds of the deal's level, as the game draws them from its level seed: the
// deal's and the joker's come from the rows' stream after the rows are dealt, and the rows
// follow the turn of first letters the record starts from, so the level is built to see.
RuleSeeds RunVerifier::SeedsOfDeal(const DailyDeal& deal, int letterTurn) {
    const auto key = std::make_tuple(deal.level, deal.levelSeed, letterTurn);
    if (auto known = _dealSeeds.find(key); known != _dealSeeds.end()) return known->second;
    engine::Engine world;
    SetUpWorld(world, _assets);
    // Made current before the calls below, which take no world and act on the current one.
    engine::Engine::CurrentScope current(world);
    // Levels finished is one less than the level wanted: for level 12 it is set to 11. This, the
    // letter turn and the level seed must all be set before the scene loads, since the seeds are
    // drawn while it is built.
    GameData::SetLevelsFinished(deal.level - 1);
    engine::Saved().Set(GameData::LAST_STARTING_LETTER_USED_KEY, letterTurn);
    LevelRecorder::KeepNextLevelQuiet();
    RuleStreams::UseLevelSeedForNextLevel(deal.levelSeed);
    world.LoadSceneNow(0);
    GameManager* manager = GameManager::Instance().Get();
    const RuleSeeds seeds = manager ? manager->Streams().Seeds() : RuleSeeds{};
    // At 64 deals the whole cache is emptied; a deal needed again only costs another level build.
    if (_dealSeeds.size() >= kMostDealsKept) _dealSeeds.clear();
    _dealSeeds.emplace(key, seeds);
    return seeds;
}

// The checks run from cheap to dear. Level and letter turn already match when SeedsOfDeal is
// reached, and a wrong row seed stops before it, so only the day's own deal has a level built and
// cached.
std::string RunVerifier::FaultWithDeal(const LevelRecord& r, const DailyDeal& deal) {
    if (r.level != deal.level)
        return "the record is of level " + std::to_string(r.level) + ", not the day's level " +
               std::to_string(deal.level);
    if (r.letterTurn != deal.LetterTurn()) return "the record's first letters are not the day's deal";
    if (r.seeds.rows != deal.levelSeed || r.seeds != SeedsOfDeal(deal, r.letterTurn))
        return "the record's seeds are not the day's deal";
    return "";
}

RunVerifier::Verdict RunVerifier::Verify(const std::string& recordText, const DailyDeal& deal) {
    const RecordText::Read read = RecordText::Parse(recordText);
    if (!read.record) return {std::nullopt, "the record is refused: " + read.fault};
    const LevelRecord& record = *read.record;
    if (record.gameVersion != GameVersion::Current())
        return {std::nullopt, "the record was played on version " + record.gameVersion + ", the server runs " +
                                  GameVersion::Current()};
    if (std::string fault = FaultWithBounds(record); !fault.empty()) return {std::nullopt, fault};
    // The recorded outcome only decides whether a replay is worth doing; the verdict uses the
    // replayed one.
    if (record.outcome != LevelRecord::Outcome::Won && record.outcome != LevelRecord::Outcome::Lost)
        return {std::nullopt, "the record's level was not played to its end"};

    // Held to the end, as it guards the remembered seeds as well as the current world.
    std::lock_guard turn(_turn);
    if (std::string fault = FaultWithDeal(record, deal); !fault.empty()) return {std::nullopt, fault};
    // The world SeedsOfDeal may have built is gone by now, so the two are never current together.
    engine::Engine world;
    SetUpWorld(world, _assets);
    engine::Engine::CurrentScope current(world);
    const LevelReplay::Result replayed = LevelReplay::Play(world, record, 0);
    if (!replayed.fault.empty()) return {std::nullopt, "the record does not replay: " + replayed.fault};
    if (replayed.end.result != EndState::Result::Won && replayed.end.result != EndState::Result::Lost)
        return {std::nullopt, "the record's level did not come to an end when played again"};
    RunResult result;
    result.won = replayed.end.result == EndState::Result::Won;
    result.words = replayed.end.words;
    // A daily given up keeps cards it never played; as in the game's own result, only a win's
    // cards left count, so quitting early never ranks above playing on.
    result.cardsLeft = result.won ? replayed.end.cardsLeft : 0;
    // Counted from the recorded actions, which the replay has just carried out without a fault.
    result.jokers = JokersBought(record);
    result.score = replayed.end.score;
    return {result, ""};
}
