#pragma once
#include <map>
#include <string>
#include <unordered_map>

#include "engine/Math.h"
#include "drawing/DrawList.h"
#include "drawing/ImageMesh.h"
#include "drawing/TextLayout.h"

namespace engine {
class Engine;
class Object;
class Image;
class TextLabel;
class TextOutline;
class PictureRenderer;
class ErrorLog;
}  // namespace engine

namespace engine::draw {

class TextureStore;
class Font;

// Turns what the engine shows into a draw list: the background pictures first (filling
// the screen), then each active canvas in draw order, its objects in hierarchy order
// (later siblings on top), skipping inactive objects and disabled components.
class SceneDrawer {
public:
    SceneDrawer(TextureStore& textures, Font& font) : _textures(textures), _font(font) {}

    void Build(Engine& engine, DrawList& out);

    // Pressed buttons are drawn this much smaller, about their centre.
    static constexpr float kPressedScale = 0.95f;
    // The keyboard focus: a gold ring with a dark edge, so it shows on light and dark alike.
    static constexpr Color kFocusRing{1.0f, 0.78f, 0.27f, 1.0f};
    static constexpr Color kFocusEdge{0.07f, 0.05f, 0.2f, 0.95f};

private:
    struct Context {
        float alpha = 1;          // product of the canvas groups above
        Affine2 extra;            // world to world: the pressed-button squeeze
        float canvasScale = 1;    // screen pixels per canvas unit
        ClipRect clip;
    };

    struct CachedLayout {
        std::string text;
        TextStyle style;
        TextBox box{};
        TextLayout layout;
        bool used = false;  // drawn this frame
    };

    void DrawBackgrounds(Engine& engine, Vec2 screen);
    void DrawFocusRing(Engine& engine);
    void DrawBackground(const PictureRenderer& renderer, Vec2 screen);
    void DrawObject(const Object& object, Context context);
    void DrawGraphics(const Object& object, const Context& context);
    void DrawGraphicsOnce(const Object& object, const Context& context, const Color* tint, Vec2 offset, bool textOnly,
                          bool greyed);
    void DrawTextOutline(const Object& object, const Context& context, const TextOutline& outline);
    void DrawImage(const Image& image, const Context& context, Color tint, Vec2 worldOffset);
    void DrawText(const TextLabel& label, const Context& context, Color tint, Vec2 worldOffset);
    void Emit(const Mesh& mesh, int texture, const Affine2& toWorld, Color color, const ClipRect& clip);
    // Text is laid out again only when its text, style or box changes, not every frame.
    const TextLayout& LayoutFor(const TextLabel& label, const TextStyle& style, TextBox box);
    void ForgetUnusedLayouts();

    TextureStore& _textures;
    Font& _font;
    DrawList* _out = nullptr;
    ErrorLog* _log = nullptr;
    float _screenHeight = 0;
    std::unordered_map<const TextLabel*, CachedLayout> _layouts;
    std::map<int, Mesh> _pageMeshes;  // glyph atlas page -> the current label's glyphs on it
};

}  // namespace engine::draw
