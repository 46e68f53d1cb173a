#pragma once
#include <string>

#include "engine/Component.h"

// Shows the level number behind a fixed prefix on the label of its own object.
class UI_CurrentLevelDisplayer : public engine::Component {
public:
    static constexpr const char* kDaily = "Daily";  // in place of the level's number
    std::string prefix;  // no separator is added: "Level " gives "Level 12"

protected:
    void OnStart() override;
};
