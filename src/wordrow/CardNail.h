#pragma once
#include "engine/Component.h"

// Marks a card as nailed in place; its presence is all that matters.
class CardNail : public engine::Component {};
