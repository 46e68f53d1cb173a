#include "content/ResumeNoticeTemplate.h"

#include "content/LandscapeFrame.h"
#include "content/LevelUiKit.h"
#include "content/Look.h"
#include "engine/Object.h"
#include "ui/ResumeNotice.h"

namespace content {

namespace {
constexpr engine::Vec2 kCentre{540, 150};  // above the save banner's place
constexpr engine::Vec2 kSize{980, 96};
constexpr int kSortOrder = 90;  // above the screens, below the fade
}  // namespace

engine::Object* MakeResumeNotice(const std::string& line) {
    engine::Object* root = kit::CanvasRoot("ResumeNotice", nullptr, kSortOrder);
    engine::Object* frame = kit::Frame(root);
    engine::Object* strip = kit::At("Strip", frame, kCentre, kSize);
    // On a wide screen, under the deck: clear of the rows.
    kit::Landscape(frame).Widen().Move(strip, {1310, kCentre.y});
    kit::Picture(strip, look::kArtPanel, look::kSecondaryButton, true);  // never takes a tap
    kit::Shadow(strip, {0, -6});
    kit::Label(kit::Node("Text", strip, {0, 0}, {kSize.x - 60, kSize.y - 16}), line, look::kSmallSize - 8,
               look::kButtonText);
    root->AddComponent<ResumeNotice>()->strip = strip;
    return root;
}

}  // namespace content
