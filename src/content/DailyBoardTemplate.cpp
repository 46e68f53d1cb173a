/*
 * Opens the leaderboard for a finished daily, or a card with a message when no ranks can be given.
 * The result's date is turned into a deal, the deal into a key, and the key is looked up in the
 * daily rank tables. Each step that fails ends in BuildNoRank with its own reason, so the caller
 * gets a screen object either way.
 */
#include "content/DailyBoardTemplate.h"

#include <optional>
#include <string>

#include "content/LeaderboardTemplates.h"
#include "content/LevelUiKit.h"
#include "content/Look.h"
#include "content/MenuPanelKit.h"
#include "daily/DailyDate.h"
#include "daily/DailyPlay.h"
#include "engine/Object.h"
#include "engine/widgets/TextLabel.h"
#include "leaderboard/LeaderboardAssets.h"
#include "leaderboard/LeaderboardScreen.h"
#include "leaderboard/RankTableFile.h"

namespace content {
namespace {

using engine::Object;

constexpr engine::Vec2 kCardSize{940, 1720};

Object* BuildNoRank(const std::string& message) {
    Object* root = menupanel::Root("LeaderboardScreen", nullptr);
    Object* card = menupanel::Card(root, kCardSize, "Leaderboard");
    auto* text = kit::Label(kit::Node("Message", card, {0, 100}, {800, 600}), message, 44, look::kTextOnPanelDim);
    text->wrap = true;
    return root;
}

// The name of the deal's table, or why there is none.
std::optional<std::string> DealKey(const std::string& date, std::string& why) {
    const std::optional<int32_t> day = DailyDate::Parse(date);
    const DailyRotation::Read& read = DailyPlay::Rotation();
    // An unreadable date and a missing rotation share one message. The reason is written only on
    // this path, so it means something only when no key comes back.
    if (!day || !read.rotation) {
        why = "No ranks can be shown: the daily's deal is unknown.";
        return std::nullopt;
    }
    const DailyDeal deal = read.rotation->DealFor(*day);
    // The key comes from the deal's level and seed, not from the date.
    return RankTableFile::DailyKey(deal.level, deal.levelSeed);
}

}  // namespace

Object* OpenDailyBoard(const DailyResult& result) {
    std::string why;
    const std::optional<std::string> key = DealKey(result.date, why);
    if (!key) return BuildNoRank(why);
    const RankTableFile::Read read = LeaderboardAssets::Tables(LeaderboardAssets::kDailyTables);
    // Checked before the lookup, so tables that could not be read are not reported as a daily
    // nobody has played.
    if (!read.fault.empty()) return BuildNoRank("No ranks can be shown: " + read.fault + ".");
    const auto table = read.tables.find(*key);
    if (table == read.tables.end())
        return BuildNoRank("No simulated players have played the daily of " + result.date + " yet.");
    LeaderboardScreen* screen = OpenDailyLeaderboard(result, table->second);
    return &screen->object();
}

}  // namespace content
