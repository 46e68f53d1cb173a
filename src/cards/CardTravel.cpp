/*
 * Makes a card that has already moved look as if it glides in from its old place. Start notes the
 * old world point and the duration, OnUpdate advances the time, and both write the shrinking gap
 * into a VisualOffset on the same object. When the time is up the component destroys itself.
 */
#include "cards/CardTravel.h"

#include "data/GameSettings.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/widgets/VisualOffset.h"

namespace {
// Fast at first, then slowing: halfway through the time, 1 - 0.5 * 0.5 * 0.5 = 0.875 of the way is
// done.
float EaseOut(float u) {
    const float rest = 1.0f - engine::Clamp01(u);
    return 1.0f - rest * rest * rest;
}
}  // namespace

float CardTravel::SecondsFor(Move move) {
    if (GameSettings::ReduceMotion()) return 0.0f;  // the player asked for cards to move at once
    switch (move) {
        case Move::DeckToHand: return 0.2f;
        case Move::HandToSlot: return 0.12f;
        case Move::DropToSlot: return 0.1f;
        case Move::BackToHand: return 0.18f;
        case Move::Leave: return 0.35f;
    }
    return 0.0f;
}

void CardTravel::Start(engine::Object& card, engine::Vec2 fromWorld, Move move) {
    const float seconds = SecondsFor(move);
    if (seconds <= 0.0f || card.IsDestroyed()) return;
    auto* travel = card.GetComponent<CardTravel>();
    if (!travel) travel = card.AddComponent<CardTravel>();
    travel->_from = fromWorld;
    travel->_seconds = seconds;
    travel->_elapsed = 0;
    // Set now rather than at the next update, so the card is not drawn at its destination first.
    travel->ShowOffset();
}

engine::Vec2 CardTravel::DrawnPosition(const engine::Object& card) {
    const engine::Vec2 at = card.rect().WorldPosition().xy();
    const auto* travel = card.GetComponent<CardTravel>();
    return travel ? at + travel->OffsetNow() : at;
}

void CardTravel::Stop(engine::Object& card) {
    if (auto* travel = card.GetComponent<CardTravel>()) engine::Destroy(travel);
}

void CardTravel::PassOn(const engine::Object& from, engine::Object& to) {
    const auto* travel = from.GetComponent<CardTravel>();
    if (!travel || !travel->IsTravelling() || to.IsDestroyed()) return;
    auto* copy = to.GetComponent<CardTravel>();
    if (!copy) copy = to.AddComponent<CardTravel>();
    copy->_from = travel->_from;
    copy->_seconds = travel->_seconds;
    copy->_elapsed = travel->_elapsed;
    copy->ShowOffset();
}

bool CardTravel::AnyArrivingUnder(const engine::Object& root) {
    for (auto* travel : root.FindAllInDescendants<CardTravel>())
        if (travel->IsTravelling()) return true;
    return false;
}

engine::Vec2 CardTravel::OffsetNow() const {
    const engine::Vec2 at = rect().WorldPosition().xy();
    // A zero duration counts as finished and avoids the division. From x 100 to 200 at half time,
    // the offset is -100 * 0.125 = -12.5.
    const float left = 1.0f - EaseOut(_seconds > 0 ? _elapsed / _seconds : 1.0f);
    return (_from - at) * left;
}

void CardTravel::ShowOffset() {
    auto* shift = GetComponent<engine::VisualOffset>();
    if (!shift) shift = object().AddComponent<engine::VisualOffset>();
    shift->worldOffset = OffsetNow();
}

void CardTravel::OnUpdate() {
    _elapsed += engine::Time().deltaTime;
    if (!IsTravelling()) {
        engine::Destroy(this);
        return;
    }
    ShowOffset();
}

// Runs however the glide ends, so Stop needs no clearing of its own.
void CardTravel::OnDestroyed() {
    if (auto* shift = GetComponent<engine::VisualOffset>()) engine::Destroy(shift);
}
