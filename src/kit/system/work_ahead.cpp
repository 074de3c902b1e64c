/*
 * Runs make on helper threads while the calling thread runs use, strictly in item order. Helpers
 * claim items through next, and the caller's progress in used limits how far they run ahead; one
 * mutex guards these counters and the made flags, and changed wakes both sides. With one thread,
 * one item or no helper to be had, the caller alternates make and use itself. An exception from
 * either function reaches the caller once the helpers have ended.
 */
#include "kit/system/work_ahead.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace {

void InOrderAlone(int count, const std::function<void(int)>& make, const std::function<void(int)>& use) {
    for (int i = 0; i < count; ++i) {
        make(i);
        use(i);
    }
}

}  // namespace

void MakeAheadInOrder(int count, int threads, int ahead, const std::function<void(int)>& make,
                      const std::function<void(int)>& use) {
#ifdef __EMSCRIPTEN__  // the page runs on one thread
    (void)threads;
    (void)ahead;
    InOrderAlone(count, make, use);
#else
    if (threads <= 1 || count <= 1) {
        InOrderAlone(count, make, use);
        return;
    }
    ahead = std::max(ahead, 1);
    std::mutex mutex;
    std::condition_variable changed;
    int next = 0;  // the next item to make
    int used = 0;  // items used so far
    std::vector<char> made(static_cast<size_t>(count), 0);
    std::vector<std::exception_ptr> failures(static_cast<size_t>(count));

    auto work = [&] {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            // With ahead 2 and used 3, item 4 may start but item 5 waits until used is 4.
            changed.wait(lock, [&] { return next >= count || next < used + ahead; });
            if (next >= count) return;
            const int i = next++;
            lock.unlock();
            try {
                make(i);
            } catch (...) {
                // Stored without the lock: item i belongs to this helper alone, and the caller
                // reads the slot only after seeing made[i], which is set under the lock.
                failures[static_cast<size_t>(i)] = std::current_exception();
            }
            lock.lock();
            made[static_cast<size_t>(i)] = 1;
            changed.notify_all();
        }
    };
    std::vector<std::thread> helpers;
    for (int t = 0; t < std::min(threads, count); ++t) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error&) {
            break;  // fewer helpers; none at all: the items are made here
        }
    }
    if (helpers.empty()) {
        InOrderAlone(count, make, use);
        return;
    }
    std::exception_ptr failure;
    for (int i = 0; i < count && !failure; ++i) {
        {
            std::unique_lock<std::mutex> lock(mutex);
            changed.wait(lock, [&] { return made[static_cast<size_t>(i)] != 0; });
        }
        try {
            if (failures[static_cast<size_t>(i)]) std::rethrow_exception(failures[static_cast<size_t>(i)]);
            use(i);
        } catch (...) {
            failure = std::current_exception();
        }
        std::lock_guard<std::mutex> lock(mutex);
        used = i + 1;
        changed.notify_all();
    }
    {
        // After a failure the rest is not wanted: no more items start.
        std::lock_guard<std::mutex> lock(mutex);
        // Satisfies the helpers' wait and makes them return; an item already being made is
        // finished first.
        if (failure) next = count;
        used = count;
        changed.notify_all();
    }
    // Joined before rethrowing, because the helpers use this function's locals by reference and
    // destroying a joinable thread would terminate the program.
    for (std::thread& helper : helpers) helper.join();
    if (failure) std::rethrow_exception(failure);
#endif
}
