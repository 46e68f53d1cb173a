#pragma once
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/ui/TextLabel.h"

// Tints a finish-screen word entry in the colour of its word's length, once the word is set.
class WordEntryTint : public engine::Component {
public:
    engine::Ref<engine::TextLabel> wordLabel;

protected:
    void OnStart() override;
};
