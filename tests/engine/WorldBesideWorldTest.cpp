// A second world run inside a frame of the first: each keeps its own state, and the first
// is current again once the second's slice of work is over.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"

namespace {
struct Counter {
    int value = 0;
};
}  // namespace

TEST(WorldBesideWorld, EachWorldKeepsItsOwnStateAndTheOuterIsCurrentAgain) {
    engine::Engine outer;
    engine::WorldLocal<Counter>().value = 1;
    std::unique_ptr<engine::Engine> inner;
    {
        engine::Engine::CurrentScope back(outer);
        inner = std::make_unique<engine::Engine>();  // current until the scope ends
        EXPECT_EQ(&engine::World(), inner.get());
        EXPECT_EQ(engine::WorldLocal<Counter>().value, 0);
        engine::WorldLocal<Counter>().value = 2;
    }
    EXPECT_EQ(&engine::World(), &outer);
    EXPECT_EQ(engine::WorldLocal<Counter>().value, 1);
    {
        engine::Engine::CurrentScope slice(*inner);
        EXPECT_EQ(engine::WorldLocal<Counter>().value, 2);
        inner->Frame(0.02f, 0.02f);
    }
    EXPECT_EQ(&engine::World(), &outer);
    inner.reset();  // freed from the outer world's frame: the outer stays current
    EXPECT_EQ(&engine::World(), &outer);
    EXPECT_EQ(engine::WorldLocal<Counter>().value, 1);
}
