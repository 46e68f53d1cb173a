/*
 * Shows the daily board that OnlineClient fetches. Fetch asks for it and remembers the player's
 * name; each update then calls Show, which reads the client's current board afresh, so a late
 * answer appears without a callback. Show writes the status line and, by _showingPlayers, either
 * fills the rows or hides them. SayOnceAnswered has the status spoken once after each Fetch.
 */
#include "leaderboard/OnlineBoardView.h"

#include "engine/Engine.h"
#include "engine/RectTransform.h"
#include "leaderboard/LevelOutcome.h"
#include "online/OnlineClient.h"

void OnlineBoardView::Fetch(const std::string& name) {
    OnlineClient::FetchBoard(OnlineClient::BoardDate(), name);
    _name = name;
    // Lets the answer to this request be spoken, even if an earlier one was.
    _said = false;
    Show();
}

void OnlineBoardView::SwitchPressed() {
    _showingPlayers = !_showingPlayers;
    Show();
}

void OnlineBoardView::OnUpdate() {
    Show();
    SayOnceAnswered();
}

void OnlineBoardView::SayOnceAnswered() {
    const OnlineClient::Board::State state = OnlineClient::CurrentBoard().state;
    if (_said || state == OnlineClient::Board::State::None || state == OnlineClient::Board::State::Loading) return;
    // Set even when there is no announcer, and before speaking, so later updates do not repeat the
    // line.
    _said = true;
    if (auto& announcer = engine::World().services().announcer) announcer->Say(StatusLine());
}

std::string OnlineBoardView::StatusLine() {
    const OnlineClient::Board& board = OnlineClient::CurrentBoard();
    switch (board.state) {
        case OnlineClient::Board::State::None:
        case OnlineClient::Board::State::Loading: return std::string(kHeading) + ": asking the server...";
        case OnlineClient::Board::State::Unreachable: return kUnreachable;
        case OnlineClient::Board::State::Shown: break;
    }
    const std::string runs = std::to_string(board.runs) + (board.runs == 1 ? " player" : " players");
    // Rank 0 means the player has no place on the board, so only the number of runs is told, as in
    // "12 players"; with rank 3 it reads "rank 3 of 12".
    if (board.playerRank == 0) return std::string(kHeading) + ", daily " + board.date + ": " + runs;
    return std::string(kHeading) + ", daily " + board.date + ": rank " + std::to_string(board.playerRank) + " of " +
           std::to_string(board.runs);
}

void OnlineBoardView::Show() {
    const bool shown = OnlineClient::CurrentBoard().state == OnlineClient::Board::State::Shown;
    // There are no lines to show in the other states, so a switch pressed while loading is undone
    // at once, and the player has to press it again when the board arrives.
    if (!shown) _showingPlayers = false;
    if (statusText) statusText->text = StatusLine();
    for (const auto& shown : shownWithPlayers)
        if (shown) shown->SetActive(_showingPlayers);
    if (_showingPlayers) FillLines();
    else HideLines();
    if (switchLabel) switchLabel->text = _showingPlayers ? kSimulated : kHeading;
}

// The lines the server sent, each in its line's place (where the template put it, or the
// card's fold moved it); the first of the player's name is the player's own line, marked, in
// that place (a name is the player's choice, so another may share it).
void OnlineBoardView::FillLines() {
    const OnlineClient::Board& board = OnlineClient::CurrentBoard();
    if (panelHeading) panelHeading->text = "Daily " + board.date + ": " + std::to_string(board.runs) +
                                           (board.runs == 1 ? " player online" : " players online");
    if (panelRank)
        panelRank->text = board.playerRank > 0
                              ? "Rank " + std::to_string(board.playerRank) + " of " + std::to_string(board.runs)
                              : std::string();
    if (emptyText) emptyText->object().SetActive(board.lines.empty());
    bool playerPlaced = false;
    // Hidden first because the loop shows it again only when a line matches; otherwise it would
    // stay where an earlier update put it.
    playerRow.Hide();
    for (size_t i = 0; i < rows.size(); ++i) {
        const BoardRow& row = rows[i];
        // Rows and lines pair up by index: with 10 rows and 4 lines, rows 4 to 9 are hidden, and
        // lines beyond the last row are not drawn.
        if (!row.row || i >= board.lines.size()) {
            row.Hide();
            continue;
        }
        const OnlineClient::BoardLine& line = board.lines[i];
        // The 0 stands in the jokers' field, which Summary does not print.
        const std::string summary = LevelOutcome{line.won, line.words, line.cardsLeft, 0}.Summary();
        const bool player = !playerPlaced && playerRow.row && board.playerRank > 0 && line.name == _name;
        // The plain row gives way to playerRow, which is laid at the same position below, so the
        // two do not overlap.
        row.row->SetActive(!player);
        row.Fill(line.rank, line.name, summary, false);
        if (!player) continue;
        playerPlaced = true;
        playerRow.row->rect().anchoredPosition = row.row->rect().anchoredPosition;
        playerRow.row->SetActive(true);
        playerRow.Fill(line.rank, line.name, summary, false);
    }
}

void OnlineBoardView::HideLines() {
    for (const BoardRow& row : rows) row.Hide();
    playerRow.Hide();
    // The note for an empty board belongs to the players' view, so it goes with the rows.
    if (emptyText) emptyText->object().SetActive(false);
}
