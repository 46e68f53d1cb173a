/*
 * Turns the engine's active scene into one draw list of textured triangles. Build draws the
 * backgrounds, then each canvas with its tree of objects, then the focus ring, and what is added
 * later lies over what came before. A Context goes down the tree by value, so fading, pressing and
 * shifting reach an object's children but not its siblings. Images, text and plain quads all
 * become a Mesh that Emit places on the screen. The helpers rely on the output list, log and
 * screen height that Build stores first.
 */
#include "drawing/SceneDrawer.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "drawing/Font.h"
#include "drawing/ImageMesh.h"
#include "drawing/TextLayout.h"
#include "drawing/TextureStore.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/DropShadow.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/PictureRenderer.h"
#include "engine/widgets/TextLabel.h"
#include "engine/widgets/TextOutline.h"
#include "engine/widgets/VisualOffset.h"

namespace engine::draw {

namespace {

constexpr Color kMissingPicture{1, 0, 1, 1};
// What a button that cannot be pressed looks like: greyed and half see-through.
constexpr Color kNotInteractableTint{0.78f, 0.78f, 0.78f, 0.5f};

Affine2 Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
// Applied from right to left: the centre goes to the origin, the scale acts there, and the centre
// goes back, so it stays where it was.
Affine2 ScaleAbout(Vec2 centre, float s) { return Translation(centre) * Affine2{s, 0, 0, s, 0, 0} * Translation(centre * -1); }
// The root of the factor by which areas grow, so rotation and mirroring do not matter; scales of 2
// and 8 along the two axes give 4.
float PixelScale(const Affine2& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
// Clamped first, as a value outside 0 to 1 would wrap in a byte. 0.5 gives 127.5 and rounds to
// 128.
uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.0f)); }

}  // namespace

void SceneDrawer::Build(Engine& engine, DrawList& out) {
    RectTransform::StillScope still;  // drawing moves nothing
    Vec2 screen = engine.ScreenSize();
    out.Clear(static_cast<int>(std::lround(screen.x)), static_cast<int>(std::lround(screen.y)));
    _out = &out;
    _log = engine.services().log.get();
    _screenHeight = screen.y;
    _font.BeginFrame();

    DrawBackgrounds(engine, screen);
    // Only enabled canvases come back, and none inside another: those are drawn with it.
    for (Canvas* canvas : engine.ActiveCanvases()) {
        Context context;
        context.canvasScale = canvas->ScaleFactor();
        context.clip = {0, 0, out.width, out.height};
        // Canvas groups above the canvas still fade it.
        for (const Object* o = canvas->object().Parent(); o; o = o->Parent())
            if (auto* group = o->GetComponent<CanvasGroup>(); group && group->enabled()) context.alpha *= group->alpha;
        // The canvas's own group is applied in DrawObject. The loop above therefore starts at the
        // parent; starting at the canvas would fade it twice.
        DrawObject(canvas->object(), context);
    }
    DrawFocusRing(engine);
    _out = nullptr;
    // Has to follow all drawing, since only then are the layouts used by this frame marked.
    ForgetUnusedLayouts();
}

void SceneDrawer::DrawBackgrounds(Engine& engine, Vec2 screen) {
    std::vector<PictureRenderer*> renderers;
    for (PictureRenderer* r : engine.ActivePictureRenderers())
        if (r->enabled()) renderers.push_back(r);
    // Stable, so renderers of equal order keep the order the engine gave them.
    std::stable_sort(renderers.begin(), renderers.end(),
                     [](const PictureRenderer* a, const PictureRenderer* b) { return a->sortingOrder < b->sortingOrder; });
    for (const PictureRenderer* r : renderers) DrawBackground(*r, screen);
}

void SceneDrawer::DrawBackground(const PictureRenderer& renderer, Vec2 screen) {
    ClipRect clip{0, 0, _out->width, _out->height};
    const Picture* picture = renderer.sprite.empty() ? nullptr : _textures.Find(renderer.sprite, _log);
    // No name means a plain rectangle in the renderer's colour; a name that is not found gives the
    // missing colour, still at the renderer's alpha.
    Color color = picture || renderer.sprite.empty() ? renderer.color : kMissingPicture.WithAlpha(renderer.color.a);
    Mesh mesh;
    Affine2 toWorld;
    float texelScale = 1;
    if (renderer.fillScreen) {
        // Covers the screen keeping the picture's shape; what sticks out is cut off evenly.
        float pw = picture ? float(picture->width) : screen.x, ph = picture ? float(picture->height) : screen.y;
        // The larger ratio fills both directions. A picture of 800x600 on a screen of 1600x900 has
        // ratios 2 and 1.5, so it is drawn at 1600x1200 and reaches from -150 to 1050 in height.
        float s = std::max(screen.x / pw, screen.y / ph);
        float w = pw * s, h = ph * s;
        // The bottom left corner takes v = 1 because positions run up while v runs down the
        // picture. The corners are already in screen units, so toWorld is left as it is.
        mesh.AddQuad({(screen.x - w) / 2, (screen.y - h) / 2}, {(screen.x + w) / 2, (screen.y + h) / 2}, {0, 1}, {1, 0});
        texelScale = s;
    } else {
        RectTransform::Box box = renderer.rect().LocalBox();
        mesh.AddQuad({box.x, box.y}, {box.x + box.w, box.y + box.h}, {0, 1}, {1, 0});
        toWorld = renderer.rect().LocalToWorld();
        // Screen pixels per texel along the axis that is shrunk least, so the chosen level suits
        // the more detailed direction. A box 200 wide for a picture 400 wide, at scale 1, counts
        // as 0.5.
        if (picture) texelScale = PixelScale(toWorld) * std::max(box.w / picture->width, box.h / picture->height);
    }
    int texture = picture ? TextureStore::LevelFor(*picture, texelScale) : TextureStore::kWhite;
    Emit(mesh, texture, toWorld, color, clip);
}

void SceneDrawer::DrawObject(const Object& object, Context context) {
    // Leaving here skips the children too, so hiding an object hides its whole branch.
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) context.alpha *= group->alpha;
    // Alpha is only ever multiplied on the way down, so nothing below could become visible again.
    if (context.alpha <= 0) return;
    if (auto* button = object.GetComponent<Button>();
        button && button->enabled() && button->pressed && button->interactable) {
        const RectTransform& r = object.rect();
        RectTransform::Box box = r.LocalBox();
        Vec2 centre = r.LocalToWorld().Apply({box.x + box.w / 2, box.y + box.h / 2});
        // Multiplied on the right, so the scale acts on world positions before whatever the
        // ancestors added. The children inherit it and shrink about the button's centre rather
        // than their own.
        context.extra = context.extra * ScaleAbout(centre, kPressedScale);
    }
    if (auto* shift = object.GetComponent<VisualOffset>(); shift && shift->enabled())
        context.extra = context.extra * Translation(shift->worldOffset);
    DrawGraphics(object, context);
    // Children come after their parent's graphics and in order, so a later child covers an earlier
    // one.
    for (size_t i = 0; i < object.ChildCount(); ++i) DrawObject(*object.Child(i), context);
}

void SceneDrawer::DrawGraphics(const Object& object, const Context& context) {
    const auto* shadow = object.GetComponent<DropShadow>();
    const auto* button = object.GetComponent<Button>();
    // A disabled Button component does not grey anything; only an enabled one that cannot be
    // pressed does.
    bool greyed = button && button->enabled() && !button->interactable;
    // Shadows of all the object's graphics first, so none of them lies over a graphic; then
    // the outline of its texts, then the graphics themselves.
    if (shadow && shadow->enabled()) {
        const Color tint = shadow->effectColor;
        // The distance is multiplied by the canvas scale because the offset is wanted in screen
        // pixels. The greyed flag matters here too: it halves an image's alpha and so the alpha of
        // its shadow.
        DrawGraphicsOnce(object, context, &tint, shadow->effectDistance * context.canvasScale, false, greyed);
    }
    if (const auto* outline = object.GetComponent<TextOutline>(); outline && outline->enabled())
        DrawTextOutline(object, context, *outline);
    DrawGraphicsOnce(object, context, nullptr, {}, false, greyed);
}

void SceneDrawer::DrawTextOutline(const Object& object, const Context& context, const TextOutline& outline) {
    // Eight copies around the text: its four sides and four corners.
    constexpr float kDiagonal = 0.7071f;
    // 0.7071 is about one over the root of 2, which puts the diagonal copies as far out as the
    // straight ones.
    const Vec2 directions[] = {{1, 0},  {-1, 0}, {0, 1}, {0, -1}, {kDiagonal, kDiagonal}, {-kDiagonal, kDiagonal},
                               {kDiagonal, -kDiagonal}, {-kDiagonal, -kDiagonal}};
    // From the label's own units to screen pixels: a width of 2 at a scale of 1.5 moves the copies
    // by 3. With the extra transform included, the outline of a pressed button shrinks along with
    // its text.
    const float pixels = outline.width * PixelScale(context.extra * object.rect().LocalToWorld());
    for (Vec2 d : directions) DrawGraphicsOnce(object, context, &outline.effectColor, d * pixels, true, false);
}

// One drawing of the object's graphics; with a tint, every graphic takes the tint's colour
// (its alpha scaled by the graphic's own) and is moved by the offset in screen pixels.
void SceneDrawer::DrawGraphicsOnce(const Object& object, const Context& context, const Color* tint, Vec2 offset,
                                   bool textOnly, bool greyed) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component* c = object.ComponentAt(i);
        if (c->IsDestroyed() || !c->enabled()) continue;
        const auto* graphic = As<Graphic>(c);
        if (!graphic) continue;
        const auto* image = As<Image>(c);
        const auto* label = As<TextLabel>(c);
        if (textOnly && !label) continue;
        // Only images are greyed; the text on such a button keeps its colour.
        Color color = greyed && image ? Multiply(graphic->color, kNotInteractableTint) : graphic->color;
        // The tint replaces the colour but not the transparency: a tint of alpha 0.5 over a
        // graphic of 0.5 is drawn at 0.25.
        if (tint) color = tint->WithAlpha(tint->a * color.a);
        if (image) DrawImage(*image, context, color, offset);
        if (label) DrawText(*label, context, color, offset);
    }
}

void SceneDrawer::DrawImage(const Image& image, const Context& context, Color color, Vec2 worldOffset) {
    color.a *= context.alpha;
    if (color.a <= 0) return;
    const RectTransform& rect = image.rect();
    RectTransform::Box box = rect.LocalBox();
    // The offset is applied after the rectangle's own transform, so a rotated or scaled image
    // still casts its shadow in the same direction and at the same distance.
    Affine2 toWorld = context.extra * Translation(worldOffset) * rect.LocalToWorld();
    const Picture* picture = nullptr;
    if (!image.sprite.empty()) {
        picture = _textures.Find(image.sprite, _log);
        if (!picture) {
            // Plainly wrong on screen, so a missing file is seen at once; the log names it.
            Mesh box1;
            box1.AddQuad({box.x, box.y}, {box.x + box.w, box.y + box.h}, {0, 1}, {1, 0});
            Emit(box1, TextureStore::kWhite, toWorld, kMissingPicture.WithAlpha(color.a), context.clip);
            return;
        }
    }
    Mesh mesh = BuildImageMesh(image, picture, box);
    int texture = TextureStore::kWhite;
    if (picture) {
        float toScreen = PixelScale(toWorld);
        // Nine-slicing does not stretch the picture evenly over the box, so the box's size tells
        // nothing about the scale of a texel; the transform alone is used for it.
        float perTexel = image.type == Image::Type::Sliced
                             ? toScreen
                             : toScreen * std::max(box.w / picture->width, box.h / picture->height);
        texture = TextureStore::LevelFor(*picture, perTexel);
    }
    Emit(mesh, texture, toWorld, color, context.clip);
}

void SceneDrawer::DrawText(const TextLabel& label, const Context& context, Color color, Vec2 worldOffset) {
    color.a *= context.alpha;
    if (color.a <= 0 || label.text.empty() || !_font.IsLoaded()) return;
    const RectTransform& rect = label.rect();
    RectTransform::Box box = rect.LocalBox();
    Affine2 toWorld = context.extra * Translation(worldOffset) * rect.LocalToWorld();
    TextStyle style{label.fontSize, label.alignment, label.wrap, label.bestFit, label.minFontSize, label.lineSpacing};
    const TextLayout& layout = LayoutFor(label, style, {box.x, box.y, box.w, box.h});
    // Glyphs are fetched at their size on screen, and k takes their measures back to the layout's
    // units. If size 20 at scale 1.5 is rastered at 30, k is 2/3: a glyph 18 pixels wide becomes
    // 12 units, which toWorld makes 18 pixels again. Should the raster size differ from the one
    // asked for, k makes up for it.
    int raster = Font::RasterSize(layout.fontSize * PixelScale(toWorld));
    float k = layout.fontSize / float(raster);
    // One mesh per atlas page, so each page is one batch; kept between labels to reuse their room.
    for (auto& [texture, mesh] : _pageMeshes) mesh.Clear();
    for (const PlacedGlyph& pg : layout.glyphs) {
        const Glyph* g = _font.GetGlyph(pg.codepoint, raster);
        // A glyph that cannot be drawn leaves the others in place, since every position comes from
        // the layout.
        if (!g || g->texture < 0) continue;
        _pageMeshes[g->texture].AddQuad({pg.x + g->x0 * k, pg.y + g->y0 * k}, {pg.x + g->x1 * k, pg.y + g->y1 * k},
                                        {g->u0, g->v1}, {g->u1, g->v0});
    }
    // Pages that this label did not use are still in the map with an empty mesh, which Emit passes
    // over.
    for (auto& [texture, mesh] : _pageMeshes) Emit(mesh, texture, toWorld, color, context.clip);
}

// Lays a label out only when its text, style or box has changed. The box is in the label's own
// space, so moving or rotating it costs no new layout, and a label with a shadow and an outline is
// drawn ten times a frame from one. The reference points into the cache and is meant for use
// before ForgetUnusedLayouts runs.
const TextLayout& SceneDrawer::LayoutFor(const TextLabel& label, const TextStyle& style, TextBox box) {
    auto [it, fresh] = _layouts.try_emplace(&label);
    CachedLayout& cached = it->second;
    cached.used = true;
    // Checked against everything the layout depends on, so a label made where a destroyed
    // one was can never be given the old one's layout.
    if (fresh || cached.text != label.text || !(cached.style == style) || !(cached.box == box)) {
        cached.text = label.text;
        cached.style = style;
        cached.box = box;
        cached.layout = LayOutText(_font, label.text, style, box);
    }
    return cached.layout;
}

void SceneDrawer::ForgetUnusedLayouts() {
    // What was not drawn in this frame goes, so labels that are hidden or destroyed do not pile
    // up; one shown again is laid out anew. The marks of the rest are cleared for the next frame.
    std::erase_if(_layouts, [](const auto& entry) { return !entry.second.used; });
    for (auto& [label, cached] : _layouts) cached.used = false;
}

// Drawn over everything, around the focused button's rectangle; its width follows the
// canvas scale so it reads alike on small and large windows.
void SceneDrawer::DrawFocusRing(Engine& engine) {
    const KeyboardFocus& focus = engine.keyboardFocus();
    const Button* button = focus.IsRingShown() ? focus.Focused() : nullptr;
    // A panel opened over the focused button hides the ring with the button.
    if (!button || !engine.IsWithinReach(button->object())) return;
    const auto* canvas = button->object().FindInAncestors<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    // Starts inside out so that the first corner sets both ends. The result is an upright
    // rectangle even around a rotated button, and it leaves out the shrinking of a pressed one.
    Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    for (Vec2 p : button->object().rect().WorldCorners()) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const ClipRect whole{0, 0, _out->width, _out->height};
    // Draws a hollow frame whose outer edge lies `out` beyond the button and which is `width`
    // thick inwards. The side strips fit between the bottom and top ones, so no corner is painted
    // twice, which would show with a see-through colour.
    auto frame = [&](float out, float width, Color color) {
        const Vec2 a{lo.x - out, lo.y - out}, b{hi.x + out, hi.y + out};
        Mesh mesh;
        mesh.AddQuad({a.x, a.y}, {b.x, a.y + width}, {0, 0}, {1, 1});
        mesh.AddQuad({a.x, b.y - width}, {b.x, b.y}, {0, 0}, {1, 1});
        mesh.AddQuad({a.x, a.y + width}, {a.x + width, b.y - width}, {0, 0}, {1, 1});
        mesh.AddQuad({b.x - width, a.y + width}, {b.x, b.y - width}, {0, 0}, {1, 1});
        Emit(mesh, TextureStore::kWhite, Affine2{}, color, whole);
    };
    const float ring = std::max(3.0f, 10.0f * scale);
    const float edge = std::max(1.5f, 4.0f * scale);
    const float gap = std::max(2.0f, 8.0f * scale);
    // At scale 1 the edge colour spans 22 to 4 pixels from the button and the ring, drawn over it,
    // 18 to 8, which leaves 4 pixels of edge on either side. The lower limits above keep both
    // visible at small scales.
    frame(gap + ring + edge, ring + 2 * edge, kFocusEdge);
    frame(gap + ring, ring, kFocusRing);
}

void SceneDrawer::Emit(const Mesh& mesh, int texture, const Affine2& toWorld, Color color, const ClipRect& clip) {
    if (mesh.indices.empty()) return;
    // A mesh counts its vertices from 0, so its indices are shifted by what Begin returns. It has
    // to be called before the vertices are added.
    int base = _out->Begin(texture, clip);
    DrawVertex v;
    v.r = Channel(color.r);
    v.g = Channel(color.g);
    v.b = Channel(color.b);
    v.a = Channel(color.a);
    for (const MeshVertex& m : mesh.vertices) {
        Vec2 p = toWorld.Apply(m.position);
        v.x = p.x;
        v.y = _screenHeight - p.y;  // our world is y up, screens are y down
        v.u = m.uv.x;
        v.v = m.uv.y;
        _out->vertices.push_back(v);
    }
    // Steps by whole triangles; one or two indices left over at the end are ignored.
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
        _out->AddTriangle(base + mesh.indices[i], base + mesh.indices[i + 1], base + mesh.indices[i + 2]);
}

}  // namespace engine::draw
