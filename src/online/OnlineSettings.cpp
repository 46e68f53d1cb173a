/*
 * Reads and writes the online settings straight through to the stores, with no copy held here.
 * Texts go through SavedText, each write inside a transaction that takes effect on Commit.
 */
#include "online/OnlineSettings.h"

#include <cstdio>
#include <random>

#include "engine/Engine.h"
#include "online/SavedText.h"

bool OnlineSettings::On() { return engine::SavedSettings().Get(ON_KEY, 0) != 0; }

void OnlineSettings::SetOn(bool on) { engine::SavedSettings().Set(ON_KEY, on ? 1 : 0); }

std::string OnlineSettings::ServerUrl() { return SavedText::Read(engine::SavedSettings(), SERVER_KEY).value_or(""); }

void OnlineSettings::SetServerUrl(const std::string& url) {
    engine::SaveTransaction transaction(engine::SavedSettings());
    SavedText::Write(engine::SavedSettings(), SERVER_KEY, Tidy(url));
    transaction.Commit();
}

std::string OnlineSettings::Tidy(const std::string& url) {
    std::string out;
    for (char c : url)
        if (c > ' ' && c < 127) out += c;
    if (out.size() > kLongestAddress) out.resize(kLongestAddress);
    while (!out.empty() && out.back() == '/') out.pop_back();
    if (!out.empty() && out.find("://") == std::string::npos) out = "http://" + out;
    return out;
}

std::string OnlineSettings::InstallId() {
    engine::SavedIntegers& saved = engine::Saved();
    // An id of any other length counts as missing and is replaced.
    if (auto id = SavedText::Read(saved, INSTALL_KEY); id && id->size() == 32) return *id;
    std::random_device random;
    std::string id;
    for (int i = 0; i < 4; ++i) {
        // Eight digits and the terminator; four such parts make the 32.
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(random()));
        id += part;
    }
    engine::SaveTransaction transaction(saved);
    SavedText::Write(saved, INSTALL_KEY, id);
    transaction.Commit();
    return id;
}
