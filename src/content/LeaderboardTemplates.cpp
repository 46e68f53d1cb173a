#include "content/LeaderboardTemplates.h"

#include <string>

#include "content/LevelUiKit.h"
#include "content/Look.h"
#include "content/MenuPanelKit.h"
#include "content/NameEntryTemplate.h"
#include "engine/Object.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "leaderboard/LeaderboardAssets.h"
#include "leaderboard/LeaderboardSave.h"
#include "leaderboard/LeaderboardScreen.h"
#include "leaderboard/OnlineBoardView.h"
#include "online/OnlineClient.h"
#include "online/OnlineSettings.h"

namespace content {
namespace {

using engine::Object;
using engine::TextAnchor;
using engine::Vec2;

constexpr Vec2 kCardSize{940, 1720};
constexpr Vec2 kRowSize{860, 84};
constexpr float kRowStep = 90;
constexpr float kHeadingY = 600;
constexpr float kRankY = 530;
constexpr float kFirstTopY = 440;
constexpr float kGapY = 200;
constexpr float kWindowTop = 130;
constexpr int kWindowSlots = 7;
constexpr int kNearPool = 14;  // the window's lines from the first place, and the ones sliding past
constexpr float kNameButtonY = -548;
// With the online board: the name's button and the board's switch side by side, as tall as a
// folded card makes its buttons, and the board's line under them, above the way back (its
// top at -650, and its rim and shadow a little above that).
constexpr float kPairedButtonX = 215;
constexpr float kPairedButtonY = -538;
constexpr Vec2 kPairedButtonSize{410, 120};
constexpr float kOnlineStatusY = -619;
constexpr Vec2 kOnlineStatusSize{860, 34};
// What hides the simulated field while the players show: from under the title down past the
// field's last line.
constexpr float kCoverTop = 640;
constexpr float kCoverBottom = -470;
constexpr float kCoverWidth = 872;  // the lines' width and a little, inside the card's rim
constexpr int kOnlineLines = 9;
constexpr const char* kNoLevelYet = "Finish a level to see where you rank among the simulated players.";
constexpr const char* kSimulatedTag = "SIM";
constexpr const char* kYouTag = "YOU";

BoardRow MakeRow(Object* card, const std::string& name, float y, bool player) {
    BoardRow row;
    Object* line = kit::Node(name, card, {0, y}, kRowSize);
    row.row = line;
    row.fade = line->AddComponent<engine::CanvasGroup>();
    kit::Picture(line, look::kArtPanel, player ? look::kBarFill : look::kPanelInset, true);
    const float left = -kRowSize.x / 2;
    row.rank = kit::Label(kit::Node("Rank", line, {left + 80, 0}, {140, 70}), "", 46, look::kTextDark, TextAnchor::MiddleRight);
    row.rank->bestFit = true;
    row.rank->minFontSize = 30;
    row.name = kit::Label(kit::Node("Name", line, {left + 390, 16}, {420, 46}), "", 40, look::kTextDark, TextAnchor::MiddleLeft);
    row.detail = kit::Label(kit::Node("Detail", line, {left + 390, -22}, {420, 34}), "", 30,
                            player ? look::kTextDark : look::kTextOnPanelDim, TextAnchor::MiddleLeft);
    Object* tag = kit::Node("Tag", line, {kRowSize.x / 2 - 70, 0}, {100, 50});
    kit::Picture(tag, look::kArtPanel, player ? look::kPanel : look::kTextOnPanelDim, true);
    kit::Label(kit::Node("Text", tag, {0, 0}, {96, 44}), player ? kYouTag : kSimulatedTag, 28,
               player ? look::kTextDark : look::kText);
    if (!player) row.simulatedTag = tag;
    return row;
}

// With the online board on: the real players of the daily, switchable with the simulated
// field, and a line saying where the player ranks among them. The players' lines are drawn
// as the field's, in the field's places, over two covers of the card's colour that hide the
// field, its heading and rank: one above the card's middle, one below, so that a card folded
// sideways hides its field in both columns. The switch shares the row of the name's button
// (built narrower beside it) and the line sits under them, both clear of the way back.
bool OnlineBoardShown() { return OnlineSettings::On() && OnlineClient::Available(); }

void AddOnlineBoard(Object* card, bool besideTheName) {
    if (!OnlineBoardShown()) return;
    auto* view = card->AddComponent<OnlineBoardView>();
    const auto cover = [&](const char* name, float top, float bottom) {
        Object* o = kit::Node(name, card, {0, (top + bottom) / 2}, {kCoverWidth, top - bottom});
        kit::Picture(o, look::kArtWhite, look::kPanel, false)->raycastTarget = true;
        view->shownWithPlayers.push_back(o);
    };
    cover("PlayersCoverAbove", kCoverTop, 0);
    cover("PlayersCoverBelow", 0, kCoverBottom);
    const auto text = [&](const char* name, float y, engine::Vec2 size, const char* said, int fontSize, engine::Color color) {
        return kit::Label(kit::Node(name, card, {0, y}, size), said, fontSize, color);
    };
    view->panelHeading = text("PlayersHeading", kHeadingY, {860, 56}, "", 36, look::kTextOnPanelDim);
    view->panelRank = text("PlayersRank", kRankY, {860, 70}, "", 56, look::kTextDark);
    view->shownWithPlayers.push_back(&view->panelHeading->object());
    view->shownWithPlayers.push_back(&view->panelRank->object());
    view->emptyText = text("NoRuns", kFirstTopY, {820, 70}, OnlineBoardView::kNoRuns, 40, look::kTextOnPanelDim);
    for (int i = 0; i < kOnlineLines; ++i) {
        const float y = kFirstTopY - static_cast<float>(i) * kRowStep;
        BoardRow row = MakeRow(card, "PlayersLine_" + std::to_string(i), y, false);
        row.Hide();
        view->rows.push_back(row);
    }
    view->playerRow = MakeRow(card, "PlayersOwnLine", kFirstTopY, true);  // made last: drawn over the lines
    view->playerRow.Hide();
    view->statusText = kit::Label(kit::Node("OnlineStatus", card, {0, kOnlineStatusY}, kOnlineStatusSize), "", 30,
                                  look::kTextOnPanelDim);
    view->statusText->bestFit = true;
    view->statusText->minFontSize = 22;
    const float switchX = besideTheName ? kPairedButtonX : 0;
    engine::Ref<OnlineBoardView> ref = view;
    Object* toggle = kit::MakeButton("OnlineSwitch", card, {switchX, kPairedButtonY}, kPairedButtonSize,
                                     look::kArtSecondaryButton, look::kPanelInset, OnlineBoardView::kHeading, 40, [ref] {
                                         if (ref) ref->SwitchPressed();
                                     });
    view->switchLabel = toggle->FindInDescendants<engine::TextLabel>();
    view->switchLabel->color = look::kTextDark;
    view->Fetch(OnlineClient::NameToSend());
}

LeaderboardScreen* BuildBoard(Object* root) {
    auto* screen = root->AddComponent<LeaderboardScreen>();
    Object* card = menupanel::Card(root, kCardSize, "Leaderboard");
    screen->headingText = kit::Label(kit::Node("Heading", card, {0, kHeadingY}, {860, 56}), "", 36, look::kTextOnPanelDim);
    screen->rankText = kit::Label(kit::Node("Rank", card, {0, kRankY}, {860, 70}), "", 56, look::kTextDark);
    screen->rankText->bestFit = true;  // "Rank 10001 among 10000 simulated players" fits the line
    screen->rankText->minFontSize = 36;
    for (int i = 0; i < LeaderboardScreen::kTopPlaces; ++i)
        screen->topRows.push_back(MakeRow(card, "Top_" + std::to_string(i), kFirstTopY - static_cast<float>(i) * kRowStep, false));
    Object* gap = kit::Node("Gap", card, {0, kGapY}, {860, 50});
    kit::Label(gap, ". . .", 40, look::kTextOnPanelDim);
    screen->gap = gap;
    for (int i = 0; i < kNearPool; ++i) screen->nearRows.push_back(MakeRow(card, "Near_" + std::to_string(i), kWindowTop, false));
    screen->playerRow = MakeRow(card, "Player", kWindowTop, true);  // made last: drawn over the lines it passes
    screen->windowTop = kWindowTop;
    screen->listTop = kFirstTopY;
    screen->rowStep = kRowStep;
    screen->windowSlots = kWindowSlots;
    screen->restingSlot = kWindowSlots / 2;
    engine::Ref<LeaderboardScreen> board = screen;
    const bool paired = OnlineBoardShown();
    Object* rename = kit::MakeButton("ChangeNameButton", card,
                                     paired ? Vec2{-kPairedButtonX, kPairedButtonY} : Vec2{0, kNameButtonY},
                                     paired ? kPairedButtonSize : Vec2{520, 100}, look::kArtSecondaryButton,
                                     look::kPanelInset, "Change name", 44, [board] {
                                         OpenNameEntry(LeaderboardSave::Name().value_or(""), [board](const std::string& n) {
                                             if (board) board->SetPlayerName(n);
                                         });
                                     });
    if (auto* caption = rename->FindInDescendants<engine::TextLabel>()) caption->color = look::kTextDark;
    AddOnlineBoard(card, true);
    return screen;
}

// A board with no table to rank in says why, and shows no rank.
Object* BuildMessage(Object* parent, const std::string& message) {
    Object* root = menupanel::Root("LeaderboardScreen", parent);
    Object* card = menupanel::Card(root, kCardSize, "Leaderboard");
    auto* text = kit::Label(kit::Node("Message", card, {0, 100}, {800, 600}), message, 44, look::kTextOnPanelDim);
    text->wrap = true;
    AddOnlineBoard(card, false);
    return root;
}

Object* BuildLevelBoard(Object* parent) {
    const auto finished = LeaderboardSave::LastFinished();
    if (!finished) return BuildMessage(parent, kNoLevelYet);
    const RankTableFile::Read read = LeaderboardAssets::Tables(LeaderboardAssets::kLevelTables);
    if (!read.fault.empty()) return BuildMessage(parent, "No ranks can be shown: " + read.fault + ".");
    const auto table = read.tables.find(RankTableFile::LevelKey(finished->level));
    if (table == read.tables.end())
        return BuildMessage(parent, "No simulated players have played level " + std::to_string(finished->level) + " yet.");
    const int level = finished->level;
    const int rank = table->second.RankOf(finished->outcome);
    const int best = LeaderboardSave::KeepBestRank(level, rank);
    const int before = LeaderboardSave::ShownRank(level);
    LeaderboardSave::SetShownRank(level, rank);
    Object* root = menupanel::Root("LeaderboardScreen", parent);
    LeaderboardScreen* screen = BuildBoard(root);
    const std::string heading = "Level " + std::to_string(level) +
                                (best < rank ? ": your best rank " + std::to_string(best) : "");
    screen->Show(table->second, finished->outcome, LeaderboardSave::Name().value_or("You"), before, heading);
    if (!LeaderboardSave::Name()) {
        engine::Ref<LeaderboardScreen> board = screen;
        screen->climbWaitsFor = OpenNameEntry("", [board](const std::string& n) {
            if (board) board->SetPlayerName(n);
        });
    }
    return root;
}

}  // namespace

engine::Template MakeLevelLeaderboardTemplate() { return {"LeaderboardScreen", &BuildLevelBoard}; }

LeaderboardScreen* OpenLeaderboard(const LevelOutcome& outcome, const RankTable& table, const std::string& heading,
                                   int shownBefore) {
    Object* root = menupanel::Root("LeaderboardScreen", nullptr);
    LeaderboardScreen* screen = BuildBoard(root);
    screen->Show(table, outcome, LeaderboardSave::Name().value_or("You"), shownBefore, heading);
    if (!LeaderboardSave::Name()) {
        engine::Ref<LeaderboardScreen> board = screen;
        screen->climbWaitsFor = OpenNameEntry("", [board](const std::string& n) {
            if (board) board->SetPlayerName(n);
        });
    }
    return screen;
}

}  // namespace content
