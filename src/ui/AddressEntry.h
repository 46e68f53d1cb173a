#pragma once
#include <string>

#include "ui/TextEntry.h"

// Where the player types the online board's server address: characters from the keyboard,
// Backspace, Enter (or OK) to keep it. An empty address is kept too: no server.
class AddressEntry : public TextEntry {
public:
    bool Submit() override;

protected:
    char Admitted(const std::string& typed, char c) const override;
};
