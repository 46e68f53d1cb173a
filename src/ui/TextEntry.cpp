/*
 * Keeps a typed line and redraws it with a trailing underscore. OnUpdate passes the frame's
 * characters to Type or Erase in order and handles Enter last, so characters typed in the same
 * frame are in the line before it is submitted.
 */
#include "ui/TextEntry.h"

#include "engine/Engine.h"

void TextEntry::Begin(const std::string& current) {
    _typed = current;
    Prompt();
    ShowTyped();
}

void TextEntry::Type(char c) {
    const char admitted = Admitted(_typed, c);
    if (!admitted) return;
    _typed += admitted;
    Prompt();
    ShowTyped();
}

void TextEntry::Erase() {
    if (!_typed.empty()) _typed.pop_back();
    ShowTyped();
}

// Does not call Prompt, unlike Begin and Type.
void TextEntry::Replace(std::string typed) {
    _typed = std::move(typed);
    ShowTyped();
}

void TextEntry::OnUpdate() {
    const engine::Input& input = engine::World().input();
    for (char c : input.TypedThisFrame()) {
        if (c == engine::Input::kBackspace) Erase();
        else Type(c);
    }
    if (input.WasKeyPressed(engine::Key::Enter)) Submit();
}

void TextEntry::ShowTyped() {
    if (typedText) typedText->text = _typed + "_";
}
