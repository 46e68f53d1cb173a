#pragma once
#include "engine/Component.h"

// A screen opened over the main menu (statistics, how to play): it stays until closed, and
// closing it shows the menu again as it was.
class MenuPanel : public engine::Component {
public:
    // Bound to the panel's back button.
    void Close();
};
