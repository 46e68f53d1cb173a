#include "cards/CardDeparture.h"

#include "cards/CardTravel.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/DropShadow.h"
#include "engine/widgets/Graphic.h"

namespace {
constexpr float kEndScale = 0.25f;
}  // namespace

void CardDeparture::Leave(const engine::Object& card, engine::Vec2 toWorld) {
    const float seconds = CardTravel::SecondsFor(CardTravel::Move::Leave);
    auto* canvas = card.FindInAncestors<engine::Canvas>();
    if (seconds <= 0.0f || !canvas) return;
    const engine::Vec2 from = CardTravel::DrawnPosition(card);
    // Made beside the card first, so the move onto the canvas keeps its size on screen.
    engine::Object* copy = engine::World().Copy(card, card.Parent());
    KeepOnlyLooks(*copy);
    copy->name = kName;
    copy->SetParent(&canvas->object(), true);
    copy->rect().SetWorldPosition({from.x, from.y, 0});
    auto* leaving = copy->AddComponent<CardDeparture>();
    leaving->_startScale = copy->rect().localScale.xy();
    leaving->_from = from;
    leaving->_to = toWorld;
    leaving->_seconds = seconds;
}

// Whatever the copy shows stays; whatever it did goes before it can run, so nothing that
// looks for cards, nails or markers ever finds it, and presses go through it.
void CardDeparture::KeepOnlyLooks(engine::Object& copy) {
    for (auto* component : copy.FindAllInDescendants<engine::Component>(true)) {
        if (auto* graphic = dynamic_cast<engine::Graphic*>(component)) {
            graphic->raycastTarget = false;
            continue;
        }
        if (dynamic_cast<engine::DropShadow*>(component)) continue;
        engine::Destroy(component);
    }
}

void CardDeparture::OnUpdate() {
    _elapsed += engine::Time().deltaTime;
    if (_elapsed >= _seconds) {
        engine::Destroy(&object());
        return;
    }
    const float u = _elapsed / _seconds;
    const float eased = u * u;  // leaves gently, then hurries off
    const engine::Vec2 at = engine::Lerp(_from, _to, eased);
    rect().SetWorldPosition({at.x, at.y, 0});
    const float scale = engine::Lerp(1.0f, kEndScale, eased);
    rect().localScale = {_startScale.x * scale, _startScale.y * scale, 1};
}
