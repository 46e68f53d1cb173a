// The hints' texts, measured in real frames against what is drawn behind them, to the same
// bar as every other text (4.5:1, 3:1 from 24 units).
#include <gtest/gtest.h>

#include <string>

#include "HintFixture.h"
#include "e2e/TextContrast.h"

using hinttest::HintFixture;
using hinttest::LevelSetup;

namespace {

// Fails for each text under its own bar. A hint that never appeared would leave nothing of its own
// to fail, so mustSee names a piece of its text that has to be among the findings.
void ExpectAllReadable(HintFixture& f, const std::string& screen, const std::string& mustSee) {
    f.world.SetScreenSize(540, 960);
    contrast::Meter meter(f.world, LEXIDECK_TEST_ASSETS);
    bool seen = false;
    for (const contrast::Finding& finding : meter.MeasureScreen()) {
        seen = seen || finding.where.find(mustSee) != std::string::npos;
        EXPECT_GE(finding.ratio, finding.bar) << screen << ": " << contrast::Describe(finding);
    }
    EXPECT_TRUE(seen) << screen << ": never measured " << mustSee;
}

}  // namespace

TEST(HintContrast, TheFirstLevelsPointingHint) {
    HintFixture f;
    f.Make<Tutorial_Basics>(content::MakeTutorialBasicsTemplate());
    f.runner.RunSeconds(1.5f);
    ExpectAllReadable(f, "basics", "Drag the card");
}

TEST(HintContrast, TheJokerPopupWithItsButton) {
    HintFixture f;
    auto* hint = f.Make<Tutorial_Joker>(content::MakeTutorialJokerTemplate());
    f.runner.Step();
    f.OfferJoker();
    // The button comes about 2.2 seconds after the offer: 0.2 of play until the pause, then two of
    // real time. After 3.5 seconds it is on screen and gets measured with the popup.
    f.runner.RunSeconds(3.5f);
    ASSERT_TRUE(HintFixture::ButtonShown(*hint));
    ExpectAllReadable(f, "joker", "Got it!");
}
