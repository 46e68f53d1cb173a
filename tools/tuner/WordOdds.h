#pragma once
// The players' knowledge of the words lives with the game's words, where the search for a
// winning change uses it too.
#include "words/WordOdds.h"
