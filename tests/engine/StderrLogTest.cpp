// The program's log: warnings and errors always, informational lines (a haptic pulse on every
// collected word) only when asked for.
#include <gtest/gtest.h>

#include "BuildLimits.h"
#include "support/LogHaptics.h"
#include "support/StderrLog.h"

TEST(StderrLogTest, InformationIsQuietUnlessAskedFor) {
    SKIP_UNLESS_STDERR_CAN_BE_CAPTURED();
    engine::StderrLog log;
    engine::LogHaptics haptics(&log);
    testing::internal::CaptureStderr();
    haptics.PlaySuccess();
    log.Warning("w");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "warning: w\n");
    log.showInfo = true;
    testing::internal::CaptureStderr();
    haptics.PlaySuccess();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "haptic: success\n");
}
