/*
 * Checks how objects and components live in the world: when their hooks run, how handles empty on
 * destruction, how trees are copied, ordered and searched, and that lookups by type agree with
 * dynamic_cast. Hook order is seen through Journal components, which append "name:event" lines to
 * a log that the tests compare whole or by its last line. Creation, activation and destruction
 * show their effect within the call, while start and update lines need a step of the runner, so
 * where a test steps is part of what it checks.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/widgets/Canvas.h"

using namespace engine;
using enginetest::EngineFixture;
using enginetest::Journal;

namespace {

// Holds a reference to an object, one to a component and a list of them, so that a copy has each
// of these forms to remap.
struct Holder : Component {
    Ref<Object> target;
    Ref<Journal> journal;
    std::vector<Ref<Object>> many;
};

// Bases are built in the order written and destroyed in reverse, so the engine goes away before
// JournalLines does. Keep this order, as journals write a line when they are destroyed.
struct ObjectTreeTest : enginetest::JournalLines, EngineFixture, ::testing::Test {
};

TEST_F(ObjectTreeTest, StartHooksRunBeforeTheFirstUpdateAlsoForObjectsMadeDuringAFrame) {
    struct Spawner : Component {
        std::vector<std::string>* log;
        bool done = false;
        void OnUpdate() override {
            // Without this guard the second step would create another "late" object and add lines
            // to the log.
            if (done) return;
            done = true;
            World().CreateObject("late")->AddComponent<Journal>(log, "late");
        }
    };
    world.CreateObject("early")->AddComponent<Journal>(&log, "early");
    auto* sp = world.CreateObject("spawner")->AddComponent<Spawner>();
    sp->log = &log;
    runner.Step(2);
    // In the first step "late" is made during an update, so it is created and enabled at once but
    // neither started nor updated. The second step runs its start before any update of that step,
    // then updates "early" and "late" in that order.
    std::vector<std::string> expected{"early:created", "early:enabled", "early:start", "early:update",
                                      "late:created",  "late:enabled",  "late:start",  "early:update",
                                      "late:update"};
    EXPECT_EQ(log, expected);
}

TEST_F(ObjectTreeTest, InactiveObjectsAreCreatedWhenFirstActivated) {
    Object* parent = world.CreateObject("parent");
    parent->SetActive(false);
    world.CreateObject("child", parent)->AddComponent<Journal>(&log, "c");
    runner.Step();
    EXPECT_TRUE(log.empty());
    // The lines are compared without a step in between: activating the parent runs the child's
    // created and enabled hooks before SetActive returns.
    parent->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"c:created", "c:enabled"}));
    parent->SetActive(false);
    EXPECT_EQ(log.back(), "c:disabled");
}

TEST_F(ObjectTreeTest, TemplatesRunCreatedHooksOnlyWhenTheTreeIsWired) {
    struct Reader : Component {
        // The start value tells the failures apart: -1 means OnCreated never ran, 0 that it ran
        // inside AddComponent before the value was set, and 7 that it waited for the whole tree.
        int seen = -1;
        int value = 0;
        void OnCreated() override { seen = value; }
    };
    Template t("reader", [](Object* parent) {
        Object* o = World().CreateObject("reader", parent);
        o->AddComponent<Reader>()->value = 7;  // set after AddComponent, as templates do
        return o;
    });
    EXPECT_EQ(t.InstantiateAs<Reader>()->seen, 7);
}

TEST_F(ObjectTreeTest, ARefReadsEmptyAfterDestroyAndTheObjectLeavesSearchesAtOnce) {
    Object* root = world.CreateObject("root");
    Object* child = world.CreateObject("child", root);
    child->tag = "Marked";
    auto* j = child->AddComponent<Journal>(&log, "j");
    Ref<Object> ref = child;
    Ref<Journal> jref = j;
    ASSERT_EQ(world.FindWithTag("Marked"), child);
    // Everything checked up to the next step must hold as soon as Destroy returns: handles, tag
    // search, descendant search, child count and the destroyed hook.
    world.Destroy(child);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(jref);
    EXPECT_EQ(world.FindWithTag("Marked"), nullptr);
    EXPECT_EQ(root->FindInDescendants<Journal>(), nullptr);
    EXPECT_EQ(root->ChildCount(), 0u);
    EXPECT_EQ(log.back(), "j:destroyed");
    world.Destroy(child);  // twice is harmless; memory is still there until the frame ends
    runner.Step();
    // Made after the step has ended the frame, so the new object may take the place of the old
    // one. The old handle must not start to point at it.
    Object* reused = world.CreateObject("reused");
    EXPECT_FALSE(ref) << "a stale handle stays empty when its slot is reused";
    EXPECT_NE(reused, nullptr);
}

TEST_F(ObjectTreeTest, RemovingAnObjectRemovesEverythingBelowIt) {
    Object* root = world.CreateObject("root");
    Ref<Object> grandchild = world.CreateObject("g", world.CreateObject("c", root));
    world.Destroy(root);
    EXPECT_FALSE(grandchild);
}

TEST_F(ObjectTreeTest, ACopyRemapsReferencesThatPointInsideItAndKeepsOthers) {
    Object* outside = world.CreateObject("outside");
    Object* card = world.CreateObject("card");
    Object* label = world.CreateObject("label", card);
    auto* j = label->AddComponent<Journal>();
    auto* h = card->AddComponent<Holder>();
    h->target = label;
    h->journal = j;
    // One reference points inside the copied tree and one outside it, so the same list shows both
    // rules: entry 0 must become the copied label, entry 1 must stay as it is.
    h->many = {label, outside};
    card->rect().anchoredPosition = {12, 34};

    Object* copy = world.Copy(*card, nullptr);
    auto* ch = copy->GetComponent<Holder>();
    ASSERT_NE(ch, nullptr);
    Object* copiedLabel = copy->FindChild("label");
    ASSERT_NE(copiedLabel, nullptr);
    EXPECT_EQ(ch->target.Get(), copiedLabel);
    EXPECT_EQ(ch->journal.Get(), copiedLabel->GetComponent<Journal>());
    EXPECT_EQ(ch->many[0].Get(), copiedLabel);
    EXPECT_EQ(ch->many[1].Get(), outside);
    EXPECT_EQ(h->target.Get(), label) << "the original is untouched";
    EXPECT_EQ(copy->rect().anchoredPosition, (Vec2{12, 34}));
}

TEST_F(ObjectTreeTest, ACopyCanBePlacedInsideItsOriginal) {
    Object* card = world.CreateObject("card");
    world.CreateObject("label", card);
    card->rect().anchoredPosition = {5, 6};
    // The new parent is the very object being copied. If the copy were attached before the
    // children had been gathered, it would find itself among them; the expected counts are 2 under
    // the card (label and ghost) and 1 under the ghost.
    Object* ghost = world.Copy(*card, card);
    EXPECT_EQ(ghost->Parent(), card);
    EXPECT_EQ(card->ChildCount(), 2u);
    EXPECT_EQ(ghost->ChildCount(), 1u) << "the copy holds the label only, not a copy of itself";
    EXPECT_EQ(ghost->rect().anchoredPosition, (Vec2{5, 6})) << "local values are kept under the new parent";
}

TEST_F(ObjectTreeTest, ChildOrderAndSiblingIndex) {
    Object* p = world.CreateObject("p");
    Object* a = world.CreateObject("a", p);
    Object* b = world.CreateObject("b", p);
    Object* c = world.CreateObject("c", p);
    // The order goes from a, b, c to c, a, b, then to c, b, a once `a` is last. Moving `b` to
    // index 0 shifts the others back and gives b, c, a.
    c->SetAsFirstSibling();
    a->SetAsLastSibling();
    EXPECT_EQ(p->Children(), (std::vector<Object*>{c, b, a}));
    b->SetSiblingIndex(0);
    EXPECT_EQ(p->Children(), (std::vector<Object*>{b, c, a}));
}

TEST_F(ObjectTreeTest, LookupsSkipInactiveDescendantsInHierarchyOrder) {
    Object* root = world.CreateObject("root");
    Object* first = world.CreateObject("first", root);
    Object* hidden = world.CreateObject("hidden", root);
    Object* deep = world.CreateObject("deep", first);
    hidden->AddComponent<Journal>();
    auto* deepJ = deep->AddComponent<Journal>();
    // Placed first so that a search which ignored the active flag would return its Journal rather
    // than the deeper one. Passing true to FindAllInDescendants lets inactive objects in, which
    // raises the count from 1 to 2.
    hidden->SetAsFirstSibling();
    hidden->SetActive(false);
    EXPECT_EQ(root->FindInDescendants<Journal>(), deepJ);
    EXPECT_EQ(root->FindAllInDescendants<Journal>().size(), 1u);
    EXPECT_EQ(root->FindAllInDescendants<Journal>(true).size(), 2u);
    EXPECT_EQ(root->FindInChildren<Journal>(), nullptr) << "children only, and the active one has none";
}

}  // namespace

namespace {

// Kinds whose second base sits away from the start of the object, so a cast moves the
// pointer; each kind gives a different answer for the same target type.
struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
};
struct Padding {
    virtual ~Padding() = default;
    double filler[3] = {};
};
struct Plain : Component {};
struct Hearing : Component, Listener {};
// The Padding base comes before Listener, so Listener lies at another offset than in Hearing. A
// pointer shift remembered for one kind would give a wrong address for the other.
struct PaddedHearing : Component, Padding, Listener {};
// Answers to both Plain and Listener, and is a Plain only through inheritance, so comparing exact
// types would miss it.
struct HearingPlain : Plain, Listener {};

// A lookup by type is remembered per kind of component: the second and later lookups of
// each kind give what a dynamic_cast gives, whichever kinds came before.
TEST_F(ObjectTreeTest, LookupsByTypeGiveWhatADynamicCastGivesForEveryKind) {
    Object* o = world.CreateObject("o");
    std::vector<Component*> all = {o->AddComponent<Plain>(), o->AddComponent<Hearing>(),
                                   o->AddComponent<PaddedHearing>(), o->AddComponent<HearingPlain>(),
                                   o->AddComponent<Journal>()};
    // The first round meets each pairing of kind and target for the first time, and the later
    // rounds repeat them. Kinds alternate within a round, so an answer kept for the previous kind
    // would show up as a mismatch.
    for (int round = 0; round < 3; ++round)
        for (Component* c : all) {
            EXPECT_EQ(As<Listener>(c), dynamic_cast<Listener*>(c)) << round;
            EXPECT_EQ(As<Plain>(c), dynamic_cast<Plain*>(c)) << round;
            EXPECT_EQ(As<Journal>(c), dynamic_cast<Journal*>(c)) << round;
        }
    EXPECT_EQ(As<Listener>(static_cast<Component*>(nullptr)), nullptr);
    // Three of the five components have a Listener base. Two count as Plain, and GetComponent must
    // give the one added first.
    EXPECT_EQ(o->GetComponents<Listener>().size(), 3u);
    EXPECT_EQ(o->GetComponent<Plain>(), all[0]);
}

}  // namespace
