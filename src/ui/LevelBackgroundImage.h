#pragma once
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/widgets/PictureRenderer.h"

struct GameDesignData;

// Gives the picture renderer on its object the level's background, one after another.
class LevelBackgroundImage : public engine::Component {
public:
    const GameDesignData* designData = nullptr;
    bool save = false;  // whether choosing the picture moves the saved rotation on

protected:
    void OnCreated() override;

private:
    engine::Ref<engine::PictureRenderer> _spriteRenderer;
};
