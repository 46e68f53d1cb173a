/*
 * Plays the attached replay's key actions on each update, if any.
 */
#include "record/ReplayKeys.h"

#include "record/LevelReplay.h"

void ReplayKeys::OnUpdate() {
    if (replay) replay->ActAt(Action::Phase::Keys);
}
