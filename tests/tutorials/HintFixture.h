#pragma once
// A real level with the hints spawned by their set-up, as at a launch.
#include <string>
#include <vector>

#include "cards/PlayFixture.h"
#include "content/TutorialTemplates.h"
#include "content/Wiring.h"
#include "engine/Object.h"
#include "engine/widgets/Button.h"
#include "tutorials/TutorialInitializer.h"
#include "tutorials/Tutorial_Basics.h"
#include "tutorials/Tutorial_EarlyCollect.h"
#include "tutorials/Tutorial_Joker.h"
#include "tutorials/Tutorial_Target.h"
#include "tutorials/Tutorial_UnknownWord.h"

namespace hinttest {

using playtest::LevelSetup;

struct HintFixture : playtest::PlayFixture {
    explicit HintFixture(const LevelSetup& setup = {}) : PlayFixture(setup) {
        world.RegisterScene("MainMenu", [] { engine::World().CreateObject("MenuCanvas"); });
    }

    // What the start-up scene does once per run; returns the set-up.
    TutorialInitializer* SpawnHints() {
        GameDesignData unused;
        content::WireTutorialTemplates(unused);
        return content::AddTutorialInitializer()->GetComponent<TutorialInitializer>();
    }

    template <class Hint>
    std::vector<Hint*> All() {
        std::vector<Hint*> out;
        for (engine::Object* root : world.Roots())
            for (Hint* h : root->FindAllInDescendants<Hint>(true)) out.push_back(h);
        return out;
    }
    template <class Hint>
    Hint* One() {
        auto all = All<Hint>();
        return all.size() == 1 ? all.front() : nullptr;
    }
    template <class Hint>
    Hint* Make(const engine::Template& t) {
        engine::Object* o = t.Instantiate(nullptr);
        world.KeepAcrossLoads(o);
        return o->GetComponent<Hint>();
    }

    void LoadScene(const std::string& name) {
        world.LoadScene(name);
        runner.Step();  // the load happens at the end of this frame
        runner.Step();  // the first frame of the new scene
    }
    float TimeScale() { return world.clock().timeScale; }
    static bool Shown(const engine::Ref<engine::Object>& o) { return o && o->ActiveInHierarchy(); }
    static bool ButtonShown(const TutorialPopup& hint) {
        return hint.continueButton && hint.continueButton->object().ActiveInHierarchy();
    }
    void PressContinue(TutorialPopup& hint) { hint.continueButton->Click(); }

    // Plays hand cards away (as if each had gone onto a row) until `left` are still to come.
    void RunDeckDownTo(int left) {
        while (Pack().RemainingCardsAmount() > left && Hand().HasCard()) {
            engine::Destroy(&Hand().CurrentCard()->object());
            Hand().DetachCard();
            Pack().RefillEmptyCardSlots();
        }
    }
    // Brings about the deck's own joker offer: the coins for one, and few enough cards left.
    void OfferJoker() {
        const GameDesignData& design = GameDesignData::Get();
        if (GameData::TotalPlayerCurrency() < design.jokerCardPrice) GameData::SetTotalPlayerCurrency(design.jokerCardPrice);
        RunDeckDownTo(design.jokerButtonAppearWhenBelow);
        runner.Step();
    }
    engine::Vec2 SlotPos(int row, int index) const { return WorldPos(Slot(row, index).object()); }
};

}  // namespace hinttest
