#include "leaderboard/OnlineBoardView.h"

#include "online/OnlineClient.h"

void OnlineBoardView::Fetch(const std::string& name) {
    OnlineClient::FetchBoard(OnlineClient::BoardDate(), name);
    Show();
}

void OnlineBoardView::SwitchPressed() {
    _showingPlayers = !_showingPlayers;
    Show();
}

void OnlineBoardView::OnUpdate() { Show(); }

std::string OnlineBoardView::StatusLine() {
    const OnlineClient::Board& board = OnlineClient::CurrentBoard();
    switch (board.state) {
        case OnlineClient::Board::State::None:
        case OnlineClient::Board::State::Loading: return std::string(kHeading) + ": asking the server...";
        case OnlineClient::Board::State::Unreachable: return kUnreachable;
        case OnlineClient::Board::State::Shown: break;
    }
    const std::string runs = std::to_string(board.runs) + (board.runs == 1 ? " player" : " players");
    if (board.playerRank == 0) return std::string(kHeading) + ", daily " + board.date + ": " + runs;
    return std::string(kHeading) + ", daily " + board.date + ": rank " + std::to_string(board.playerRank) + " of " +
           std::to_string(board.runs);
}

std::string OnlineBoardView::Lines() {
    std::string text;
    for (const OnlineClient::BoardLine& line : OnlineClient::CurrentBoard().lines) {
        text += std::to_string(line.rank) + ".  " + line.name + "   " + std::to_string(line.words) + " words" +
                (line.won ? ", " + std::to_string(line.cardsLeft) + " cards left" : ", lost") + "\n";
    }
    return text.empty() ? "No runs yet." : text;
}

void OnlineBoardView::Show() {
    const bool shown = OnlineClient::CurrentBoard().state == OnlineClient::Board::State::Shown;
    if (!shown) _showingPlayers = false;
    if (statusText) statusText->text = StatusLine();
    if (linesText) linesText->text = Lines();
    if (playersPanel) playersPanel->SetActive(_showingPlayers);
    if (switchLabel) switchLabel->text = _showingPlayers ? kSimulated : kHeading;
}
