#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/widgets/TextLabel.h"

// The real players' board of the daily beside the simulated field, when the online board is
// on: one line under the board says where the player ranks online (or that the server
// cannot be reached), and the switch shows the players' lines over the simulated ones.
class OnlineBoardView : public engine::Component {
public:
    static constexpr const char* kHeading = "Players online";
    static constexpr const char* kSimulated = "Simulated players";
    static constexpr const char* kUnreachable = "Players online: the server cannot be reached.";

    engine::Ref<engine::TextLabel> statusText;
    engine::Ref<engine::TextLabel> linesText;
    engine::Ref<engine::Object> playersPanel;  // over the simulated lines while shown
    engine::Ref<engine::TextLabel> switchLabel;

    void Fetch(const std::string& name);
    void SwitchPressed();
    bool ShowingPlayers() const { return _showingPlayers; }
    // What the status line says for the board as it stands.
    static std::string StatusLine();
    static std::string Lines();

protected:
    void OnUpdate() override;

private:
    void Show();
    bool _showingPlayers = false;
};
