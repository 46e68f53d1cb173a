/*
 * Resolves the three folders together or not at all; when several fail, error keeps the text of
 * the last one.
 */
#include "saves/PlayerFolders.h"

namespace engine {

std::optional<PlayerFolders> PlayerFolders::Defaults(const DataFolder::Environment& env, std::string& error) {
    auto data = DataFolder::Default(env, DataFolder::Kind::Data, error);
    auto config = DataFolder::Default(env, DataFolder::Kind::Config, error);
    auto state = DataFolder::Default(env, DataFolder::Kind::State, error);
    if (!data || !config || !state) return std::nullopt;
    return PlayerFolders{*data, *config, *state};
}

}  // namespace engine
