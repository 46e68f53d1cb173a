#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/widgets/Canvas.h"

// The blacked-out card's own life on the game clock: a slight pop as it shows, a second in
// sight at its size, then it shrinks and fades away and removes itself. With motion reduced
// it neither pops nor shrinks: it stays at its size and only fades, so the refused letter
// can be read for as long as with motion.
class BlackedOutCardLife : public engine::Component {
public:
    float popSeconds = 0.2f;
    float popScale = 1.06f;
    float staySeconds = 1.0f;   // from its start to the start of its leaving
    float leaveSeconds = 0.35f;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    float Pop() const;

    engine::Ref<engine::CanvasGroup> _fade;
    engine::Vec3 _baseScale{1, 1, 1};
    float _age = 0;
};
