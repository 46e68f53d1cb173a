/*
 * Creates the objects the launch scene starts with, all inside one build scope. The tutorial
 * initializer copies the hint templates as it is added, so WireTutorialTemplates must have run
 * before.
 */
#include "content/StartupScene.h"

#include "content/TutorialTemplates.h"
#include "flow/GameInitializer.h"
#include "flow/KeepAcrossScenes.h"
#include "flow/WindowKeys.h"
#include "engine/Engine.h"
#include "online/OnlineTicker.h"
#include "words/GameDictionary.h"

namespace content {

void BuildStartupScene() {
    engine::Engine::BuildScope scope;
    engine::World().CreateObject("GameDictionary")->AddComponent<GameDictionary>();
    engine::World().CreateObject("GameInitializer")->AddComponent<GameInitializer>();
    AddTutorialInitializer();
    engine::Object* window = engine::World().CreateObject("WindowKeys");
    // The ticker and the key handler share this one kept object.
    window->AddComponent<KeepAcrossScenes>();
    window->AddComponent<OnlineTicker>();
    window->AddComponent<WindowKeys>();  // once per run: the start-up scene is built only at launch
}

}  // namespace content
