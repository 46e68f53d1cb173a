/*
 * Filters the characters typed into the address field and stores the result on submit.
 */
#include "ui/AddressEntry.h"

#include "online/OnlineSettings.h"

char AddressEntry::Admitted(const std::string& typed, char c) const {
    // Only '!' (33) to '~' (126) pass, so spaces, control characters and bytes of non-ASCII
    // letters are refused.
    if (c <= ' ' || c >= 127 || typed.size() >= OnlineSettings::kLongestAddress) return 0;
    return c;
}

bool AddressEntry::Submit() {
    OnlineSettings::SetServerUrl(Typed());
    if (onAccepted) onAccepted(OnlineSettings::ServerUrl());
    return true;
}
