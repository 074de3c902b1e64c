#include <gtest/gtest.h>

#include "kit/kit.h"

TEST(ClockTest, VirtualClockMovesOnlyByWaits) {
    const KitOptions saved = GetKitOptions();
    KitOptions options = saved;
    options.virtualClock = true;
    SetKitOptions(options);

    const int start = GetTimeMs();
    EXPECT_EQ(GetTimeMs(), start);
    WaitMs(17);
    EXPECT_EQ(GetTimeMs(), start + 17);
    WaitMs(0);
    WaitMs(-5);
    EXPECT_EQ(GetTimeMs(), start + 17);
    for (int i = 0; i < 1000; ++i) WaitMs(17);  // a minute of frames, without sleeping
    EXPECT_EQ(GetTimeMs(), start + 17 * 1001);

    SetKitOptions(saved);
}

TEST(ClockTest, RealClockNeverRunsBackwards) {
    const KitOptions saved = GetKitOptions();
    KitOptions options = saved;
    options.virtualClock = false;
    SetKitOptions(options);
    const int before = GetTimeMs();
    WaitMs(2);
    EXPECT_GE(GetTimeMs(), before + 2);
    SetKitOptions(saved);
}
