#pragma once
#include "engine/Component.h"

// Marks the interface root of the level (level assembly finds its canvas) and offers the
// restart control: the same level again, from its beginning.
class GameCanvas : public engine::Component {
public:
    // Reloads the active scene by its build index, without a fade and saving nothing; only
    // while the level is in play.
    void RestartLevel();
};
