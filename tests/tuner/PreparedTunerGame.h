#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TunerSetup.h"

// A test suite on the shipped design data and word lists, prepared once for all its tests
// as the tuner prepares them; `fault` says why they could not be.
class PreparedTunerGame : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const std::string assets = LEXIDECK_TEST_ASSETS;
        fault = PrepareTunerGame(assets, assets + "/design.json", 1.0);
    }
    static inline std::optional<std::string> fault;
};
