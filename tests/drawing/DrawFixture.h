#pragma once
// Builds a canvas in a headless engine, draws it through the draw list and rasterises
// the list in memory, so tests can look at pixels with no display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Doubles.h"
#include "engine/Engine.h"
#include "drawing/FrameDrawer.h"
#include "drawing/SoftwareRaster.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/TextLabel.h"

namespace drawtest {

using engine::Color;
using engine::Object;
using engine::Vec2;

struct Rgba {
    int r, g, b, a;
    bool operator==(const Rgba&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Rgba& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

class DrawFixture : public ::testing::Test {
protected:
    static constexpr uint32_t kBackground = 0x000000FF;  // opaque black

    void SetUp() override { MakeScreen(540, 960); }

    void MakeScreen(int w, int h) {
        _w = w;
        _h = h;
        eng.SetScreenSize(float(w), float(h));
        log = dynamic_cast<engine::RecordingLog*>(eng.services().log.get());
        ASSERT_NE(log, nullptr);
        if (!canvas) {
            canvas = eng.CreateObject("Canvas");
            canvas->AddComponent<engine::Canvas>();
        }
        if (!drawer) drawer = std::make_unique<engine::draw::FrameDrawer>(LEXIDECK_TEST_ASSETS, log);
    }

    // An image with its rectangle pinned by anchors and pivot, sized in canvas units.
    engine::Image* AddImage(Object* parent, Color color, Vec2 anchor, Vec2 pivot, Vec2 position, Vec2 size,
                            const std::string& sprite = "") {
        Object* o = eng.CreateObject("image", parent ? parent : canvas);
        o->rect().anchorMin = o->rect().anchorMax = anchor;
        o->rect().pivot = pivot;
        o->rect().anchoredPosition = position;
        o->rect().sizeDelta = size;
        auto* img = o->AddComponent<engine::Image>();
        img->color = color;
        img->sprite = sprite;
        return img;
    }
    // Centred on the canvas.
    engine::Image* AddCentred(Color color, Vec2 size, Vec2 position = {0, 0}) {
        return AddImage(nullptr, color, {0.5f, 0.5f}, {0.5f, 0.5f}, position, size);
    }

    // White text centred on the canvas.
    engine::TextLabel* AddLabel(const std::string& text, Vec2 size, float fontSize) {
        Object* o = eng.CreateObject("label", canvas);
        o->rect().sizeDelta = size;
        auto* label = o->AddComponent<engine::TextLabel>();
        label->text = text;
        label->fontSize = fontSize;
        label->color = Color{1, 1, 1, 1};
        return label;
    }

    engine::draw::Bitmap Render() {
        eng.RefreshLayout();
        const auto& list = drawer->Build(eng);
        engine::draw::Bitmap out(_w, _h, kBackground);
        engine::draw::Rasterize(list, drawer->Textures(), out);
        return out;
    }

    // Pixel by screen column and row, rows counted from the top as in the picture.
    static Rgba At(const engine::draw::Bitmap& b, int x, int y) {
        const uint8_t* p = b.At(x, y);
        return {p[0], p[1], p[2], p[3]};
    }
    static bool IsBackground(const engine::draw::Bitmap& b, int x, int y) { return At(b, x, y) == Rgba{0, 0, 0, 255}; }

    // Pixels that are not the background, counted inside and outside a box (x0,y0 top left, exclusive ends).
    struct Ink {
        int inside = 0, outside = 0;
    };
    static Ink CountInk(const engine::draw::Bitmap& b, int x0, int y0, int x1, int y1) {
        Ink ink;
        for (int y = 0; y < b.height; ++y)
            for (int x = 0; x < b.width; ++x)
                if (!IsBackground(b, x, y)) (x >= x0 && x < x1 && y >= y0 && y < y1 ? ink.inside : ink.outside)++;
        return ink;
    }

    engine::Engine eng;
    engine::RecordingLog* log = nullptr;
    Object* canvas = nullptr;
    std::unique_ptr<engine::draw::FrameDrawer> drawer;
    int _w = 0, _h = 0;
};

inline const Color kRed{1, 0, 0, 1};
inline const Color kBlue{0, 0, 1, 1};
inline const Color kGreen{0, 1, 0, 1};
inline const Rgba kRedPx{255, 0, 0, 255};
inline const Rgba kBluePx{0, 0, 255, 255};
inline const Rgba kGreenPx{0, 255, 0, 255};

}  // namespace drawtest
