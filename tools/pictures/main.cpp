// Prepares the game's pictures when it is built: every PNG under <assets>/art decoded, its
// edges bled and its smaller copies made, exactly as the game would at start, written as
// one pack the game uploads as it is, and their names one a line in OUT_FILE.names.
//   lexideck-pictures ASSETS_DIR OUT_FILE
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "drawing/PicturePack.h"
#include "drawing/TextureStore.h"

namespace {

int Fail(const std::string& message) {
    std::fprintf(stderr, "lexideck-pictures: %s\n", message.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return Fail("usage: lexideck-pictures ASSETS_DIR OUT_FILE");
    const std::string assets = argv[1], out = argv[2];
    std::vector<engine::draw::PreparedPicture> pictures;
    for (const std::string& name : engine::draw::TextureStore::ArtNames(assets)) {
        auto picture = engine::draw::TextureStore::Decode(assets, name);
        if (!picture) return Fail("cannot decode " + assets + "/art/" + name + ".png");
        pictures.push_back(std::move(*picture));
    }
    if (pictures.empty()) return Fail("no pictures under " + assets + "/art");
    const std::string bytes = engine::draw::PicturePack::Write(pictures);
    // Written beside and renamed, so a build stopped halfway leaves no cut pack behind.
    const std::string partial = out + ".partial";
    {
        std::ofstream file(partial, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!file.flush()) return Fail("cannot write " + partial);
    }
    std::error_code ec;
    std::filesystem::rename(partial, out, ec);
    if (ec) return Fail("cannot write " + out + ": " + ec.message());
    // Their names, for the game's check that its design data names pictures it has.
    std::ofstream names(out + ".names", std::ios::trunc);
    for (const auto& picture : pictures) names << picture.name << "\n";
    if (!names.flush()) return Fail("cannot write " + out + ".names");
    std::printf("%zu pictures prepared in %s (%zu bytes)\n", pictures.size(), out.c_str(), bytes.size());
    return 0;
}
