#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

// A bar from 0 to 1: the fill rectangle stretches to the value, the handle sits at its end.
class Slider : public Component {
public:
    Ref<Object> fillRect;
    Ref<Object> handleRect;
    bool interactable = false;

    float Value() const { return _value; }
    void SetValue(float v);
    // Puts the fill and handle where the value says; the engine calls it before drawing.
    void Apply();

private:
    float _value = 0;
};

}  // namespace engine
