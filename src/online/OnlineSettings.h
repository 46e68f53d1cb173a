#pragma once
#include <string>

// The online board's settings: off until the player turns it on, and the server's address,
// in the settings store; the install's own random id in the progress, made the first time
// it is needed. Nothing else names the player to a server.
class OnlineSettings {
public:
    OnlineSettings() = delete;

    static constexpr const char* ON_KEY = "settingsonlinekey";
    static constexpr const char* SERVER_KEY = "settingsonlineserver";
    static constexpr const char* INSTALL_KEY = "onlineinstall";
    static constexpr size_t kLongestAddress = 200;

    static bool On();
    static void SetOn(bool on);
    static std::string ServerUrl();
    // An address without a scheme is taken as http://; a slash at the end is dropped.
    static void SetServerUrl(const std::string& url);
    static std::string Tidy(const std::string& url);
    // 32 hexadecimal digits, made once from the system's random source.
    static std::string InstallId();
};
