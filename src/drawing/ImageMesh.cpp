#include "drawing/ImageMesh.h"

#include <algorithm>
#include <cmath>

#include "drawing/TextureStore.h"

namespace engine::draw {

void Mesh::AddQuad(Vec2 p0, Vec2 p1, Vec2 uv0, Vec2 uv1) {
    int base = static_cast<int>(vertices.size());
    vertices.push_back({p0, uv0});
    vertices.push_back({{p0.x, p1.y}, {uv0.x, uv1.y}});
    vertices.push_back({p1, uv1});
    vertices.push_back({{p1.x, p0.y}, {uv1.x, uv0.y}});
    for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
}

RectTransform::Box FitAspect(RectTransform::Box box, float pictureWidth, float pictureHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || box.w <= 0 || box.h <= 0) return box;
    float aspect = pictureWidth / pictureHeight;
    if (box.w / box.h > aspect) {
        float w = box.h * aspect;
        return {box.x + (box.w - w) / 2, box.y, w, box.h};
    }
    float h = box.w / aspect;
    return {box.x, box.y + (box.h - h) / 2, box.w, h};
}

namespace {

using Box = RectTransform::Box;

// Axis-aligned pieces before any fill: one for a simple image, nine for a sliced one.
struct Piece {
    Vec2 p0, p1, uv0, uv1;
};

std::vector<Piece> SimplePieces(Box box) {
    return {{{box.x, box.y}, {box.x + box.w, box.y + box.h}, {0, 1}, {1, 0}}};
}

std::vector<Piece> SlicedPieces(const Image& image, const Picture& picture, Box box) {
    // Border widths on screen (the rectangle's units) and in the picture (texture units).
    float l = picture.border[0], b = picture.border[1], r = picture.border[2], t = picture.border[3];
    float tl = l, tb = b, tr = r, tt = t;
    if (image.sliceBorder > 0) {
        // The given border on screen; a picture without its own border is cut there too.
        l = b = r = t = image.sliceBorder;
        if (tl + tb + tr + tt <= 0) {
            tl = tr = std::min(image.sliceBorder, picture.width / 2.0f);
            tb = tt = std::min(image.sliceBorder, picture.height / 2.0f);
        }
    }
    if (l + r <= 0 && t + b <= 0) return SimplePieces(box);
    // A rectangle smaller than its borders shrinks them alike, keeping the corners round.
    float sx = (l + r) > box.w && l + r > 0 ? box.w / (l + r) : 1.0f;
    float sy = (b + t) > box.h && b + t > 0 ? box.h / (b + t) : 1.0f;
    float s = std::min(sx, sy);
    l *= s, r *= s, b *= s, t *= s;
    float xs[4] = {box.x, box.x + l, box.x + box.w - r, box.x + box.w};
    float ys[4] = {box.y, box.y + b, box.y + box.h - t, box.y + box.h};
    float W = static_cast<float>(picture.width), H = static_cast<float>(picture.height);
    float us[4] = {0, tl / W, 1 - tr / W, 1};
    float vs[4] = {1, 1 - tb / H, tt / H, 0};
    std::vector<Piece> pieces;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            if (xs[i + 1] > xs[i] && ys[j + 1] > ys[j])
                pieces.push_back({{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]}});
    return pieces;
}

// Crops a piece to [lo, hi] along one axis, moving its texture coordinates along.
bool Crop(Piece& p, int axis, float lo, float hi) {
    float& a = axis == 0 ? p.p0.x : p.p0.y;
    float& c = axis == 0 ? p.p1.x : p.p1.y;
    float& ua = axis == 0 ? p.uv0.x : p.uv0.y;
    float& uc = axis == 0 ? p.uv1.x : p.uv1.y;
    float na = std::max(a, lo), nc = std::min(c, hi);
    if (nc <= na) return false;
    float span = c - a;
    float nua = ua + (uc - ua) * (na - a) / span, nuc = ua + (uc - ua) * (nc - a) / span;
    a = na, c = nc, ua = nua, uc = nuc;
    return true;
}

// Radial fill: a fan from the centre to the rectangle's edge, swept from the origin side.
Mesh RadialMesh(const Image& image, Box box) {
    Mesh mesh;
    float amount = Clamp01(image.fillAmount);
    if (amount <= 0) return mesh;
    if (amount >= 1) {
        mesh.AddQuad({box.x, box.y}, {box.x + box.w, box.y + box.h}, {0, 1}, {1, 0});
        return mesh;
    }
    constexpr float kPi = 3.14159265358979f;
    // Origin 0 bottom, 1 right, 2 top, 3 left, as directions from the centre.
    const float origins[4] = {-kPi / 2, 0, kPi / 2, kPi};
    float start = origins[std::clamp(image.fillOrigin, 0, 3)];
    float sweep = amount * 2 * kPi * (image.fillClockwise ? -1.0f : 1.0f);
    // Where a ray from the centre leaves the unit square: the rim point at an angle.
    // Snapped to the square's edges, so neighbouring pieces meet without a hairline gap.
    auto rim = [](float angle) {
        float c = std::cos(angle), s = std::sin(angle);
        float t = 0.5f / std::max(std::abs(c), std::abs(s));
        auto snap = [](float v) { return std::abs(v) < 1e-4f ? 0.0f : std::abs(v - 1) < 1e-4f ? 1.0f : v; };
        return Vec2{snap(0.5f + c * t), snap(0.5f + s * t)};
    };
    std::vector<float> angles{start};
    // The square's corners the sweep passes, in sweep order.
    float step = kPi / 2;
    if (sweep < 0) {
        float a = std::floor((start - kPi / 4) / step) * step + kPi / 4;
        if (a >= start - 1e-6f) a -= step;
        for (; a > start + sweep; a -= step) angles.push_back(a);
    } else {
        float a = std::ceil((start - kPi / 4) / step) * step + kPi / 4;
        if (a <= start + 1e-6f) a += step;
        for (; a < start + sweep; a += step) angles.push_back(a);
    }
    angles.push_back(start + sweep);
    auto toVertex = [&](Vec2 n) {
        return MeshVertex{{box.x + n.x * box.w, box.y + n.y * box.h}, {n.x, 1 - n.y}};
    };
    mesh.vertices.push_back(toVertex({0.5f, 0.5f}));
    for (float a : angles) mesh.vertices.push_back(toVertex(rim(a)));
    for (int i = 1; i + 1 < static_cast<int>(mesh.vertices.size()); ++i) {
        mesh.indices.push_back(0);
        mesh.indices.push_back(i);
        mesh.indices.push_back(i + 1);
    }
    return mesh;
}

}  // namespace

Mesh BuildImageMesh(const Image& image, const Picture* picture, Box box) {
    if (image.preserveAspect && picture) box = FitAspect(box, float(picture->width), float(picture->height));
    if (image.fillMethod == Image::FillMethod::Radial360) return RadialMesh(image, box);

    bool sliced = image.type == Image::Type::Sliced && picture;
    std::vector<Piece> pieces = sliced ? SlicedPieces(image, *picture, box) : SimplePieces(box);
    Mesh mesh;
    float amount = Clamp01(image.fillAmount);
    bool horizontal = image.fillMethod == Image::FillMethod::Horizontal;
    bool vertical = image.fillMethod == Image::FillMethod::Vertical;
    for (Piece p : pieces) {
        if (horizontal || vertical) {
            int axis = horizontal ? 0 : 1;
            float lo = axis == 0 ? box.x : box.y, len = axis == 0 ? box.w : box.h;
            // Origin 0 fills from the left or bottom, 1 from the right or top.
            bool fromFar = image.fillOrigin == 1;
            float a = fromFar ? lo + len * (1 - amount) : lo, c = fromFar ? lo + len : lo + len * amount;
            if (amount <= 0 || !Crop(p, axis, a, c)) continue;
        }
        mesh.AddQuad(p.p0, p.p1, p.uv0, p.uv1);
    }
    return mesh;
}

}  // namespace engine::draw
