// Work made on helper threads and used in order: every item made once and
// used after its making, in order, never more than `ahead` past the last use;
// a failure comes back to the caller.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "kit/system/work_ahead.h"

namespace {

TEST(WorkAhead, UsesEveryItemInOrderAfterItsMakingAndNoFurtherAheadThanAsked) {
    struct Case {
        int count, threads, ahead;
    };
    for (const Case c : {Case{0, 4, 3}, Case{1, 4, 3}, Case{40, 1, 3}, Case{40, 4, 1}, Case{40, 4, 3}, Case{40, 16, 64}}) {
        SCOPED_TRACE(testing::Message() << c.count << " items, " << c.threads << " threads, " << c.ahead << " ahead");
        std::vector<int> made(static_cast<size_t>(c.count), 0);
        std::vector<int> order;
        std::atomic<int> used{0}, farthest{0};
        const std::thread::id caller = std::this_thread::get_id();
        bool usedElsewhere = false;
        MakeAheadInOrder(
            c.count, c.threads, c.ahead,
            [&](int i) {
                // Never more than `ahead` items past the last one used.
                const int past = i - used.load() + 1;
                int seen = farthest.load();
                while (past > seen && !farthest.compare_exchange_weak(seen, past)) {
                }
                std::this_thread::yield();
                made[static_cast<size_t>(i)] += 1;
            },
            [&](int i) {
                usedElsewhere = usedElsewhere || std::this_thread::get_id() != caller;
                EXPECT_EQ(made[static_cast<size_t>(i)], 1) << i;  // made, once, and seen by the user
                order.push_back(i);
                used.store(i + 1);
            });
        std::vector<int> expected;
        for (int i = 0; i < c.count; ++i) expected.push_back(i);
        EXPECT_EQ(order, expected);
        EXPECT_FALSE(usedElsewhere);
        EXPECT_LE(farthest.load(), c.threads > 1 ? c.ahead : 1);
        for (int m : made) EXPECT_EQ(m, 1);
    }
}

TEST(WorkAhead, AFailureInMakingOrUsingReachesTheCaller) {
    for (const bool inMake : {true, false}) {
        SCOPED_TRACE(inMake ? "make fails" : "use fails");
        std::vector<int> usedItems;
        EXPECT_THROW(MakeAheadInOrder(
                         30, 4, 4,
                         [&](int i) {
                             if (inMake && i == 7) throw std::runtime_error("bad item");
                         },
                         [&](int i) {
                             if (!inMake && i == 7) throw std::runtime_error("bad item");
                             usedItems.push_back(i);
                         }),
                     std::runtime_error);
        // Nothing after the failing item is used.
        ASSERT_EQ(usedItems.size(), 7u);
        EXPECT_EQ(usedItems.back(), 6);
    }
}

}  // namespace
