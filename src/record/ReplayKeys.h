#pragma once
#include "engine/Component.h"

class LevelReplay;

// Stands in a replayed level right after the level's keys, so that the actions a key made
// are done again at the same place in the frame's updates.
class ReplayKeys : public engine::Component {
public:
    LevelReplay* replay = nullptr;

protected:
    void OnUpdate() override;
};
