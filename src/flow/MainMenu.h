#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/Template.h"

// The main menu's behaviour: its play control starts play; its settings control opens the
// settings over the menu, and its other controls open their screens over it. Escape with
// nothing open asks before quitting the game.
class MainMenu : public engine::Component {
public:
    engine::Ref<engine::Object> overlay;  // the dim under the menu's panels
    engine::Ref<engine::Object> settingsPanel;
    engine::Ref<engine::Object> quitQuestion;
    engine::Template statisticsScreenPrefab;
    engine::Template howToPlayScreenPrefab;
    engine::Template leaderboardScreenPrefab;
    // Shows the result of today's daily over the menu once it is played.
    std::function<void()> showDailyResult;

    void PlayPressed();
    // Today's daily: its one counted attempt while the day is open, its result once played,
    // and, on a day before the last one counted (a clock set back), its deal uncounted.
    void DailyPressed();
    void SettingsPressed();
    void StatisticsPressed();
    void HowToPlayPressed();
    void LeaderboardPressed();
    void AskToQuit();
    void Quit();
    // Closes whichever panel is open.
    void ClosePanel();

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void ShowOnly(engine::Object* panel);
};
