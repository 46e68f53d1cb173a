#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/widgets/TextLabel.h"
#include "leaderboard/NameFilter.h"

// The panel where the player enters the name shown on the leaderboard: letters typed on
// the keyboard or picked on the panel's letters, Backspace or its erase key, Enter or its
// OK. A name the deny list refuses, or none, is not taken; the panel says why and stays.
class NameEntry : public engine::Component {
public:
    engine::Ref<engine::TextLabel> nameText;
    engine::Ref<engine::TextLabel> messageText;
    NameFilter names;
    // Called with the accepted, tidied name once it is saved.
    std::function<void(const std::string&)> onAccepted;

    void Begin(const std::string& current);
    void Type(char c);
    void Erase();
    // Checks the name, and saves it when accepted; false when refused.
    bool Submit();
    const std::string& Typed() const { return _typed; }

protected:
    void OnUpdate() override;

private:
    void ShowTyped();

    std::string _typed;
};
