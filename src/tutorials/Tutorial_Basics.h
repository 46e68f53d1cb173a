#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Object;
}

// The first-level hint: a hand over the slot where the next card goes in the first row,
// and a line of text above the row, until that row has been filled with a word once. The
// hand is hidden while a row explains a blacked-out letter.
class Tutorial_Basics : public engine::Component {
public:
    // The hand pointer; its own motion comes with the template.
    engine::Ref<engine::Object> movingHand;
    // The hint text's rectangle.
    engine::Ref<engine::Object> textRectTrans;

    static constexpr int kLevel = 1;
    static constexpr float kTextAboveRow = 300;  // canvas units

    void IfStage2();
    void CompleteTutorial();

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void Reveal();
    void Conceal();

    engine::Ref<engine::Object> _handRectTrans;
};
