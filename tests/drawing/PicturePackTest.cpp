// The pictures prepared at build time: the pack the build made holds what decoding the
// PNGs gives, and a pack that is cut, damaged, foreign or made from other art is refused
// (or passed over) with a message, the PNGs decoded instead.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/Doubles.h"
#include "drawing/PicturePack.h"
#include "drawing/TextureStore.h"

namespace {

using engine::draw::PicturePack;
using engine::draw::PreparedPicture;
using engine::draw::TextureStore;

const std::string kAssets = LEXIDECK_TEST_ASSETS;

// Looks the picture up by name in the store, then compares each size level byte for byte with the
// decoded one. The log is local, so messages from the lookup don't disturb the counts a caller
// checks. A failed ASSERT leaves only this helper, and the calling test runs on.
void ExpectSameLevels(TextureStore& store, const PreparedPicture& decoded) {
    engine::RecordingLog log;
    const engine::draw::Picture* picture = store.Find(decoded.name, &log);
    ASSERT_NE(picture, nullptr) << decoded.name;
    ASSERT_EQ(picture->levels.size(), decoded.levels.size()) << decoded.name;
    for (size_t i = 0; i < decoded.levels.size(); ++i) {
        const auto& texture = store.Get(picture->levels[i]);
        EXPECT_EQ(texture.width, decoded.levels[i].width) << decoded.name << " level " << i;
        EXPECT_EQ(texture.height, decoded.levels[i].height) << decoded.name << " level " << i;
        // Compared as a plain truth value, so a mismatch doesn't print whole pixel buffers.
        EXPECT_TRUE(texture.rgba == decoded.levels[i].rgba) << decoded.name << " level " << i << " differs";
    }
}

// Binary mode keeps line-break bytes unchanged on every platform. The stream is a temporary,
// closed at the end of its statement, so the file is complete when the path is returned. A file of
// the same name is overwritten.
std::string WriteFile(const std::string& name, const std::string& bytes) {
    const auto path = std::filesystem::temp_directory_path() / ("lexideck-pack-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" + name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
}

TEST(PicturePack, TheBuiltPackHoldsWhatDecodingTheOriginalsGives) {
    TextureStore prepared(kAssets);
    engine::RecordingLog log;
    EXPECT_EQ(prepared.UsePrepared(LEXIDECK_TEST_PICTURE_PACK, &log), static_cast<int>(TextureStore::ArtNames(kAssets).size()));
    EXPECT_TRUE(log.errors.empty() && log.warnings.empty());
    // Taken before any lookup: a picture decoded from its PNG on demand would raise the count
    // checked at the end.
    const int textures = prepared.Count();
    // A nine-sliced panel, a background, a small picture, one with soft edges to bleed.
    for (const char* name : {"rounded_card", "background_1", "coin", "particle", "popup_panel"}) {
        auto decoded = TextureStore::Decode(kAssets, name);
        ASSERT_TRUE(decoded) << name;
        ExpectSameLevels(prepared, *decoded);
    }
    EXPECT_EQ(prepared.Count(), textures);  // nothing was decoded to answer
    // The expected border comes from a second store that was given no pack.
    EXPECT_EQ(prepared.Find("rounded_card", &log)->border, TextureStore(kAssets).Find("rounded_card", &log)->border);
}

// Two real pictures, written as the tool writes them.
std::string SmallPack() {
    // Needs coin and star among the art, since each decoded result is dereferenced directly.
    std::vector<PreparedPicture> pictures;
    for (const char* name : {"coin", "star"}) pictures.push_back(*TextureStore::Decode(kAssets, name));
    return PicturePack::Write(pictures);
}

TEST(PicturePack, DamagedPacksAreRefusedWithWhatIsWrong) {
    const std::string good = SmallPack();
    std::string why;
    ASSERT_TRUE(PicturePack::Read(good, why)) << why;
    // Half of 64 is 32, so a 20 by 20 second level breaks the halving rule. Both buffers have the
    // right length for their sizes, which leaves that as the only thing wrong.
    PreparedPicture oddLevels{"odd", 0, {{64, 64, std::vector<uint8_t>(64 * 64 * 4)}, {20, 20, std::vector<uint8_t>(20 * 20 * 4)}}};
    // The bytes come from a function called twice per case, once for Read and once for the file.
    // The lambdas that alter a byte work on a copy, so good stays whole for the cases after them.
    // A changed format byte must be reported as the format, not as damage.
    struct Case {
        const char* name;
        std::function<std::string()> bytes;
        const char* said;
    } cases[] = {
        {"empty", [] { return std::string(); }, "not a pack"},
        {"another kind of file", [&] { return "\x89PNG" + good.substr(4); }, "not a pack"},
        {"cut short", [&] { return good.substr(0, good.size() - 1000); }, "damaged"},
        {"a pixel changed", [&] { auto b = good; b[b.size() / 2] ^= 0x10; return b; }, "damaged"},
        {"another format", [&] { auto b = good; b[8] = 2; return b; }, "format 2"},
        {"a smaller copy not half", [&] { return PicturePack::Write({oddLevels}); }, "not half"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that a message left by the case before cannot satisfy the search below.
        why.clear();
        EXPECT_FALSE(PicturePack::Read(c.bytes(), why));
        EXPECT_NE(why.find(c.said), std::string::npos) << why;
        // The store says so, naming the file, and decodes the PNGs instead.
        const std::string path = WriteFile("damaged.pack", c.bytes());
        TextureStore store(kAssets);
        engine::RecordingLog log;
        // A refused pack gives -1; otherwise the result is the number of pictures taken from it.
        EXPECT_EQ(store.UsePrepared(path, &log), -1);
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find(path), std::string::npos) << log.errors[0];
        EXPECT_NE(log.errors[0].find(c.said), std::string::npos) << log.errors[0];
        ExpectSameLevels(store, *TextureStore::Decode(kAssets, "coin"));
        std::filesystem::remove(path);
    }
    TextureStore store(kAssets);
    engine::RecordingLog log;
    // The suffix turns the path of a real file into one that doesn't exist. A pack that can't be
    // opened is an error like a damaged one.
    EXPECT_EQ(store.UsePrepared(WriteFile("missing.pack", "") + ".not-there", &log), -1);
    EXPECT_EQ(log.errors.size(), 1u);
}

TEST(PicturePack, APictureMadeFromOtherArtIsDecodedFromItsPng) {
    auto coin = *TextureStore::Decode(kAssets, "coin");
    auto stale = coin;
    // One flipped bit makes the fingerprint disagree with the PNG. The changed pixel byte is there
    // to show if the stale picture were used anyway, as its levels would then differ from coin.
    stale.sourceFingerprint ^= 1;
    stale.levels[0].rgba[0] ^= 0xFF;
    auto star = *TextureStore::Decode(kAssets, "star");
    // Write makes a well-formed pack from these, so only the one picture is passed over, with a
    // warning, and the star is still taken.
    const std::string path = WriteFile("stale.pack", PicturePack::Write({stale, star}));
    TextureStore store(kAssets);
    engine::RecordingLog log;
    EXPECT_EQ(store.UsePrepared(path, &log), 1);  // the star only
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find("art/coin.png"), std::string::npos) << log.warnings[0];
    ExpectSameLevels(store, coin);
    std::filesystem::remove(path);
}

}  // namespace
