// Work made on helper threads and used in order on the calling thread: while
// the caller uses one item, the next few are being made.
#pragma once

#include <functional>

// Calls make(i) for every i in [0, count) on up to `threads` threads (on the
// calling thread alone when that is 1 or no thread can start) and use(i) on
// the calling thread in the order of i, each once its make(i) has returned.
// make runs at most `ahead` items past the last one used, which bounds what
// waits in memory; it must touch nothing that use or another make touches.
// An exception from make or use stops the work: the items already started
// are finished, and it is thrown again here.
void MakeAheadInOrder(int count, int threads, int ahead, const std::function<void(int)>& make,
                      const std::function<void(int)>& use);
