/*
 * Builds a name entry screen on the shared menu panel shell and wires it to a NameEntry component.
 * The letter keys, Space, Erase and OK all call into that component, which is given the text
 * labels, the denied names and the function to run on acceptance. All of these are set before
 * Begin starts the entry with the current name.
 */
#include "content/NameEntryTemplate.h"

#include "content/LevelUiKit.h"
#include "content/Look.h"
#include "content/MenuPanelKit.h"
#include "engine/Object.h"
#include "engine/widgets/TextLabel.h"
#include "leaderboard/LeaderboardAssets.h"
#include "leaderboard/NameEntry.h"
#include "ui/MenuPanel.h"

namespace content {
namespace {

using engine::Object;
using engine::Vec2;

constexpr Vec2 kCardSize{940, 1480};
constexpr int kColumns = 7;
constexpr float kKeyStep = 122;
constexpr Vec2 kKeySize{110, 110};
constexpr float kFirstKeyRow = 260;
constexpr Vec2 kWideKeySize{300, 100};
// Clears the fourth letter row, whose keys reach down to 260 - 3 * 122 - 55 = -161, while the wide
// keys start at -236 + 50 = -186.
constexpr float kWideKeysY = -236;
constexpr const char* kKeys = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

Object* PickerKey(Object* card, int index, const std::string& caption, std::function<void()> pressed) {
    const int column = index % kColumns;
    const int line = index / kColumns;
    const Vec2 at{(static_cast<float>(column) - (kColumns - 1) / 2.0f) * kKeyStep,
                  kFirstKeyRow - static_cast<float>(line) * kKeyStep};
    Object* key = kit::MakeButton("Key_" + caption, card, at, kKeySize, look::kArtSecondaryButton, look::kPanelInset, caption,
                                  52, std::move(pressed));
    if (auto* text = key->FindInDescendants<engine::TextLabel>()) text->color = look::kTextDark;
    return key;
}

Object* WideKey(Object* card, float x, const std::string& caption, std::function<void()> pressed) {
    Object* key = kit::MakeButton("Key_" + caption, card, {x, kWideKeysY}, kWideKeySize, look::kArtSecondaryButton,
                                  look::kPanelInset, caption, 44, std::move(pressed));
    if (auto* text = key->FindInDescendants<engine::TextLabel>()) text->color = look::kTextDark;
    return key;
}

void LetterPicker(Object* card, engine::Ref<NameEntry> entry) {
    int index = 0;
    for (const char* k = kKeys; *k; ++k, ++index) {
        // Copied on each turn, so a key keeps its own letter while k moves on.
        const char letter = *k;
        PickerKey(card, index, std::string(1, letter), [entry, letter] {
            if (entry) entry->Type(letter);
        });
    }
    WideKey(card, -170, "Space", [entry] {
        if (entry) entry->Type(' ');
    });
    WideKey(card, 170, "Erase", [entry] {
        if (entry) entry->Erase();
    });
}

}  // namespace

engine::Object* OpenNameEntry(const std::string& current, std::function<void(const std::string&)> accepted) {
    Object* root = menupanel::Root("NameEntry", nullptr);
    auto* entry = root->AddComponent<NameEntry>();
    Object* card = menupanel::Card(root, kCardSize, "Your name");
    Object* field = kit::Node("Field", card, {0, 490}, {760, 110});
    kit::Picture(field, look::kArtPanel, look::kPanelInset, true);
    entry->typedText = kit::Label(kit::Node("Typed", field, {0, 0}, {720, 96}), "", 64, look::kTextDark);
    entry->messageText = kit::Label(kit::Node("Message", card, {0, 385}, {860, 60}), "", 36, look::kTextOnPanelDim);
    entry->names = LeaderboardAssets::DeniedNames();
    engine::Ref<NameEntry> ref = entry;
    engine::Ref<MenuPanel> panel = root->GetComponent<MenuPanel>();
    // The caller's function runs before the panel closes, and an empty one is skipped.
    entry->onAccepted = [panel, accepted = std::move(accepted)](const std::string& name) {
        if (accepted) accepted(name);
        if (panel) panel->Close();
    };
    LetterPicker(card, ref);
    kit::MakeButton("OkButton", card, {0, -380}, {420, 120}, look::kArtPrimaryButton, look::kPrimaryButton, "OK",
                    look::kHeadingSize, [ref] {
                        if (ref) ref->Submit();
                    });
    entry->Begin(current);
    return root;
}

}  // namespace content
