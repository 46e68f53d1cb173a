/*
 * Marks its object at creation, ahead of any later scene load.
 */
#include "flow/KeepAcrossScenes.h"

#include "engine/Engine.h"

void KeepAcrossScenes::OnCreated() { engine::World().KeepAcrossLoads(&object()); }
