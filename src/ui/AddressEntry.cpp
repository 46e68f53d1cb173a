#include "ui/AddressEntry.h"

#include "engine/Engine.h"
#include "online/OnlineSettings.h"

void AddressEntry::Begin(const std::string& current) {
    _typed = current;
    ShowTyped();
}

void AddressEntry::Type(char c) {
    if (c <= ' ' || c >= 127 || _typed.size() >= OnlineSettings::kLongestAddress) return;
    _typed += c;
    ShowTyped();
}

void AddressEntry::Erase() {
    if (!_typed.empty()) _typed.pop_back();
    ShowTyped();
}

void AddressEntry::Submit() {
    OnlineSettings::SetServerUrl(_typed);
    if (onAccepted) onAccepted(OnlineSettings::ServerUrl());
}

void AddressEntry::OnUpdate() {
    const engine::Input& input = engine::World().input();
    for (char c : input.TypedThisFrame()) {
        if (c == engine::Input::kBackspace) Erase();
        else Type(c);
    }
    if (input.WasKeyPressed(engine::Key::Enter)) Submit();
}

void AddressEntry::ShowTyped() {
    if (addressText) addressText->text = _typed + "_";
}
