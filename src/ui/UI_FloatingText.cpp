/*
 * Fills in a message and, if it is to fly, moves it to the progress bar's handle in a sequence.
 * Initialize has to come before OnStart, which reads the flag once. OnStart locks the bar's
 * slider, and landing unlocks it just before the message destroys its own object.
 */
#include "ui/UI_FloatingText.h"

#include <cmath>

#include "flow/GameManager.h"
#include "engine/Engine.h"
#include "engine/widgets/TextLabel.h"
#include "ui/UI_LevelProgressDisplayer.h"

namespace {

UI_LevelProgressDisplayer* ProgressDisplayer() {
    auto manager = GameManager::Instance();
    if (!manager) return nullptr;
    const GameElements* elements = manager->AllGameElements();
    return elements ? elements->levelProgressDisplayer.Get() : nullptr;
}

}  // namespace

void UI_FloatingText::OnCreated() { _rectTrans = &object(); }

engine::RectTransform& UI_FloatingText::RectTrans() { return _rectTrans ? _rectTrans->rect() : rect(); }

void UI_FloatingText::Initialize(const std::string& text, engine::Color textColor, bool flyToProgressBar) {
    if (auto* label = textMesh.Get()) {
        label->text = text;
        label->color = textColor;
    }
    _flyToProgressBar = flyToProgressBar;
}

void UI_FloatingText::OnStart() {
    if (!_flyToProgressBar) return;
    if (auto* displayer = ProgressDisplayer()) displayer->isSliderLocked = true;
    StartSequence(Co_FlyToProgressBar());
}

engine::Sequence UI_FloatingText::Co_FlyToProgressBar() {
    co_await engine::WaitSeconds{1.0f};
    // Looked up afresh after the wait instead of kept from OnStart, and checked again before use.
    engine::Ref<UI_LevelProgressDisplayer> displayer = ProgressDisplayer();
    if (!displayer || !displayer->handlePoint) co_return;
    engine::Ref<engine::Object> target = displayer->handlePoint;
    object().SetParent(target.Get(), true);
    while (target) {
        const engine::Vec3 p = RectTrans().WorldPosition();
        const engine::Vec3 q = target->rect().WorldPosition();
        // Only x and y count; a difference in depth does not delay the landing.
        if (std::hypot(q.x - p.x, q.y - p.y) <= kLandingDistance) {
            if (displayer) displayer->isSliderLocked = false;
            engine::Destroy(&object());
            co_return;
        }
        const float dt = engine::Time().deltaTime;
        // A frame of 1/50 s covers a fifth of the remaining way. Such steps keep shrinking without
        // quite arriving, which is why landing is judged by a distance.
        const engine::Vec2 next = engine::Lerp(p.xy(), q.xy(), engine::Clamp01(10.0f * dt));
        RectTrans().SetWorldPosition({next.x, next.y, 0.0f});
        engine::Vec3& s = RectTrans().localScale;
        s = engine::Lerp(s, {0.5f, 0.5f, 0.5f}, engine::Clamp01(5.0f * dt));
        co_await engine::WaitFrame{};
    }
}
