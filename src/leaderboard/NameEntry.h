#pragma once
#include <string>

#include "engine/Ref.h"
#include "engine/widgets/TextLabel.h"
#include "leaderboard/NameFilter.h"
#include "ui/TextEntry.h"

// The panel where the player enters the name shown on the leaderboard: letters typed on
// the keyboard or picked on the panel's letters, Backspace or its erase key, Enter or its
// OK. A name the deny list refuses, or none, is not taken; the panel says why and stays.
class NameEntry : public TextEntry {
public:
    engine::Ref<engine::TextLabel> messageText;
    NameFilter names;

    // Checks the name, and saves it when accepted; false when refused.
    bool Submit() override;

protected:
    char Admitted(const std::string& typed, char c) const override;
    void Prompt() override;
};
