#pragma once
#include "record/TableView.h"

// The live level as a player sees it before a move: its rows, the hand's letter, the deck's
// count and the offers on screen. Empty when no level is live.
TableView LiveTableView();
