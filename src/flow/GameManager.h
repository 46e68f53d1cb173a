#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "daily/DailyPlay.h"
#include "flow/GameElements.h"
#include "engine/Component.h"
#include "leaderboard/LevelOutcome.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Template.h"
#include "flow/CurrentLevel.h"
#include "engine/RectTransform.h"
#include "record/RuleStreams.h"

struct GameDesignData;
struct LevelData;

// The level controller: picks the level from the saved progress, has it assembled, reveals
// the first letters, checks every frame for the win (first) and the loss, and runs the endings.
class GameManager : public engine::Component {
public:
    enum class GameState : int32_t { Playing = 0, Waiting = 1, Over = 2, Finished = 3 };

    // The controller of the loaded level scene; replaced by the next one, never cleared.
    static engine::Ref<GameManager> Instance();

    const GameDesignData* designData = nullptr;
    GameState state = GameState::Playing;
    // Whether the level is still being played (`Waiting` counts, as in the per-frame check).
    // After a win or a loss the level's own controls (restart, deck, joker) do nothing.
    bool IsInPlay() const { return state == GameState::Playing || state == GameState::Waiting; }

    ::CurrentLevel* CurrentLevel() const;
    const LevelData* CurrentLevelData() const { return _currentLevelData; }
    int32_t CurrentLevelAsInt() const { return _currentLevelAsInt; }
    // The live level of the loaded level controller; none without a controller or while the
    // level is being assembled.
    static GameElements* LiveElements();
    // Empty while the level is being assembled.
    GameElements* AllGameElements() { return _allGameElements ? &*_allGameElements : nullptr; }
    const GameElements* AllGameElements() const { return _allGameElements ? &*_allGameElements : nullptr; }

    void SpawnFloatingText(const std::string& text, engine::RectTransform& parent, engine::Color textColor,
                           engine::Vec2 posOffset, bool flyToProgressBar);
    void WaitAndRestart(float seconds);

    // The number of words the level needs; the sum of the rows' targets.
    int32_t TotalWordsRequiredAmount() const { return _totalWordsRequiredAmount; }
    // How the level stands, as the leaderboard ranks a finished one: won or lost, its words,
    // the cards still to come and the jokers bought.
    LevelOutcome FinishedOutcome(bool won) const;

    // The daily this level is, if it is one: no coins, no joker, undo or extra cards, and
    // its own result screen at the end.
    const std::optional<DailyPlaying>& Daily() const { return _daily; }
    bool IsDaily() const { return _daily.has_value(); }
    // The player leaves the daily (to the menu, or asks to restart it): there is no second
    // attempt, so it ends lost and its result stands.
    void GiveUpDaily();

    // The won campaign level this is, when it is replayed for practice (LevelPractice): it
    // moves nothing of the campaign, and ends on its own result screen.
    bool IsPractice() const { return _practice.has_value(); }
    // The practice level is dealt again (its restart).
    void PracticeAgain() const;

    // The screen shown when a practice level ends (made by the game's content).
    static void SetPracticeResultScreen(engine::Template screen);

    // What the level's rules draw from (its rows, deals and jokers), settled as it is built.
    RuleStreams& Streams() { return _ruleStreams; }

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    const LevelData* GetCurrentLevelData() const;
    GameElements GenerateLevel();
    void CheckForWinOrLose();
    void SaveWin(int64_t points);
    void BuildDailyLevel();
    void BuildPracticeLevel();
    GameElements GenerateKeepingLetterTurn();
    void EndPractice(bool won);
    engine::Sequence Co_WaitAndShowPracticeResult(float seconds);
    DailyResult DailyResultNow(bool won) const;
    void EndDaily(bool won);
    engine::Sequence Co_WaitAndShowDailyResult(float seconds);
    engine::Sequence Co_StartEffectSequence();
    engine::Sequence Co_WaitAndSpawnFinishCanvas();
    engine::Sequence Co_WaitAndRestart(float seconds);

    engine::Ref<::CurrentLevel> _currentLevel;
    const LevelData* _currentLevelData = nullptr;
    int32_t _currentLevelAsInt = 0;
    std::optional<GameElements> _allGameElements;
    int32_t _totalWordsRequiredAmount = 0;
    RuleStreams _ruleStreams;
    std::optional<DailyPlaying> _daily;
    std::optional<int> _practice;
};
