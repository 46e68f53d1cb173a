#include "flow/GameManager.h"

#include "online/OnlineClient.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "cards/PlayerCard.h"
#include "cards/PlayerCardEmptySlot.h"
#include "cards/PlayerCardPack.h"
#include "data/GameData.h"
#include "data/GameDesignData.h"
#include "daily/DailyRecords.h"
#include "flow/LevelPractice.h"
#include "flow/PracticeStars.h"
#include "data/PlayerStatistics.h"
#include "effects/ExtensionMethods.h"
#include "engine/Engine.h"
#include "engine/widgets/Animator.h"
#include "flow/Announcements.h"
#include "flow/CurrentLevel.h"
#include "online/OnlineClient.h"
#include "flow/GameClockHolds.h"
#include "leaderboard/LeaderboardSave.h"
#include "record/PlayerActions.h"
#include "ui/FinishCanvas.h"
#include "ui/UI_FloatingText.h"
#include "wordrow/IncompleteWord.h"

namespace {

// Each world's own: a search world's level is not the live one.
struct ManagerSlot {
    engine::Ref<GameManager> instance;
};
engine::Ref<GameManager>& InstanceSlot() { return engine::WorldLocal<ManagerSlot>().instance; }

void PlayFade(const engine::Template& fadeTemplate, const std::string& state) {
    engine::Object* fade = fadeTemplate.Instantiate(nullptr);
    if (!fade) return;
    if (auto* animator = fade->FindInDescendants<engine::Animator>()) animator->Play(state);
}

}  // namespace

engine::Ref<GameManager> GameManager::Instance() { return InstanceSlot(); }

GameElements* GameManager::LiveElements() {
    GameManager* manager = Instance().Get();
    return manager ? manager->AllGameElements() : nullptr;
}

::CurrentLevel* GameManager::CurrentLevel() const { return _currentLevel.Get(); }

void GameManager::OnCreated() {
    InstanceSlot() = this;
    GameClockHolds::ReleaseAll();
    engine::Time().fixedInterval = 0.02f;
    // A damaged negative count plays, shows and on a win saves level 1, which mends the save.
    _currentLevelAsInt = GameData::NextLevelNumber();
    state = GameState::Playing;
    _daily = DailyPlay::TakeNext();
    if (_daily) return BuildDailyLevel();
    _practice = LevelPractice::TakeNext();
    if (_practice) return BuildPracticeLevel();
    _ruleStreams = RuleStreams::ForNewLevel();
    // Assigned only once the level is whole, so nothing built during assembly can reach it.
    GameElements elements = GenerateLevel();
    _allGameElements = std::move(elements);
    _totalWordsRequiredAmount = _allGameElements->TargetWordsCount();
}

// The daily's level is dealt from its own seed and its own turn of three-letter rows' first
// letters, whatever the player's campaign holds, and leaves that rotation where it stood.
// Its one counted attempt is counted as it is built: leaving it and coming back finds the
// day played. The online board's ticket is asked for then, so it shows when the run was dealt.
void GameManager::BuildDailyLevel() {
    _currentLevelAsInt = _daily->deal.level;
    if (!_daily->replayed) RuleStreams::UseLevelSeedForNextLevel(_daily->deal.levelSeed);
    _ruleStreams = RuleStreams::ForNewLevel();
    if (_daily->counted && !_daily->replayed) {
        _daily->counted = DailyRecords(engine::Saved()).StartAttempt(_daily->day);
        if (_daily->counted) OnlineClient::DailyStarted(_daily->day, _daily->deal.level, _daily->deal.levelSeed);
    }
    auto& saved = engine::Saved();
    const bool hadTurn = saved.Has(GameData::LAST_STARTING_LETTER_USED_KEY);
    const int64_t campaignTurn = saved.Get(GameData::LAST_STARTING_LETTER_USED_KEY, 0);
    saved.Set(GameData::LAST_STARTING_LETTER_USED_KEY, _daily->letterTurn);
    GameElements elements = GenerateLevel();
    if (hadTurn)
        saved.Set(GameData::LAST_STARTING_LETTER_USED_KEY, campaignTurn);
    else
        saved.Remove(GameData::LAST_STARTING_LETTER_USED_KEY);
    _allGameElements = std::move(elements);
    _totalWordsRequiredAmount = _allGameElements->TargetWordsCount();
}

// A replay deals the level afresh and leaves the campaign as it stood, its turn of first
// letters too (its background keeps the turn of pictures where it stood), so the next
// campaign level is dealt as it would have been.
void GameManager::BuildPracticeLevel() {
    _currentLevelAsInt = *_practice;
    _ruleStreams = RuleStreams::ForNewLevel();
    _allGameElements = GenerateKeepingLetterTurn();
    _totalWordsRequiredAmount = _allGameElements->TargetWordsCount();
}

GameElements GameManager::GenerateKeepingLetterTurn() {
    auto& saved = engine::Saved();
    const char* key = GameData::LAST_STARTING_LETTER_USED_KEY;
    const std::optional<int64_t> before = saved.Has(key) ? std::optional<int64_t>(saved.Get(key, 0)) : std::nullopt;
    GameElements elements = GenerateLevel();
    if (before) saved.Set(key, *before);
    else saved.Remove(key);
    return elements;
}

namespace {
engine::Template& PracticeScreenSlot() {
    static engine::Template screen;
    return screen;
}
}  // namespace

void GameManager::SetPracticeResultScreen(engine::Template screen) { PracticeScreenSlot() = std::move(screen); }

void GameManager::PracticeAgain() const {
    if (_practice) LevelPractice::PlayNext(*_practice);
}

// Nothing of the campaign moves: only a better win is kept, as the level's best.
void GameManager::EndPractice(bool won) {
    LevelPractice::Result result;
    result.level = *_practice;
    result.won = won;
    const PlayerCardPack* pack = _allGameElements->playerCardPack.Get();
    result.cardsLeft = won && pack ? std::max(0, pack->RemainingCardsAmount()) : 0;
    result.stars = won ? PracticeStars::Of(result.level, result.cardsLeft) : 0;
    result.newBest = won && LevelPractice::KeepIfBetter(result.level, result.cardsLeft);
    LevelPractice::SetLastResult(result);
    StartSequence(Co_WaitAndShowPracticeResult(won ? 3.0f : 1.5f));
}

engine::Sequence GameManager::Co_WaitAndShowPracticeResult(float seconds) {
    co_await engine::WaitSeconds{seconds};
    GameClockHolds::ReleaseAll();
    if (auto* level = CurrentLevel()) level->object().SetActive(false);
    PracticeScreenSlot().Instantiate(nullptr);
}

void GameManager::OnStart() {
    PlayFade(designData->fadeCanvasPrefab, "FadeIn");
    StartSequence(Co_StartEffectSequence());
    if (_daily || _practice) return;
    engine::World().services().analytics->LevelStarted(std::to_string(_currentLevelAsInt));
    // Said at the level's first frame, with the first hand card, so a screen reader hears
    // them as one message even where building the level took long; said while it was built,
    // they would be two, and the first placement would wait for both to be heard.
    Announcements::Target(_currentLevelAsInt, _totalWordsRequiredAmount, _currentLevelData->cardPackSize);
}

void GameManager::OnUpdate() { CheckForWinOrLose(); }

const LevelData* GameManager::GetCurrentLevelData() const {
    const auto& levels = designData->levels;
    const auto n = static_cast<int32_t>(levels.size());
    // Past the end of the list the last level is replayed while the number keeps counting.
    // A damaged save with a negative count would index before the list: play the first level.
    const int32_t index = std::clamp(_currentLevelAsInt - 1, 0, n - 1);
    return &levels.at(static_cast<size_t>(index));
}

GameElements GameManager::GenerateLevel() {
    _currentLevelData = GetCurrentLevelData();
    engine::Object* level = designData->levelPrefab.Instantiate(nullptr);
    _currentLevel = level->GetComponent<::CurrentLevel>();
    return _currentLevel->Initialize(*_currentLevelData, *designData);
}

void GameManager::CheckForWinOrLose() {
    if (state == GameState::Over || state == GameState::Finished) return;
    if (!_allGameElements) return;
    const int32_t collected = _allGameElements->CollectedWordsCount();
    if (collected >= _totalWordsRequiredAmount && (_daily || _practice)) {
        state = GameState::Finished;
        designData->winGameParticlesPrefab.Instantiate(engine::Vec3{0, 0, 0}, 0.0f, nullptr);
        return _daily ? EndDaily(true) : EndPractice(true);
    }
    if (collected >= _totalWordsRequiredAmount) {
        const int64_t points = static_cast<int64_t>(collected) * designData->scorePerWord;
        state = GameState::Finished;
        SaveWin(points);
        Announcements::Won(static_cast<int>(points));
        designData->winGameParticlesPrefab.Instantiate(engine::Vec3{0, 0, 0}, 0.0f, nullptr);
        StartSequence(Co_WaitAndSpawnFinishCanvas());
        engine::World().services().analytics->LevelFinished(true, static_cast<double>(points),
                                                            std::to_string(_currentLevelAsInt));
        return;
    }
    auto* pack = _allGameElements->playerCardPack.Get();
    if (pack && pack->RemainingCardsAmount() < 0 && _daily) {
        // The game gives the daily up itself, as the game-over screen does for a player who
        // cannot pay: there are no extra cards to buy, so the record ends lost here.
        state = GameState::Over;
        PlayerActions::Took(Action::Kind::GiveUp);
        return EndDaily(false);
    }
    if (pack && pack->RemainingCardsAmount() < 0 && _practice) {
        state = GameState::Over;  // no extra cards to buy in practice either
        return EndPractice(false);
    }
    if (pack && pack->RemainingCardsAmount() < 0) {
        state = GameState::Over;
        designData->gameOverCanvasPrefab.Instantiate(nullptr);
        Announcements::OutOfCards(collected, _totalWordsRequiredAmount);
    }
}

// The level, its points, its currency and its statistics land together: a crash between
// the writes must never leave a level finished without what it earned (or paid twice on a
// replay), nor counted in the statistics without being finished.
// The sums stop at the 32-bit maximum: a wrapped total would save a negative score.
void GameManager::SaveWin(int64_t points) {
    engine::SaveTransaction transaction(engine::Saved());
    GameData::SetLevelsFinished(_currentLevelAsInt);
    GameData::SetTotalPlayerScore(GameData::SaturatingAdd(GameData::TotalPlayerScore(), points));
    GameData::SetTotalPlayerCurrency(GameData::SaturatingAdd(GameData::TotalPlayerCurrency(), points));
    PlayerStatistics::RecordWin(_allGameElements->AllCollectedWords(), points);
    LeaderboardSave::RecordFinished(_currentLevelAsInt, FinishedOutcome(true));
    transaction.Commit();
}

LevelOutcome GameManager::FinishedOutcome(bool won) const {
    const GameElements* elements = AllGameElements();
    const PlayerCardPack* pack = elements ? elements->playerCardPack.Get() : nullptr;
    return {won, elements ? elements->CollectedWordsCount() : 0, pack ? std::max(0, pack->RemainingCardsAmount()) : 0,
            pack ? pack->JokersBoughtAmount() : 0};
}

DailyResult GameManager::DailyResultNow(bool won) const {
    DailyResult r;
    r.date = _daily->deal.date;
    r.won = won;
    r.words = std::min(_allGameElements->CollectedWordsCount(), _totalWordsRequiredAmount);
    r.targetWords = _totalWordsRequiredAmount;
    const PlayerCardPack* pack = _allGameElements->playerCardPack.Get();
    r.cardsLeft = won && pack ? std::max(0, pack->RemainingCardsAmount()) : 0;
    r.jokersUsed = pack ? pack->JokersBoughtAmount() : 0;
    for (const auto& row : _allGameElements->incompleteWords) r.rows.push_back(row && row->HasReachedTarget());
    return r;
}

// Nothing of the campaign moves: no coins, no level finished, no campaign statistics.
void GameManager::EndDaily(bool won) {
    const DailyResult result = DailyResultNow(won);
    if (_daily->counted) {
        DailyRecords(engine::Saved()).Finish(_daily->day, result);
        OnlineClient::DailyEnded(_daily->day);
    }
    DailyPlay::SetLastResult(result);
    StartSequence(Co_WaitAndShowDailyResult(won ? 3.0f : 1.5f));
}

void GameManager::GiveUpDaily() {
    if (!_daily || !IsInPlay() || !_allGameElements) return;
    state = GameState::Over;
    PlayerActions::Took(Action::Kind::GiveUp);
    EndDaily(false);
}

engine::Sequence GameManager::Co_WaitAndShowDailyResult(float seconds) {
    co_await engine::WaitSeconds{seconds};
    GameClockHolds::ReleaseAll();
    if (auto* level = CurrentLevel()) level->object().SetActive(false);
    DailyPlay::ResultScreen().Instantiate(nullptr);
}

engine::Sequence GameManager::Co_StartEffectSequence() {
    std::vector<engine::Ref<PlayerCard>> firstCards;
    for (const auto& row : _allGameElements->incompleteWords) {
        if (!row || row->EmptyCardSlots().empty()) continue;
        PlayerCardEmptySlot* slot = row->EmptyCardSlots().front().Get();
        firstCards.emplace_back(slot ? slot->CurrentCard() : nullptr);
    }
    for (const auto& card : firstCards)
        if (card) card->object().SetActive(false);
    for (const auto& card : firstCards) {
        if (card) card->object().SetActive(true);
        co_await engine::WaitSeconds{0.25f};
    }
}

engine::Sequence GameManager::Co_WaitAndSpawnFinishCanvas() {
    co_await engine::WaitSeconds{3.0f};
    if (auto* level = CurrentLevel()) level->object().SetActive(false);
    auto* finish = designData->finishCanvasPrefab.InstantiateAs<FinishCanvas>(nullptr);
    // Each word once, at its first occurrence, rows in order.
    std::vector<std::string> wordsFound;
    std::set<std::string> seen;
    for (const auto& row : _allGameElements->incompleteWords) {
        if (!row) continue;
        for (const auto& word : row->CollectedWords())
            if (seen.insert(word).second) wordsFound.push_back(word);
    }
    if (finish) finish->Initialize(wordsFound);
}

engine::Sequence GameManager::Co_WaitAndRestart(float seconds) {
    co_await engine::WaitSeconds{seconds};
    PlayFade(designData->fadeCanvasPrefab, "FadeOut");
    co_await engine::WaitSeconds{0.5f};
    engine::World().LoadScene(engine::World().ActiveSceneBuildIndex());
}

void GameManager::WaitAndRestart(float seconds) { StartSequence(Co_WaitAndRestart(seconds)); }

void GameManager::SpawnFloatingText(const std::string& text, engine::RectTransform& parent, engine::Color textColor,
                                    engine::Vec2 posOffset, bool flyToProgressBar) {
    // One spawned text per parent: the newest replaces the one before.
    if (auto* old = parent.object().FindInDescendants<UI_FloatingText>()) engine::Destroy(&old->object());
    auto* floating = designData->floatingTextUIPrefab.InstantiateAs<UI_FloatingText>(&parent.object());
    if (!floating) return;
    ExtensionMethods::Center(floating->rect());
    floating->Initialize(text, textColor, flyToProgressBar);
    floating->rect().anchoredPosition += posOffset;
}
