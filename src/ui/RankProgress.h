#pragma once
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Sequence.h"

namespace engine {
class Animator;
class AudioSource;
class Image;
class Object;
class Slider;
class TextLabel;
}  // namespace engine
struct GameDesignData;
struct RankData;

// The player's rank and the way to the next one, from the saved total score. The panel
// remembers the score it showed last; when the score has changed since, it shows the old
// standing first, shakes, and a second later moves to the new one. A new rank is a moment:
// the rank's description and a "New rank!" tag, its sound, a burst and a swell of the panel
// (with motion reduced, the news and the sound without the burst and the swell).
class RankProgress : public engine::Component {
public:
    const GameDesignData* designData = nullptr;
    engine::Ref<engine::Image> rankImage;
    // Holds the label with the rank's description; hidden until a new rank is revealed.
    engine::Ref<engine::Object> descriptionContainer;
    engine::Ref<engine::TextLabel> nameTextMesh;
    engine::Ref<engine::TextLabel> progressTextMesh;
    engine::Ref<engine::Slider> progressSlider;
    // Optional: a short sound when a new rank is reached.
    engine::Ref<engine::AudioSource> rankUpAudio;
    // Optional: a tag saying a new rank was reached; hidden until then.
    engine::Ref<engine::Object> newRankBadge;
    // Optional: colours the burst's pictures take in turn, so it shows on a light panel.
    std::vector<engine::Color> particleColors;
    // The burst is made for a card; a panel may want it larger.
    float particleScale = 1.0f;

    static constexpr float kShakeSeconds = 1.0f;
    // The panel's animation for a new rank (a swell), played after the shake when present.
    static constexpr const char* kRankUpState = "RankUp";
    static constexpr const char* kNewRank = "New rank!";
    static constexpr float kBarRate = 8.0f;

    // The rank a score falls in; null only when the design has no ranks.
    const RankData* GetRankOfScore(int64_t score) const;
    // The points at which a rank begins; 0 for a rank not in the list.
    int64_t GetTotalScoreOfRanksBefore(const RankData* rank) const;
    // Fills the panel for a score within the given rank and sets the bar's goal.
    void DisplayInfo(int64_t score, const RankData* rank);

    float DesiredSliderValue() const { return _desiredSliderValue; }

protected:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Sequence Co_Start();
    void CelebrateNewRank();
    void SpawnParticles();
    int IndexOf(const RankData* rank) const;

    float _desiredSliderValue = 0;
    engine::Ref<engine::Animator> _animator;
};
