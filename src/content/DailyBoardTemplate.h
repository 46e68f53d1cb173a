#pragma once
#include "daily/DailyResult.h"

namespace engine {
class Object;
}  // namespace engine

namespace content {

// The daily's result on the leaderboard, ranked in the table the tuner made for its deal
// (assets/ranks/daily.txt). With no table for the deal the board says so and shows no rank.
engine::Object* OpenDailyBoard(const DailyResult& result);

}  // namespace content
