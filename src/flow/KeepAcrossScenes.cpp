/*
 * Hands its own object to the engine's keep-across-loads call on creation.
 */
#include "flow/KeepAcrossScenes.h"

#include "platform/Engine.h"

void KeepAcrossScenes::OnCreated() { engine::World().KeepAcrossLoads(&object()); }
