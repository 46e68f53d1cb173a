#pragma once
#include "platform/Component.h"
#include "platform/Template.h"

// The main menu's behaviour: its play control starts play; its other controls open their
// screens over the menu.
class MainMenu : public engine::Component {
public:
    engine::Template statisticsScreenPrefab;
    engine::Template howToPlayScreenPrefab;

    void PlayPressed();
    void StatisticsPressed();
    void HowToPlayPressed();
};
