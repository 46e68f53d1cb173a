#include "ui/PauseMenu.h"

#include "cards/PlayerCardPack.h"
#include "flow/GameCanvas.h"
#include "flow/GameClockHolds.h"
#include "flow/GameElements.h"
#include "flow/GameManager.h"
#include "engine/Engine.h"
#include "engine/widgets/TextLabel.h"

namespace {

constexpr const char* kMainMenuScene = "MainMenu";

// Null unless a manager exists, is in play and has its level elements, so callers test one pointer
// for all three.
GameManager* LevelInPlay() {
    GameManager* manager = GameManager::Instance().Get();
    return manager && manager->IsInPlay() && manager->AllGameElements() ? manager : nullptr;
}

// A restart or a way to the menu throws away what the player has done in the level: any
// card played or drawn, a joker bought, a word collected.
bool AnythingToLose() {
    const GameElements* level = GameManager::LiveElements();
    if (!level) return false;
    const PlayerCardPack* pack = level->playerCardPack.Get();
    return level->CollectedWordsCount() > 0 || (pack && pack->AnyCardPlayed());
}

void SetShown(const engine::Ref<engine::Object>& o, bool shown) {
    if (o) o->SetActive(shown);
}

struct Wording {
    const char* level;
    const char* daily;
};
constexpr Wording kDailyWording[] = {{PauseMenu::kRestart, PauseMenu::kDailyRestart},
                                     {PauseMenu::kRestartQuestion, PauseMenu::kDailyRestartQuestion},
                                     {PauseMenu::kLeaveQuestion, PauseMenu::kDailyLeaveQuestion},
                                     {PauseMenu::kLevelLost, PauseMenu::kDailyLost}};

}  // namespace

void PauseMenu::OnCreated() { SetShown(overlay, false); }

bool PauseMenu::IsOpen() const { return overlay && overlay->ActiveSelf(); }

void PauseMenu::OnUpdate() {
    const engine::Input& input = engine::World().input();
    if (IsOpen()) return;  // Escape on an open panel is its way back, pressed already
    // A hint's popup is on top while it holds the clock: Escape is for it, not the pause.
    const bool escape = input.WasKeyPressed(engine::Key::Escape) && !GameClockHolds::IsHeldByHint();
    // Lost focus pauses even while a hint holds the clock; only the key gives way to the hint.
    if (input.LostFocusThisFrame() || escape) Pause();
}

void PauseMenu::Pause() {
    if (IsOpen() || !LevelInPlay()) return;
    GameClockHolds::SetPaused(true);
    SayWhatLeavingDoes();
    SetShown(overlay, true);
    ShowOnly(pausePanel.Get());
}

// The panels are built with the level's words; a daily's leaving ends its one attempt.
void PauseMenu::SayWhatLeavingDoes() {
    const GameManager* manager = GameManager::Instance().Get();
    if (!overlay || !manager || !manager->IsDaily()) return;
    for (auto* label : overlay->FindAllInDescendants<engine::TextLabel>(true))
        for (const Wording& w : kDailyWording)
            if (label->text == w.level) label->text = w.daily;
}

void PauseMenu::Resume() {
    if (!IsOpen()) return;
    SetShown(overlay, false);
    // Cleared so that a later ConfirmLeave finds nothing to act on.
    _asking = Leaving::Nowhere;
    GameClockHolds::SetPaused(false);
}

void PauseMenu::ShowOnly(engine::Object* panel) {
    // A null panel hides every bound one, since a bound reference never equals null.
    for (auto* ref : {&pausePanel, &restartConfirm, &mainMenuConfirm, &settingsPanel})
        if (*ref) (*ref)->SetActive(ref->Get() == panel);
}

void PauseMenu::RestartPressed() {
    if (AnythingToLose()) Ask(Leaving::Restart, false);
    else Leave(Leaving::Restart);
}

void PauseMenu::MainMenuPressed() {
    if (AnythingToLose()) Ask(Leaving::MainMenu, false);
    else Leave(Leaving::MainMenu);
}

void PauseMenu::SettingsPressed() { ShowOnly(settingsPanel.Get()); }
void PauseMenu::SettingsClosed() { ShowOnly(pausePanel.Get()); }

void PauseMenu::AskBeforeRestart() {
    if (IsOpen() || !LevelInPlay()) return;
    if (!AnythingToLose()) {
        Leave(Leaving::Restart);
        return;
    }
    GameClockHolds::SetPaused(true);
    SayWhatLeavingDoes();
    SetShown(overlay, true);
    Ask(Leaving::Restart, true);
}

void PauseMenu::Ask(Leaving where, bool fromTopBar) {
    _asking = where;
    _askedFromTopBar = fromTopBar;
    ShowOnly(where == Leaving::Restart ? restartConfirm.Get() : mainMenuConfirm.Get());
}

void PauseMenu::ConfirmLeave() {
    if (_asking != Leaving::Nowhere) Leave(_asking);
}

void PauseMenu::CancelLeave() {
    _asking = Leaving::Nowhere;
    // A question from the top bar had no pause panel behind it, so cancelling returns to play; one
    // from the panel goes back there.
    if (_askedFromTopBar) Resume();
    else ShowOnly(pausePanel.Get());
}

// The level's own restart, so a level that has ended meanwhile is left alone.
void PauseMenu::Leave(Leaving where) {
    GameManager* manager = LevelInPlay();
    if (!manager) return;
    _asking = Leaving::Nowhere;
    // A daily has one attempt: leaving it either way ends it, lost.
    if (manager->IsDaily()) {
        manager->GiveUpDaily();
        SetShown(overlay, false);
        GameClockHolds::ReleaseAll();
        if (where == Leaving::Restart) return;
        engine::World().LoadScene(kMainMenuScene);
        return;
    }
    if (where == Leaving::Restart) {
        const GameElements* level = manager->AllGameElements();
        if (GameCanvas* canvas = level && level->gameCanvas ? level->gameCanvas->GetComponent<GameCanvas>() : nullptr)
            canvas->RestartLevel();
        return;
    }
    GameClockHolds::ReleaseAll();
    engine::World().LoadScene(kMainMenuScene);
}
