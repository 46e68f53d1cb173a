#include "data/GameDesignData.h"

#include <memory>

#include "data/GameData.h"

namespace {
std::unique_ptr<GameDesignData>& Installed() {
    static std::unique_ptr<GameDesignData> record;
    return record;
}
}  // namespace

std::string GameDesignData::GetBackgroundSprite(bool save) const {
    if (backgroundSprites.empty()) return {};  // the loader refuses such a record
    const int64_t count = static_cast<int64_t>(backgroundSprites.size());
    int64_t next = int64_t{GameData::LastBackgroundColorIndexUsed()} + 1;
    // A saved index beyond a shortened list, or below -1 in a damaged save, restarts at 0.
    if (next >= count || next < 0) next = 0;
    if (save) GameData::SetLastBackgroundColorIndexUsed(static_cast<int32_t>(next));
    return backgroundSprites[static_cast<size_t>(next)];
}

const GameDesignData& GameDesignData::Get() {
    static const GameDesignData empty;
    return Installed() ? *Installed() : empty;
}

bool GameDesignData::IsInstalled() { return Installed() != nullptr; }

void GameDesignData::Install(GameDesignData record) {
    // The old record stays alive: components of a running scene may still point at it.
    static std::vector<std::unique_ptr<GameDesignData>> retired;
    if (Installed()) retired.push_back(std::move(Installed()));
    Installed() = std::make_unique<GameDesignData>(std::move(record));
}
