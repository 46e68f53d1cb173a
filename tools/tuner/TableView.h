#pragma once
// What the players see of the table, and their moves, live with the game's record, where
// the search for a winning change plays by the patient player's rule too.
#include "record/TableView.h"
