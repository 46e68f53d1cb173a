// Times the start's reading of the design data and its word-list check on large campaigns:
// the shipped levels repeated to 10,000 and to 100,000, written one level a line as the
// shipped file is. Loading must grow with the levels, not with their square, so the
// 100,000-level time is printed against the 10,000-level one (about 10 when linear, about
// 100 when it grows with the square), and the start's whole data step on 100,000 levels
// (design file, word lists, their checks) against its goal of 2 s. The check that the
// lists can serve the campaign runs at every start, so its cost is printed against reading
// the lists it checks.
//
//   bench_design_load [--assets DIR]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "content/GameSetup.h"
#include "data/DesignDataLoader.h"
#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "flow/CurrentLevel.h"
#include "support/FileTextResources.h"
#include "words/CampaignWords.h"
#include "words/WordLists.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double MedianMs(int runs, const std::function<void()>& work) {
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The shipped file with its levels repeated to `levels`, one level a line.
std::string Campaign(const std::string& shipped, size_t levels) {
    nlohmann::json d = nlohmann::json::parse(shipped);
    const nlohmann::json base = d["levels"];
    std::string text = "{\n";
    for (auto it = d.begin(); it != d.end(); ++it)
        if (it.key() != "levels") text += "  \"" + it.key() + "\": " + it.value().dump() + ",\n";
    text += "  \"levels\": [\n";
    for (size_t i = 0; i < levels; ++i) {
        nlohmann::json level = base[i % base.size()];
        level["levelNumber"] = i + 1;
        text += "    " + level.dump() + (i + 1 < levels ? ",\n" : "\n");
    }
    return text + "  ]\n}\n";
}

// An assets folder holding the campaign as its design file, the shipped pictures beside it.
fs::path CampaignFolder(const fs::path& root, const std::string& name, const std::string& text, const fs::path& assets) {
    const fs::path dir = root / name;
    fs::create_directories(dir);
    std::ofstream(dir / "design.json", std::ios::binary) << text;
    fs::create_directory_symlink(fs::absolute(assets / "art"), dir / "art");
    return dir;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path assets = LEXIDECK_BENCH_ASSETS;
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--assets") == 0 && i + 1 < argc) assets = argv[++i];
    const std::string shipped = ReadAll(assets / "design.json");
    const fs::path root = fs::temp_directory_path() / ("lexideck-bench-design-" + std::to_string(::getpid()));
    const std::string small = Campaign(shipped, 10000), large = Campaign(shipped, 100000);
    const fs::path smallDir = CampaignFolder(root, "small", small, assets);
    const fs::path largeDir = CampaignFolder(root, "large", large, assets);

    size_t loaded = 0;
    const double smallMs = MedianMs(5, [&] { loaded = DesignDataLoader::LoadFile((smallDir / "design.json").string()).levels.size(); });
    const double largeMs = MedianMs(3, [&] { loaded = DesignDataLoader::LoadFile((largeDir / "design.json").string()).levels.size(); });
    std::printf("design file, 10,000 levels (%.1f MB):   %8.1f ms\n", double(small.size()) / 1e6, smallMs);
    std::printf("design file, 100,000 levels (%.1f MB): %8.1f ms (%zu levels read)\n", double(large.size()) / 1e6, largeMs,
                loaded);
    std::printf("ratio 100,000 / 10,000 levels: %.1f (10 when linear, 100 when growing with the square)\n",
                largeMs / smallMs);

    int code = 0;
    const double startMs = MedianMs(3, [&] {
        engine::Engine engine;
        engine.services().text = std::make_unique<engine::FileTextResources>(assets.string());
        engine.services().log = std::make_unique<engine::RecordingLog>();
        code = content::PrepareGame(engine, largeDir.string());
    });
    std::printf("the start's data step on 100,000 levels (design, word lists, checks): %.1f ms, %.2f of the 2 s goal%s\n",
                startMs, startMs / 2000.0, code == 0 ? "" : " (REFUSED)");

    engine::FileTextResources text(assets.string());
    auto lists = WordLists::Load(text, nullptr);
    if (!lists.lists) {
        std::fprintf(stderr, "%s\n", lists.error.c_str());
        return 1;
    }
    const GameDesignData design = DesignDataLoader::LoadFile((assets / "design.json").string());
    const auto firstLetters = [](int length) { return CurrentLevel::FirstLettersOfRow(length); };
    bool serves = false;
    const double readMs = MedianMs(5, [&] { (void)WordLists::Load(text, nullptr); });
    const double checkMs = MedianMs(201, [&] { serves = !CampaignWords::Check(*lists.lists, design, firstLetters); });
    std::printf("word lists read and indexed: %.2f ms; the check that they serve the shipped campaign: %.3f ms "
                "(%.4f of reading them)%s\n",
                readMs, checkMs, checkMs / readMs, serves ? "" : " (REFUSED)");
    fs::remove_all(root);
    return code;
}
