// The desktop program: reads its flags, installs the real services, sets up the game and
// runs it in a window (or draws one frame into a PNG with --screenshot).
#include <SDL.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "content/GameSetup.h"
#include "support/AssetsLocation.h"
#include "saves/DataFolder.h"
#include "saves/FilesMove.h"
#include "saves/PlayerFolders.h"
#include "data/GameSettings.h"
#include "engine/Engine.h"
#include "support/FileTextResources.h"
#include "support/JsonLinesAnalytics.h"
#include "support/LogAnnouncer.h"
#include "support/LogHaptics.h"
#include "saves_sqlite/SqliteSavedIntegers.h"
#include "support/StderrLog.h"
#include "drawing/FrameDrawer.h"
#include "desktop/DesktopFrontEnd.h"
#include "desktop/PlayerNotice.h"
#include "desktop/SdlAudioDevice.h"
#include "record/RecordStore.h"
#include "record/RecordText.h"
#include "daily/DailyDate.h"
#include "desktop/SdlClipboard.h"
#include "online/OnlineClient.h"
#include "online/OnlineSettings.h"
#ifdef LEXIDECK_ONLINE
#include "online_http/HttpTransport.h"
#endif

namespace fs = std::filesystem;

namespace {

constexpr const char* kIconFile = "icon.png";  // in the assets folder: the window's icon

constexpr const char* kUsage =
    "Usage: lexideck [options]\n"
    "  --help                 show this help and exit\n"
    "  --version              show the version and exit\n"
    "  --verbose              also print informational messages on stderr\n"
    "  --data-dir DIR         keep saved progress, settings and analytics all in DIR\n"
    "                         (default: progress in $XDG_DATA_HOME/lexideck, settings in\n"
    "                         $XDG_CONFIG_HOME/lexideck, analytics in $XDG_STATE_HOME/lexideck)\n"
    "  --assets DIR           the game's assets folder (default: ../share/lexideck from the\n"
    "                         program's folder, else assets beside the program)\n"
    "  --seed N               seed the random numbers, for a game that plays out the same\n"
    "  --window WxH           window size (default 540x960)\n"
    "  --screenshot FILE      draw without a window and write the last frame as a PNG\n"
    "  --after SECONDS        with --screenshot: game seconds to run first (default 0)\n"
    "  --daily YYYY-MM-DD     deal that date's daily (counted only when it is today's)\n"
    "  --server URL           the online board's server (saved; Settings turns the board on)\n"
    "  --export-record FILE   write the record of the last level played to FILE (a text file\n"
    "                         to send with a fault report) and exit\n";

struct Options {
    std::optional<fs::path> dataDir, assetsDir;
    std::optional<uint32_t> seed;
    int width = 540, height = 960;
    std::optional<std::string> screenshot;
    std::optional<double> after;
    std::optional<std::string> exportRecord;
    std::optional<int32_t> dailyDay;
    std::optional<std::string> server;
    bool help = false;
    bool version = false;
    bool verbose = false;
};

bool ParseUint(const std::string& s, uint32_t& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size() && !s.empty();
}

bool ParseSize(const std::string& s, int& w, int& h) {
    size_t x = s.find_first_of("xX");
    uint32_t a = 0, b = 0;
    if (x == std::string::npos || !ParseUint(s.substr(0, x), a) || !ParseUint(s.substr(x + 1), b)) return false;
    if (a < 64 || b < 64 || a > 8192 || b > 8192) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

bool ParseSeconds(const std::string& s, double& out) {
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return !s.empty() && end == s.c_str() + s.size() && out >= 0 && out <= 3600;
}

// Fills the options; on a bad flag returns what is wrong, in a few words.
std::optional<std::string> ParseArguments(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string flag = argv[i], value;
        bool inlineValue = false;
        if (size_t eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
            inlineValue = true;
        }
        if (flag == "--help" || flag == "-h") {
            o.help = true;
            continue;
        }
        if (flag == "--version") {
            o.version = true;
            continue;
        }
        if (flag == "--verbose") {
            o.verbose = true;
            continue;
        }
        bool takesValue = flag == "--data-dir" || flag == "--assets" || flag == "--seed" || flag == "--window" ||
                          flag == "--screenshot" || flag == "--after" || flag == "--export-record" ||
                          flag == "--daily" || flag == "--server";
        if (!takesValue) return std::string("unknown option ") + argv[i];
        if (!inlineValue) {
            if (i + 1 >= argc) return flag + " needs a value";
            value = argv[++i];
        }
        bool ok = !value.empty();
        if (flag == "--data-dir") o.dataDir = value;
        if (flag == "--assets") o.assetsDir = value;
        if (flag == "--screenshot") o.screenshot = value;
        if (flag == "--export-record") o.exportRecord = value;
        if (flag == "--server") o.server = value;
        if (flag == "--seed") {
            uint32_t seed = 0;
            ok = ParseUint(value, seed);
            o.seed = seed;
        }
        if (flag == "--window") ok = ParseSize(value, o.width, o.height);
        if (flag == "--daily") {
            o.dailyDay = DailyDate::Parse(value);
            if (!o.dailyDay)
                return std::string("bad date for --daily: \"").append(value).append("\" (a calendar day as YYYY-MM-DD)");
        }
        if (flag == "--after") {
            double s = 0;
            ok = ParseSeconds(value, s);
            o.after = s;
        }
        if (!ok) return "bad value for " + flag + ": \"" + value + "\"";
    }
    if (o.after && !o.screenshot) return std::string("--after goes with --screenshot");
    return std::nullopt;
}

// --- Finding the assets: from the program's own folder, never from where it was built ---
std::optional<fs::path> DefaultAssetsDir(std::string& lookedAt) {
    char* base = SDL_GetBasePath();
    if (!base) {
        lookedAt = std::string("(the program's own folder is unknown: ") + SDL_GetError() + ")";
        return std::nullopt;
    }
    fs::path programDir = base;
    SDL_free(base);
    for (const fs::path& candidate : engine::AssetsLocation::Candidates(programDir, LEXIDECK_ASSETS_FROM_PROGRAM))
        lookedAt.append(lookedAt.empty() ? "" : ", ").append(candidate.string());
    return engine::AssetsLocation::Find(programDir, LEXIDECK_ASSETS_FROM_PROGRAM);
}

// Picks the assets folder, or tells the player why there is none and returns nullopt.
std::optional<fs::path> ChooseAssetsDir(const Options& o) {
    if (o.assetsDir) {
        if (engine::AssetsLocation::HoldsAssets(*o.assetsDir)) return *o.assetsDir;
        engine::sdl::PlayerNotice::Error("no game assets at " + o.assetsDir->string() + " (no " +
                                         engine::AssetsLocation::kMarkerFile + " there)");
        return std::nullopt;
    }
    std::string lookedAt;
    if (auto found = DefaultAssetsDir(lookedAt)) return found;
    engine::sdl::PlayerNotice::Error("no assets folder found (looked at " + lookedAt +
                                     "); the game may be damaged or partly installed, or use --assets DIR");
    return std::nullopt;
}

// The pictures prepared at build time: installed beside the assets, or in a build folder
// beside the program (for its own assets only: another folder's art is not what it holds).
std::optional<fs::path> PreparedPicturesFor(const Options& o, const fs::path& assetsDir) {
    constexpr const char* kPack = "pictures.pack";
    std::error_code ec;
    if (fs::is_regular_file(assetsDir / kPack, ec)) return assetsDir / kPack;
    if (o.assetsDir) return std::nullopt;
    char* base = SDL_GetBasePath();
    if (!base) return std::nullopt;
    fs::path beside = fs::path(base) / kPack;
    SDL_free(base);
    if (fs::is_regular_file(beside, ec)) return beside;
    return std::nullopt;
}
// --- end of finding the assets --------------------------------------------------------

// The real services but the saved progress, which opens once the game's data is known good.
void InstallServices(engine::Engine& engine, const Options& o, const fs::path& assetsDir, bool withSound) {
    auto& s = engine.services();
    if (o.seed) s.random = std::make_unique<engine::RandomSource>(*o.seed);
    auto stderrLog = std::make_unique<engine::StderrLog>();
    stderrLog->showInfo = o.verbose;
    s.log = std::move(stderrLog);
    engine::ErrorLog* log = s.log.get();
    s.text = std::make_unique<engine::FileTextResources>(assetsDir);
    s.haptics = std::make_unique<engine::LogHaptics>(log);
    s.clipboard = std::make_unique<engine::sdl::SdlClipboard>();
    s.announcer = std::make_unique<engine::LogAnnouncer>(log);

    s.audio = std::make_unique<engine::sdl::SilentAudioDevice>();
    if (!withSound) return;
    std::string why;
    if (auto audio = engine::sdl::SdlAudioDevice::Open(why))
        s.audio = std::move(audio);
    else
        log->Warning("No sound (" + why + "); the game plays silent");
}

// Opening saved progress can fail in ways the player must hear about (another copy
// running, an unreadable file); that throws SavedProgressError.
void OpenSavedProgress(engine::Engine& engine, const fs::path& dataDir) {
    auto& s = engine.services();
    auto saved = std::make_unique<engine::SqliteSavedIntegers>(dataDir, s.log.get());
    // The log has told stderr already; a player at the desktop hears it from a box.
    if (auto aside = saved->SetAsidePath())
        engine::sdl::PlayerNotice::ShowBox(engine::sdl::PlayerNotice::Kind::Warning,
                                           "Your saved progress was damaged. It was moved to " + aside->string() +
                                               " and the game starts with fresh progress.");
    s.saved = std::move(saved);
}

// Settings and analytics in the folders where this version keeps them, moved there from
// the data folder where older versions kept them (once; see FilesMove). With the progress
// open, so that a second copy of the game, refused by its lock, never moves anything.
void InstallPlayerFiles(engine::Engine& engine, const engine::PlayerFolders& folders) {
    auto& s = engine.services();
    const std::string analytics = engine::JsonLinesAnalytics::kFileName;
    engine::FilesMove::Outcome moved = engine::FilesMove::Run(
        folders, *s.saved, GameSettings::Keys(), {analytics + engine::JsonLinesAnalytics::kOldSuffix, analytics},
        s.log.get());
    for (const std::string& warning : moved.warnings) s.log->Warning(warning);
    s.settings = std::move(moved.settings);
    s.analytics = std::make_unique<engine::JsonLinesAnalytics>(moved.analyticsFolder, s.log.get());
}

// The online board's HTTP, where this build has it; --server sets the server's address,
// saved with the settings (the switch in Settings still turns the board on).
void InstallOnline(const Options& o) {
#ifdef LEXIDECK_ONLINE
    // An answer wakes a window loop at rest (SDL's event queue may be pushed to from any thread).
    OnlineClient::Install(std::make_unique<HttpTransport>([] {
        SDL_Event answered{};
        answered.type = SDL_USEREVENT;
        SDL_PushEvent(&answered);
    }));
#else
    OnlineClient::SetMissing("No online board: this copy was built without cpp-httplib.");
#endif
    if (o.server) OnlineSettings::SetServerUrl(*o.server);
}

// The newest level record in the saved progress, written as text; 0, or 1 with a message.
int ExportRecord(const fs::path& dataDir, const std::string& path) {
    engine::StderrLog log;
    try {
        engine::SqliteSavedIntegers saved(dataDir, &log);
        const RecordStore::Loaded newest = RecordStore(saved).Newest();
        if (!newest.record) {
            std::fprintf(stderr, "lexideck: no record to export from %s: %s\n", dataDir.string().c_str(),
                         newest.fault.c_str());
            return 1;
        }
        std::ofstream out(path, std::ios::binary);
        out << RecordText::Write(*newest.record);
        out.close();
        if (!out) {
            std::fprintf(stderr, "lexideck: cannot write %s\n", path.c_str());
            return 1;
        }
    } catch (const engine::SavedProgressError& e) {
        std::fprintf(stderr, "lexideck: %s\n", e.what());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    // One line for a mistyped flag: the whole usage would push the mistake off the screen.
    if (auto fault = ParseArguments(argc, argv, o)) {
        std::fprintf(stderr, "lexideck: %s (lexideck --help lists the options)\n", fault->c_str());
        return 2;
    }
    if (o.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (o.version) {
        std::printf("lexideck %s\n", LEXIDECK_VERSION);
        return 0;
    }
    // A run that only draws a picture has nobody at a desktop to answer a box.
    engine::sdl::PlayerNotice::SetBoxesShown(!o.screenshot);

    std::string noHome;
    std::optional<engine::PlayerFolders> chosen =
        o.dataDir ? engine::PlayerFolders::AllIn(*o.dataDir)
                  : engine::PlayerFolders::Defaults(engine::DataFolder::Environment::OfThisProcess(), noHome);
    if (!chosen) {
        engine::sdl::PlayerNotice::Error(noHome);
        return 2;
    }
    const engine::PlayerFolders folders = *chosen;
    const fs::path dataDir = folders.data;
    if (o.exportRecord) return ExportRecord(dataDir, *o.exportRecord);
    std::error_code ec;
    if (!engine::DataFolder::Create(dataDir, ec)) {
        engine::sdl::PlayerNotice::Error("cannot make the data folder " + dataDir.string() + ": " +
                                         (ec ? ec.message() : std::string("not a folder")));
        return 2;
    }
    std::optional<fs::path> chosenAssets = ChooseAssetsDir(o);
    if (!chosenAssets) return 2;
    const fs::path assetsDir = *chosenAssets;

    bool screenshot = o.screenshot.has_value();
    if (SDL_Init(0) != 0) {
        engine::sdl::PlayerNotice::Error(std::string("cannot start SDL: ") + SDL_GetError());
        return 1;
    }
    engine::sdl::SetWindowClass(LEXIDECK_APP_ID);
    // Without a display, stop before anything is opened rather than run unseen.
    if (!screenshot && !engine::sdl::OpenDisplay()) {
        SDL_Quit();
        return 1;
    }
    int code = 0;
    {
        engine::Engine engine;
        engine.SetScreenSize(float(o.width), float(o.height));
        InstallServices(engine, o, assetsDir, !screenshot);
        std::string fault;
        code = content::PrepareGame(engine, assetsDir.string(), &fault);
        if (code != 0)
            engine::sdl::PlayerNotice::Error("the game's assets in " + assetsDir.string() + " are damaged: " + fault);
        if (code == 0) {
            try {
                OpenSavedProgress(engine, dataDir);
                InstallPlayerFiles(engine, folders);
            } catch (const engine::SavedProgressError& e) {
                engine::sdl::PlayerNotice::Error(e.what());
                code = 1;
            }
        }
        if (code == 0) {
            engine::draw::FrameDrawer drawer(assetsDir.string(), engine.services().log.get());
            if (auto pack = PreparedPicturesFor(o, assetsDir))
                drawer.UsePreparedPictures(pack->string(), engine.services().log.get());
            InstallOnline(o);
            content::StartGame(engine);
            std::string dailyFault;
            if (o.dailyDay && content::StartDaily(engine, *o.dailyDay, &dailyFault) != 0) {
                engine::sdl::PlayerNotice::Error(dailyFault);
                code = 2;
            } else if (screenshot)
                code = engine::sdl::RunScreenshot(engine, drawer, o.width, o.height, o.after.value_or(0), *o.screenshot);
            else
                code = engine::sdl::RunWindow(engine, drawer,
                                              {o.width, o.height, "Lexideck", (assetsDir / kIconFile).string()});
        }
    }
    OnlineClient::Install(nullptr);
    SDL_Quit();
    return code;
}
