/*
 * Passes unscaled frame time on, so game time scaling leaves retries alone.
 */
#include "online/OnlineTicker.h"

#include "engine/Engine.h"
#include "online/OnlineClient.h"

void OnlineTicker::OnUpdate() { OnlineClient::Frame(engine::Time().unscaledDeltaTime); }
