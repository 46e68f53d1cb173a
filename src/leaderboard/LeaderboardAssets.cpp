/*
 * Loads the rank tables and the denied names through the text service and hands the text to their
 * parsers; a missing service counts the same as a missing file.
 */
#include "leaderboard/LeaderboardAssets.h"

#include "engine/Engine.h"

RankTableFile::Read LeaderboardAssets::Tables(const std::string& resource) {
    auto* text = engine::World().services().text.get();
    auto loaded = text ? text->Load(resource) : std::nullopt;
    // The resource goes into the message, so a fault in the level tables can be told from one in
    // the daily tables.
    if (!loaded) return {{}, "the rank tables (" + resource + ".txt) are missing from this copy of the game"};
    return RankTableFile::Parse(*loaded);
}

// Without its list the game refuses nothing by it, and says so in the log.
NameFilter LeaderboardAssets::DeniedNames() {
    auto* text = engine::World().services().text.get();
    auto loaded = text ? text->Load(kNameDenyList) : std::nullopt;
    if (!loaded) {
        if (auto* log = engine::World().services().log.get()) log->Error("the names' deny list is missing");
        return {};
    }
    return NameFilter::FromDenyList(*loaded);
}
