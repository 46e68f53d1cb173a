/*
 * Turns a total score into a rank and a position within it, and plays the change from the last
 * score shown to the current one. Co_Start runs this once: DisplayInfo writes the texts and
 * picture at once but only sets _desiredSliderValue, towards which OnUpdate eases the bar frame by
 * frame. Ranks lie end to end in the order of playerRanksInOrder, each as wide as its
 * pointsRequiredToPass, and are handed around as pointers into that list.
 */
#include "ui/RankProgress.h"

#include <algorithm>
#include <string>

#include "data/GameData.h"
#include "data/GameSettings.h"
#include "data/GameDesignData.h"
#include "effects/ExtensionMethods.h"
#include "engine/Engine.h"
#include "engine/Object.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextLabel.h"

namespace {
const char* const kShakeState = "Shake";
}

// Compares addresses, not contents, so a copy of a rank gives -1 just as null does.
int RankProgress::IndexOf(const RankData* rank) const {
    if (!designData || !rank) return -1;
    const auto& ranks = designData->playerRanksInOrder;
    for (size_t i = 0; i < ranks.size(); ++i)
        if (&ranks[i] == rank) return static_cast<int>(i);
    return -1;
}

const RankData* RankProgress::GetRankOfScore(int64_t score) const {
    if (!designData || designData->playerRanksInOrder.empty()) return nullptr;
    const auto& ranks = designData->playerRanksInOrder;
    int64_t total = 0;
    for (const RankData& r : ranks) total += r.pointsRequiredToPass;
    // With ranks of 100, 200 and 300 points the total is 600, so 600 and above stay in the last
    // rank; the loop below would find no range for them.
    if (score >= total) return &ranks.back();
    int64_t start = 0;
    for (const RankData& r : ranks) {
        // The end is exclusive: with ranks of 100 and 200 points, 99 is in the first and 100
        // already in the second.
        if (start <= score && score < start + r.pointsRequiredToPass) return &r;
        start += r.pointsRequiredToPass;
    }
    return &ranks.front();  // only a negative score gets here
}

int64_t RankProgress::GetTotalScoreOfRanksBefore(const RankData* rank) const {
    int index = IndexOf(rank);
    if (index < 0) return 0;
    int64_t sum = 0;
    for (int i = 0; i < index; ++i) sum += designData->playerRanksInOrder[static_cast<size_t>(i)].pointsRequiredToPass;
    return sum;
}

void RankProgress::DisplayInfo(int64_t score, const RankData* rank) {
    int index = IndexOf(rank);
    // A null rank also ends here, which is why it can be read below without another check.
    if (index < 0) return;
    if (rankImage) rankImage->sprite = rank->sprite;
    if (descriptionContainer) {
        // Filled while hidden too, so it is right the moment it is revealed.
        if (auto* label = descriptionContainer->FindInDescendants<engine::TextLabel>(true))
            label->text = rank->description;
    }
    if (nameTextMesh) nameTextMesh->text = rank->name;

    bool isLast = index == static_cast<int>(designData->playerRanksInOrder.size()) - 1;
    if (!isLast) {
        // A score of 150 in a 200-point rank that begins at 100 shows "50 / 200" and sets the
        // bar's goal to 0.25.
        int64_t progress = score - GetTotalScoreOfRanksBefore(rank);
        if (progressTextMesh)
            progressTextMesh->text = std::to_string(progress) + " / " + std::to_string(rank->pointsRequiredToPass);
        // A rank spanning no points would divide by zero; the design check keeps them out.
        _desiredSliderValue = rank->pointsRequiredToPass > 0
                                  ? static_cast<float>(static_cast<double>(progress) / rank->pointsRequiredToPass)
                                  : 1.0f;
    } else {
        // There is no next rank to count towards, so the bar goes full and the label gives the
        // whole score.
        _desiredSliderValue = 1.0f;
        if (progressTextMesh) progressTextMesh->text = std::to_string(score);
    }
}

void RankProgress::OnCreated() {
    if (descriptionContainer) descriptionContainer->SetActive(false);
    if (newRankBadge) newRankBadge->SetActive(false);
    _animator = GetComponent<engine::Animator>();
}

void RankProgress::OnStart() { StartSequence(Co_Start()); }

engine::Sequence RankProgress::Co_Start() {
    int64_t last = GameData::LastKnownScoreInRankProgress();
    const RankData* lastRank = GetRankOfScore(last);
    int64_t current = GameData::TotalPlayerScore();
    const RankData* currentRank = GetRankOfScore(current);
    // Saved before anything is shown, so a second panel of this run starts at the new score.
    GameData::SetLastKnownScoreInRankProgress(static_cast<int32_t>(current));

    DisplayInfo(last, lastRank);
    // Puts the bar straight at the old standing, so it has nothing to ease until the second
    // DisplayInfo moves the goal.
    if (progressSlider) progressSlider->SetValue(_desiredSliderValue);
    if (current == last) co_return;

    if (_animator && !GameSettings::ReduceMotion()) _animator->Play(kShakeState);
    co_await engine::WaitSeconds{kShakeSeconds};

    DisplayInfo(current, currentRank);
    bool newRank = lastRank && currentRank && lastRank->name != currentRank->name;
    if (newRank) CelebrateNewRank();
    // Coming from a score of 0, the description is revealed even when the rank stays the same.
    if (last == 0 && descriptionContainer) descriptionContainer->SetActive(true);
}

void RankProgress::CelebrateNewRank() {
    if (descriptionContainer) descriptionContainer->SetActive(true);
    if (newRankBadge) newRankBadge->SetActive(true);
    if (rankUpAudio) rankUpAudio->Play();
    if (GameSettings::ReduceMotion()) return;  // the news stays; the burst and the swell go
    SpawnParticles();
    if (_animator) _animator->Play(kRankUpState);
}

void RankProgress::SpawnParticles() {
    if (!designData || !designData->collectWordParticlesPrefab) return;
    engine::Object* burst = designData->collectWordParticlesPrefab.Instantiate(&object());
    if (!burst) return;
    ExtensionMethods::Center(burst->rect());
    burst->rect().localScale = burst->rect().localScale * particleScale;
    if (particleColors.empty()) return;
    size_t i = 0;
    // With two colours, the first three pictures take the first, the second and the first again.
    // The empty check above keeps the modulo from dividing by zero.
    for (auto* image : burst->FindAllInDescendants<engine::Image>(true))
        image->color = particleColors[i++ % particleColors.size()];
}

void RankProgress::OnUpdate() {
    if (!progressSlider) return;
    // At a rate of 8, a frame of 1/40 s closes a fifth of the gap; the clamp keeps a long frame
    // from overshooting.
    float t = std::clamp(engine::Time().deltaTime * kBarRate, 0.0f, 1.0f);
    float v = progressSlider->Value();
    progressSlider->SetValue(v + (_desiredSliderValue - v) * t);
}
