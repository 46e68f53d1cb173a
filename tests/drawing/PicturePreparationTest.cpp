// Pictures prepared at start-up: every one under art/ is decoded with its smaller copies,
// so drawing one later makes no new texture in the frame that shows it.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Doubles.h"
#include "drawing/TextureStore.h"

namespace {

TEST(PicturePreparation, LoadsEveryPictureSoNoFrameLoadsOne) {
    engine::draw::TextureStore store(LEXIDECK_TEST_ASSETS);
    engine::RecordingLog log;
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(LEXIDECK_TEST_ASSETS) + "/art"))
        pictures += entry.path().extension() == ".png" ? 1 : 0;
    ASSERT_GT(pictures, 0);
    EXPECT_EQ(store.PrepareAll(&log), pictures);
    EXPECT_TRUE(log.errors.empty());
    const int textures = store.Count();
    const engine::draw::Picture* card = store.Find("rounded_card", &log);
    ASSERT_NE(card, nullptr);
    EXPECT_GT(card->levels.size(), 1u);  // with its halved copies
    EXPECT_EQ(store.Count(), textures);
}

}  // namespace
