#pragma once
// Measures every text on screen against what is drawn behind it, from real frames: the
// frame as it is, the frame with the texts hidden (what lies behind them, outlines kept),
// and the frame with the texts in a marker colour (where their letters are; a text under a
// dimming layer shows the marker faintly, and is not being read then). The ratio is
// the WCAG one, from relative luminance.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Object.h"
#include "drawing/FrameDrawer.h"
#include "drawing/SoftwareRaster.h"
#include "drawing/TextLayout.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/TextOutline.h"

namespace contrast {

// Text this size or larger at the 1080 x 1920 design size needs 3:1, smaller text 4.5:1.
inline constexpr float kLargeTextSize = 24;
inline constexpr double kLargeTextRatio = 3.0;
inline constexpr double kTextRatio = 4.5;

inline double Channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
inline double Luminance(double r, double g, double b) {
    return 0.2126 * Channel(r) + 0.7152 * Channel(g) + 0.0722 * Channel(b);
}
inline double Ratio(double l1, double l2) { return (std::max(l1, l2) + 0.05) / (std::min(l1, l2) + 0.05); }
inline double Ratio(engine::Color a, engine::Color b) {
    return Ratio(Luminance(a.r, a.g, a.b), Luminance(b.r, b.g, b.b));
}
inline double PixelLuminance(const uint8_t* p) { return Luminance(p[0] / 255.0, p[1] / 255.0, p[2] / 255.0); }
// A pixel with a colour laid over it at the given opacity.
inline double LuminanceUnder(const uint8_t* p, const engine::Color* over, float opacity) {
    if (!over) return PixelLuminance(p);
    auto mix = [&](double c, double o) { return o * opacity + c / 255.0 * (1 - opacity); };
    return Luminance(mix(p[0], over->r), mix(p[1], over->g), mix(p[2], over->b));
}

struct Finding {
    std::string where;  // the label's path and text
    float designSize = 0;
    double ratio = 0, bar = 0;
    int letterPixels = 0;
};

inline std::string PathOf(const engine::Object& o) {
    std::string path = o.name;
    for (const engine::Object* p = o.Parent(); p; p = p->Parent()) path = p->name + "/" + path;
    return path;
}

inline constexpr engine::Color kMarker{1, 0, 1, 1};

// A text's box on screen in pixel rows from the top, a little larger than its rectangle
// since best fit keeps a minimum size and letters may reach past it.
struct Box {
    int x0, y0, x1, y1;
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

class Meter {
public:
    Meter(engine::Engine& engine, const std::string& assetsDir)
        : _engine(engine), _drawer(assetsDir, engine.services().log.get()) {}

    // Every visible text of the frame now on screen.
    std::vector<Finding> MeasureScreen() {
        std::vector<engine::TextLabel*> labels = VisibleLabels();
        std::vector<engine::Color> colours;
        for (auto* l : labels) colours.push_back(l->color);
        const engine::draw::Bitmap shown = Render();
        for (auto* l : labels) l->color.a = 0;
        const engine::draw::Bitmap behind = Render();
        for (size_t i = 0; i < labels.size(); ++i) labels[i]->color = colours[i];

        // Texts whose boxes overlap are marked in different frames, so each finds only its own letters.
        std::vector<Box> boxes;
        for (auto* l : labels) boxes.push_back(BoxOf(*l, behind));
        std::vector<int> batchOf(labels.size(), -1);
        int batches = 0;
        for (size_t i = 0; i < labels.size(); ++i) {
            for (int b = 0; batchOf[i] < 0; ++b) {
                bool clear = true;
                for (size_t j = 0; j < i && clear; ++j) clear = batchOf[j] != b || !boxes[i].Overlaps(boxes[j]);
                if (clear) batchOf[i] = b;
            }
            batches = std::max(batches, batchOf[i] + 1);
        }
        std::vector<Finding> out;
        for (int b = 0; b < batches; ++b) {
            for (size_t i = 0; i < labels.size(); ++i)
                if (batchOf[i] == b) labels[i]->color = kMarker.WithAlpha(colours[i].a);
            const engine::draw::Bitmap marked = Render();
            for (size_t i = 0; i < labels.size(); ++i) labels[i]->color = colours[i];
            for (size_t i = 0; i < labels.size(); ++i) {
                if (batchOf[i] != b) continue;
                Finding f = Measure(*labels[i], boxes[i], shown, behind, marked);
                if (f.letterPixels > 0) out.push_back(f);
            }
        }
        return out;
    }

private:
    std::vector<engine::TextLabel*> VisibleLabels() const {
        std::vector<engine::TextLabel*> out;
        for (engine::Object* root : _engine.Roots())
            for (auto* l : root->FindAllInDescendants<engine::TextLabel>()) {
                const bool blank = l->text.find_first_not_of(" \n") == std::string::npos;
                if (l->enabled() && !blank && l->color.a > 0) out.push_back(l);
            }
        return out;
    }

    engine::draw::Bitmap Render() {
        _engine.RefreshLayout();
        const auto& list = _drawer.Build(_engine);
        const auto size = _engine.ScreenSize();
        engine::draw::Bitmap bitmap(static_cast<int>(size.x), static_cast<int>(size.y), 0x000000FF);
        engine::draw::Rasterize(list, _drawer.Textures(), bitmap);
        return bitmap;
    }

    // The size the text is laid out at, in design units.
    float DesignSize(const engine::TextLabel& l) const {
        const auto corners = l.rect().WorldCorners();
        const float scale = std::max(1e-4f, l.rect().LossyScale().x);
        const float w = std::abs(corners[2].x - corners[0].x) / scale;
        const float h = std::abs(corners[2].y - corners[0].y) / scale;
        engine::draw::TextStyle style{l.fontSize, l.alignment, l.wrap, l.bestFit, l.minFontSize, l.lineSpacing};
        const auto layout = engine::draw::LayOutText(const_cast<engine::draw::FrameDrawer&>(_drawer).GameFont(),
                                                     l.text, style, {0, 0, w, h});
        const float screenToDesign = 1080.0f / _engine.ScreenSize().x;
        return layout.fontSize * scale * screenToDesign;
    }

    Box BoxOf(const engine::TextLabel& l, const engine::draw::Bitmap& frame) const {
        const auto corners = l.rect().WorldCorners();
        const int h = frame.height;
        const float pad = 0.25f * DesignSize(l) * _engine.ScreenSize().x / 1080.0f;
        return {std::max(0, static_cast<int>(std::min(corners[0].x, corners[2].x) - pad)),
                std::max(0, h - static_cast<int>(std::max(corners[0].y, corners[2].y) + pad)),
                std::min(frame.width, static_cast<int>(std::max(corners[0].x, corners[2].x) + pad)),
                std::min(h, h - static_cast<int>(std::min(corners[0].y, corners[2].y) - pad))};
    }

    Finding Measure(const engine::TextLabel& l, const Box& box, const engine::draw::Bitmap& shown,
                    const engine::draw::Bitmap& behind, const engine::draw::Bitmap& marked) const {
        Finding f;
        f.where = PathOf(l.object()) + " \"" + l.text + "\"";
        f.designSize = DesignSize(l);
        f.bar = f.designSize >= kLargeTextSize ? kLargeTextRatio : kTextRatio;
        const int x0 = box.x0, x1 = box.x1, y0 = box.y0, y1 = box.y1;
        // The cores of the letters: where the marker colour changes the frame most.
        auto diff = [&](int x, int y) {
            const uint8_t* a = marked.At(x, y);
            const uint8_t* b = shown.At(x, y);
            return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
        };
        int most = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) most = std::max(most, diff(x, y));
        const engine::Color c = l.color;
        const double expected =
            255.0 * c.a * (std::abs(kMarker.r - c.r) + std::abs(kMarker.g - c.g) + std::abs(kMarker.b - c.b));
        if (most < 30 || most < 0.6 * expected) return f;  // not drawn, or under a dimming layer
        // Hiding the text hides its outline too; under the letters the outline is what lies behind.
        const auto* outline = l.object().GetComponent<engine::TextOutline>();
        const bool outlined = outline && outline->enabled();
        const engine::Color* ring = outlined ? &outline->effectColor : nullptr;
        const float ringOpacity = outlined ? outline->effectColor.a * l.color.a : 0;
        std::vector<double> ratios;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (diff(x, y) * 4 >= most * 3)
                    ratios.push_back(
                        Ratio(PixelLuminance(shown.At(x, y)), LuminanceUnder(behind.At(x, y), ring, ringOpacity)));
        f.letterPixels = static_cast<int>(ratios.size());
        if (ratios.empty()) return f;
        // The faintest tenth of the letters, so a gradient or a picture behind counts at its worst.
        std::sort(ratios.begin(), ratios.end());
        f.ratio = ratios[ratios.size() / 10];
        return f;
    }

    engine::Engine& _engine;
    mutable engine::draw::FrameDrawer _drawer;
};

inline std::string Describe(const Finding& f) {
    std::ostringstream s;
    s.precision(3);
    s << f.where << ": " << f.ratio << ":1 at " << f.designSize << " units, needs " << f.bar << ":1";
    return s.str();
}

}  // namespace contrast
