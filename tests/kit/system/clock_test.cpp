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

// The pacing clock: microseconds, virtual as the millisecond clock is, and a
// wait that never ends before its time (a time already past ends it at once).
TEST(ClockTest, WaitsUntilAMicrosecondTime) {
    const KitOptions saved = GetKitOptions();
    KitOptions options = saved;
    options.virtualClock = true;
    SetKitOptions(options);
    const int64_t start = GetTimeUs();
    EXPECT_EQ(start % 1000, 0) << "milliseconds are whole on the virtual clock";
    WaitUntilUs(start + 16700);
    EXPECT_EQ(GetTimeUs(), start + 16700);
    WaitUntilUs(start);  // past: nothing moves
    EXPECT_EQ(GetTimeUs(), start + 16700);
    EXPECT_EQ(GetTimeMs(), static_cast<int>((start + 16700) / 1000));

    options.virtualClock = false;
    SetKitOptions(options);
    for (int64_t wait : {0, 300, 2500}) {
        const int64_t deadline = GetTimeUs() + wait;
        WaitUntilUs(deadline);
        EXPECT_GE(GetTimeUs(), deadline) << wait;
    }
    SetKitOptions(saved);
}
