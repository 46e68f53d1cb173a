#pragma once
#include "platform/Component.h"

// The main menu's behaviour: its play control starts play.
class MainMenu : public engine::Component {
public:
    void PlayPressed();
};
