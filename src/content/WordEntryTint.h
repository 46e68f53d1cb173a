#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/widgets/TextLabel.h"

// Tints a finish-screen word entry in the colour of its word's length, once the word is set.
class WordEntryTint : public engine::Component {
public:
    engine::Ref<engine::TextLabel> wordLabel;

protected:
    void OnStart() override;
};
