/*
 * Answers the main menu's buttons by loading the level scene, spawning screens or switching
 * panels. Both panels open and close through ShowOnly, so opening one hides the other. A daily is
 * prepared first and handed over through DailyPlay.
 */
#include "flow/MainMenu.h"

#include "daily/DailyDate.h"
#include "daily/DailyPlay.h"
#include "daily/DailyRecords.h"
#include "engine/Engine.h"

void MainMenu::OnCreated() { ShowOnly(nullptr); }

// Escape on an open panel is its way back, pressed by the keyboard focus already.
void MainMenu::OnUpdate() {
    // A missing overlay counts as closed, so Escape still asks to quit.
    if (engine::World().input().WasKeyPressed(engine::Key::Escape) && !(overlay && overlay->ActiveSelf())) AskToQuit();
}

void MainMenu::PlayPressed() { engine::World().LoadScene("Level"); }

void MainMenu::DailyPressed() {
    const int32_t today = DailyDate::LocalToday();
    if (DailyRecords(engine::Saved()).StateOf(today) == DailyRecords::Day::Played) {
        if (showDailyResult) showDailyResult();
        return;
    }
    std::string fault;
    const std::optional<DailyPlaying> playing = DailyPlay::Prepare(today, today, &fault);
    if (!playing) {
        engine::Log().Error("the daily cannot be dealt: " + fault);
        return;
    }
    // Stored before the load because the new level's controller takes it while being created;
    // without it no daily would be dealt.
    DailyPlay::PlayNext(*playing);
    engine::World().LoadScene("Level");
}

void MainMenu::SettingsPressed() { ShowOnly(settingsPanel.Get()); }
void MainMenu::AskToQuit() { ShowOnly(quitQuestion.Get()); }
void MainMenu::Quit() { engine::World().RequestQuit(); }
void MainMenu::ClosePanel() { ShowOnly(nullptr); }

void MainMenu::ShowOnly(engine::Object* panel) {
    if (overlay) overlay->SetActive(panel != nullptr);
    // A null panel equals no set reference, so both get hidden.
    for (auto* ref : {&settingsPanel, &quitQuestion})
        if (*ref) (*ref)->SetActive(ref->Get() == panel);
}

void MainMenu::StatisticsPressed() { statisticsScreenPrefab.Instantiate(nullptr); }

void MainMenu::HowToPlayPressed() { howToPlayScreenPrefab.Instantiate(nullptr); }

void MainMenu::LeaderboardPressed() { leaderboardScreenPrefab.Instantiate(nullptr); }
