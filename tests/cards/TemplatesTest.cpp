/*
 * Builds a bare GameDesignData, has content::WireCardTemplates fill in its templates, and checks
 * the parts that card, row and deck code relies on. Both tests set the sign keys and row colours
 * before wiring, because the wired sign list follows the keys entry by entry. The first test then
 * instantiates the templates one by one and inspects the resulting objects; the second looks only
 * at whether sign entries are set. Neither uses PlayFixture, so no level is built and no random
 * draws are scripted.
 */
#include <gtest/gtest.h>

#include "cards/PlayFixture.h"
#include "content/CardTemplates.h"
#include "content/RowTemplates.h"
#include "engine/widgets/Animator.h"
#include "engine/widgets/AudioSource.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DropShadow.h"
#include "engine/widgets/HorizontalLayoutGroup.h"
#include "engine/widgets/Image.h"
#include "wordrow/CardCollectable.h"
#include "wordrow/CardNail.h"
#include "wordrow/CollectWordParticles.h"
#include "wordrow/IncompleteWordCounter.h"

// What the rules rely on in each template: the components, the wired references, the tag,
// the animation parameter. The looks themselves are not pinned down here.
TEST(CardTemplates, EachTemplateCarriesWhatTheRulesUse) {
    // Nothing below names the engine, yet it is declared ahead of every Instantiate call; the
    // other test instantiates nothing and does without one.
    engine::Engine world;
    GameDesignData d;
    // Three keys with one style repeated: a duplicate still has to produce its own entry, so the
    // list checked below has three signs, not two.
    d.completeSignKeys = {"ribbon", "banner", "ribbon"};
    d.multiplierColors.assign(look::kRowColors.begin(), look::kRowColors.end());
    content::WireCardTemplates(d);

    auto* card = d.cardPrefab.InstantiateAs<PlayerCard>(nullptr);
    ASSERT_NE(card, nullptr);
    ASSERT_TRUE(card->jokerImage);
    EXPECT_TRUE(card->jokerImage->object().IsDescendantOf(&card->object()));
    EXPECT_NE(card->object().FindInDescendants<engine::TextLabel>(), nullptr);
    // The shadow has to be part of the template but start disabled, so a new card shows none until
    // something enables it.
    auto* shadow = card->object().FindInDescendants<engine::DropShadow>(true);
    ASSERT_NE(shadow, nullptr);
    EXPECT_FALSE(shadow->enabled());
    EXPECT_EQ(card->rect().sizeDelta, look::kCardSize);

    engine::Object* blacked = d.cardBlackedOutPrefab.Instantiate(nullptr);
    // PlayFixture::BlackedOutCount finds these cards by this exact tag; with another tag it would
    // count 0.
    EXPECT_EQ(blacked->tag, "BlackedOutCard");
    EXPECT_NE(blacked->FindInDescendants<engine::TextLabel>(), nullptr);

    auto* slot = d.cardSlotPrefab.InstantiateAs<PlayerCardEmptySlot>(nullptr);
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(slot->lockImage && slot->bgImage);
    auto* animator = slot->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // Each state is read straight after SetBool with no engine step between, so the change must
    // take effect at once. Going from false to true shows that the parameter itself drives the
    // state.
    animator->SetBool(PlayerCardEmptySlot::Open(), false);
    EXPECT_EQ(animator->CurrentState(), "AwaitCard");
    animator->SetBool(PlayerCardEmptySlot::Open(), true);
    EXPECT_EQ(animator->CurrentState(), "Idle");

    auto* row = d.incompleteWordPrefab.InstantiateAs<IncompleteWord>(nullptr);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->placeCardAudio);
    EXPECT_EQ(row->placeCardAudio->clip, look::kClipCardPlaced);
    EXPECT_NE(row->GetComponent<engine::HorizontalLayoutGroup>(), nullptr);

    auto* counter = d.wordCountPrefab.Instantiate(nullptr)->FindInDescendants<IncompleteWordCounter>();
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->textMesh && counter->progressImage);
    EXPECT_EQ(counter->progressImage->fillMethod, engine::Image::FillMethod::Radial360);

    EXPECT_NE(d.cardNailPrefab.Instantiate(nullptr)->GetComponent<CardNail>(), nullptr);
    auto* marker = d.cardCollectablePrefab.InstantiateAs<CardCollectable>(nullptr);
    ASSERT_NE(marker, nullptr);
    EXPECT_TRUE(marker->glowImage);
    EXPECT_NE(d.collectWordParticlesPrefab.Instantiate(nullptr)->GetComponent<CollectWordParticles>(), nullptr);

    auto* pack = d.cardPackPrefab.InstantiateAs<PlayerCardPack>(nullptr);
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(pack->packPoint && pack->cardPoint && pack->jokerBuyButton && pack->burnDeckAudio);
    EXPECT_EQ(pack->burnDeckAudio->clip, look::kClipDeckPressed);
    // The joker button starts inactive, but its Button component must already be there.
    EXPECT_FALSE(pack->jokerBuyButton->ActiveSelf());
    EXPECT_NE(pack->jokerBuyButton->GetComponent<engine::Button>(), nullptr);
    EXPECT_NE(pack->packPoint->GetComponent<engine::Button>(), nullptr);
    EXPECT_GE(pack->packPoint->ChildCount(), 1u);  // what the deck moves on top
    EXPECT_NE(d.cardPackBackfacePrefab.Instantiate(nullptr)->FindInDescendants<engine::TextLabel>(), nullptr);

    // Fatal on a mismatch, because entry 1 is indexed after the loop.
    ASSERT_EQ(d.completeSignPrefabs.size(), 3u);
    for (auto& sign : d.completeSignPrefabs) {
        ASSERT_TRUE(sign.IsSet());
        engine::Object* o = sign.Instantiate(nullptr);
        ASSERT_NE(o->FindInDescendants<engine::TextLabel>(), nullptr);
        EXPECT_EQ(o->FindInDescendants<engine::TextLabel>()->text, "Complete!");
    }
    // Entry i seals rows of i + 3 letters and takes their colour.
    EXPECT_EQ(d.completeSignPrefabs[1].Instantiate(nullptr)->FindInDescendants<engine::Image>()->color, look::kRowColors[1]);
}

// An unknown key keeps its place as an unset entry instead of being dropped. Dropping it would
// shift later entries, and position decides row length: index 1 stands for rows of 4 letters.
TEST(CardTemplates, AnUnknownSignStyleStaysUnsetSoTheDesignCheckNamesIt) {
    GameDesignData d;
    d.completeSignKeys = {"ribbon", "sparkles"};
    d.multiplierColors.assign(look::kRowColors.begin(), look::kRowColors.end());
    content::WireCardTemplates(d);
    ASSERT_EQ(d.completeSignPrefabs.size(), 2u);
    EXPECT_TRUE(d.completeSignPrefabs[0].IsSet());
    EXPECT_FALSE(d.completeSignPrefabs[1].IsSet());
    // Calls the builder directly, showing that the unset result comes from it and not just from
    // the wiring around it.
    EXPECT_FALSE(content::MakeCompleteSignTemplate("", {1, 1, 1, 1}, 3).IsSet());
}
