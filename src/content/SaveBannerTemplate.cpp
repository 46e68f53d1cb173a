#include "content/SaveBannerTemplate.h"

#include "content/LandscapeFrame.h"
#include "content/LevelUiKit.h"
#include "content/Look.h"
#include "engine/Object.h"
#include "ui/SaveStatusBanner.h"

namespace content {

namespace {
constexpr const char* kNotSaved = "Progress is not being saved right now";
constexpr engine::Vec2 kCentre{540, 58};  // below the deck band, clear of every control
constexpr engine::Vec2 kSize{900, 76};
constexpr int kSortOrder = 90;            // above the screens, below the fade
}  // namespace

engine::Object* MakeSaveBanner(engine::Object* parent) {
    engine::Object* root = kit::CanvasRoot("SaveBanner", parent, kSortOrder);
    engine::Object* frame = kit::Frame(root);
    engine::Object* strip = kit::At("Strip", frame, kCentre, kSize);
    // On a wide screen, under the deck: clear of the rows.
    kit::Landscape(frame).Widen().Move(strip, {1350, kCentre.y});
    kit::Picture(strip, look::kArtPanel, look::kSecondaryButton, true);  // never takes a tap
    kit::Shadow(strip, {0, -6});
    kit::Label(kit::Node("Text", strip, {0, 0}, {kSize.x - 60, kSize.y - 16}), kNotSaved, look::kSmallSize - 8,
               look::kButtonText);
    strip->SetActive(false);
    root->AddComponent<SaveStatusBanner>()->banner = strip;
    return root;
}

}  // namespace content
