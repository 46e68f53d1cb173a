#include "content/LevelScene.h"

#include "content/SaveBannerTemplate.h"

#include "daily/DailyPlay.h"
#include "data/GameDesignData.h"
#include "flow/GameManager.h"
#include "engine/Engine.h"
#include "engine/widgets/PictureRenderer.h"
#include "flow/LevelPractice.h"
#include "record/LevelRecorder.h"
#include "ui/LevelBackgroundImage.h"
#include "words/GameDictionary.h"

namespace content {

void BuildLevelScene() {
    engine::Engine::BuildScope scope;
    const GameDesignData& design = GameDesignData::Get();
    // The dictionary normally comes from the start-up scene; a second copy removes itself.
    engine::World().CreateObject("GameDictionary")->AddComponent<GameDictionary>();

    engine::Object* background = engine::World().CreateObject("Background");
    background->AddComponent<engine::PictureRenderer>()->fillScreen = true;
    auto* picture = background->AddComponent<LevelBackgroundImage>();
    picture->designData = &design;
    // Each campaign level shows the next picture; a daily or a practice replay leaves the
    // campaign's turn of pictures alone.
    picture->save = !LevelPractice::PeekNext() && !DailyPlay::PeekNext();

    // Before the controller, so that it sees the saved state the level is built from.
    engine::World().CreateObject("LevelRecorder")->AddComponent<LevelRecorder>();
    engine::World().CreateObject("GameManager")->AddComponent<GameManager>()->designData = &design;
    MakeSaveBanner(nullptr);
}

}  // namespace content
