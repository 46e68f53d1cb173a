#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Ref.h"
#include "engine/widgets/TextLabel.h"
#include "leaderboard/BoardRow.h"

// The real players' board of the daily beside the simulated field, when the online board is
// on: one line under the board says where the player ranks online (or that the server
// cannot be reached), and the switch shows the players' lines, drawn as the simulated ones
// are, over the simulated field. The line is said to a screen reader once, when the server's
// answer (or its absence) is in.
class OnlineBoardView : public engine::Component {
public:
    static constexpr const char* kHeading = "Players online";
    static constexpr const char* kSimulated = "Simulated players";
    static constexpr const char* kUnreachable = "Players online: the server cannot be reached.";
    static constexpr const char* kNoRuns = "No player has sent this daily yet.";

    engine::Ref<engine::TextLabel> statusText;
    // Shown with the players' lines: what covers the simulated field, and the players' own
    // heading and rank.
    std::vector<engine::Ref<engine::Object>> shownWithPlayers;
    engine::Ref<engine::TextLabel> panelHeading;
    engine::Ref<engine::TextLabel> panelRank;
    engine::Ref<engine::TextLabel> emptyText;
    std::vector<BoardRow> rows;  // the players' lines, top down, each where it stays
    BoardRow playerRow;          // the player's own line, marked, put in its line's place
    engine::Ref<engine::TextLabel> switchLabel;

    void Fetch(const std::string& name);
    void SwitchPressed();
    bool ShowingPlayers() const { return _showingPlayers; }
    // What the status line says for the board as it stands.
    static std::string StatusLine();

protected:
    void OnUpdate() override;

private:
    void Show();
    void FillLines();
    void HideLines();
    void SayOnceAnswered();
    std::string _name;
    bool _showingPlayers = false;
    bool _said = false;
};
