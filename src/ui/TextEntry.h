#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/widgets/TextLabel.h"

// A line the player types on the keyboard: characters in the order typed (a fast typist's
// keys can land in one frame), Backspace erases the last, Enter submits. The label shows
// what is typed with a caret after it. What a character adds, and what submitting does, is
// the kind of entry's own.
class TextEntry : public engine::Component {
public:
    engine::Ref<engine::TextLabel> typedText;
    // Called with what was kept once submitted.
    std::function<void(const std::string&)> onAccepted;

    void Begin(const std::string& current);
    void Type(char c);
    void Erase();
    // Keeps what is typed, and says so to onAccepted; false when it is refused.
    virtual bool Submit() = 0;
    const std::string& Typed() const { return _typed; }

protected:
    // What `c` adds to the typed line, or 0 where it adds nothing.
    virtual char Admitted(const std::string& typed, char c) const = 0;
    // Whatever the entry says when the line is begun or typed on.
    virtual void Prompt() {}
    void Replace(std::string typed);
    void OnUpdate() override;

private:
    void ShowTyped();

    std::string _typed;
};
