#pragma once
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/widgets/TextLabel.h"

// Where the player types the online board's server address: characters from the keyboard,
// Backspace, Enter (or OK) to keep it. An empty address is kept too: no server.
class AddressEntry : public engine::Component {
public:
    engine::Ref<engine::TextLabel> addressText;
    std::function<void(const std::string&)> onAccepted;

    void Begin(const std::string& current);
    void Type(char c);
    void Erase();
    void Submit();
    const std::string& Typed() const { return _typed; }

protected:
    void OnUpdate() override;

private:
    void ShowTyped();
    std::string _typed;
};
