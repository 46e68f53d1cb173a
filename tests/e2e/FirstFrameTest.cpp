// A level load must never show the new level's unfilled templates ("Level" with no number,
// counters at 0/0): the frame in which the scene is built keeps the last picture, and the
// frame after it is covered by the fade the level makes at its start.
#include <cmath>
#include <functional>

#include "e2e/LevelPlay.h"
#include "flow/GameCanvas.h"
#include "drawing/FrameDrawer.h"
#include "drawing/SoftwareRaster.h"

using levelplay::Play;
using levelplay::Record;

namespace {

struct Drawn {
    std::vector<engine::draw::DrawVertex> vertices;
    std::vector<int> indices;
    bool operator==(const Drawn& o) const {
        if (indices != o.indices || vertices.size() != o.vertices.size()) return false;
        for (size_t i = 0; i < vertices.size(); ++i) {
            const auto &a = vertices[i], &b = o.vertices[i];
            if (a.x != b.x || a.y != b.y || a.u != b.u || a.v != b.v || a.r != b.r || a.g != b.g || a.b != b.b ||
                a.a != b.a)
                return false;
        }
        return true;
    }
};

struct Screen {
    engine::draw::FrameDrawer drawer;
    explicit Screen(Play& play) : drawer(LEXIDECK_TEST_ASSETS, play.log) {}
    Drawn Draw(engine::Engine& world) {
        const auto& list = drawer.Build(world);
        return {list.vertices, list.indices};
    }
    // Whether the whole picture is the fade's colour: nothing of the level shows through.
    bool Covered(engine::Engine& world) {
        const auto& list = drawer.Build(world);
        engine::draw::Bitmap bitmap(list.width, list.height);
        engine::draw::Rasterize(list, drawer.Textures(), bitmap);
        const engine::Color fade = look::kFade;
        for (int y = 5; y < list.height; y += list.height / 9)
            for (int x = 5; x < list.width; x += list.width / 7) {
                const uint8_t* p = bitmap.At(x, y);
                if (std::abs(p[0] - std::lround(fade.r * 255)) > 2 || std::abs(p[1] - std::lround(fade.g * 255)) > 2 ||
                    std::abs(p[2] - std::lround(fade.b * 255)) > 2)
                    return false;
            }
        return true;
    }
};

}  // namespace

TEST(FirstFrameTest, ALoadedLevelIsNeverDrawnBeforeItsFadeCoversIt) {
    struct Case {
        const char* name;
        std::function<void(Play&)> load;
    };
    const std::vector<Case> cases = {
        {"retry after a loss", [](Play& p) { p.Manager().WaitAndRestart(0.0f); }},
        {"the restart control", [](Play& p) { p.Find<GameCanvas>()->RestartLevel(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play play({{{3}, {1}, 20}, {{3, 3}, {1, 1}, 20}}, 1, 0);
        play.world.SetScreenSize(216, 384);
        Screen screen(play);
        play.runner.RunSeconds(1.5f);
        const engine::Ref<GameManager> before = GameManager::Instance();
        c.load(play);
        Drawn last = screen.Draw(play.world);
        for (int frame = 0; frame < 120 && before; ++frame) {
            play.runner.Step();
            if (!before) break;
            last = screen.Draw(play.world);
        }
        ASSERT_FALSE(before) << "the level was reloaded";
        EXPECT_TRUE(screen.Draw(play.world) == last) << "the frame that built the new level shows the last picture";
        play.runner.Step();
        EXPECT_TRUE(screen.Covered(play.world)) << "its first drawn frame is under the fade";
    }
}
