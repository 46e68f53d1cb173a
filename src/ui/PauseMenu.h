#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"

// The level's pause: the pause control, Escape and a lost window focus open the panel
// (Resume, Restart, Main menu, Settings). While it shows the game clock stands and nothing
// of the level takes input. Leaving the level asks first once a card of it has been played
// (or drawn, or a word collected), from the panel and from the top bar's restart control alike.
class PauseMenu : public engine::Component {
public:
    engine::Ref<engine::Object> overlay;        // the dim and the panels; hidden in play
    engine::Ref<engine::Object> pausePanel;
    engine::Ref<engine::Object> restartConfirm;
    engine::Ref<engine::Object> mainMenuConfirm;
    engine::Ref<engine::Object> settingsPanel;
    // What the questions before leaving say; a daily, which has one try, says it ends lost.
    static constexpr const char* kLevelLost = "Your progress in this level will be lost.";
    static constexpr const char* kDailyLost = "The daily ends here, as lost: it has one try a day.";
    // The level's words for a restart, and what they say in a daily, where a restart ends
    // the day's attempt lost instead of dealing it again.
    static constexpr const char* kRestart = "Restart";
    static constexpr const char* kRestartQuestion = "Restart the level?";
    static constexpr const char* kLeaveQuestion = "Leave the level?";
    static constexpr const char* kDailyRestart = "Give up";
    static constexpr const char* kDailyRestartQuestion = "Give up the daily?";
    static constexpr const char* kDailyLeaveQuestion = "Leave the daily?";

    bool IsOpen() const;
    void Pause();
    void Resume();
    void RestartPressed();
    void MainMenuPressed();
    void SettingsPressed();
    void SettingsClosed();
    // The top bar's restart control: at once with nothing played yet, else after a question.
    void AskBeforeRestart();
    void ConfirmLeave();
    void CancelLeave();

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    enum class Leaving { Nowhere, Restart, MainMenu };
    void ShowOnly(engine::Object* panel);
    void SayWhatLeavingDoes();
    void Ask(Leaving where, bool fromTopBar);
    void Leave(Leaving where);

    Leaving _asking = Leaving::Nowhere;
    bool _askedFromTopBar = false;
};
