#pragma once
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Ref.h"

// The main menu's behaviour: its play control starts play; its settings control opens the
// settings over the menu. Escape with nothing open asks before quitting the game.
class MainMenu : public engine::Component {
public:
    engine::Ref<engine::Object> overlay;  // the dim under the menu's panels
    engine::Ref<engine::Object> settingsPanel;
    engine::Ref<engine::Object> quitQuestion;

    void PlayPressed();
    void SettingsPressed();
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
