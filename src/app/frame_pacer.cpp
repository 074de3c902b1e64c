#include "app/frame_pacer.h"

#include "kit/kit.h"

namespace {

// A frame that starts later than this after its scheduled start has lost
// the schedule (the machine was busy): the next period counts from it.
constexpr int64_t kLateStartUs = 2000;

}  // namespace

void FramePacer::FrameStarts() {
    const int64_t now = GetTimeUs();
    if (!onSchedule_ || now - start_ > kLateStartUs || now < start_) start_ = now;
    onSchedule_ = false;
}

void FramePacer::WaitForPeriodEnd(int periodMs) {
    const int64_t end = start_ + static_cast<int64_t>(periodMs) * 1000;
    if (!DisplayPacesFrames(periodMs)) WaitUntilUs(end);
    start_ = end;
    onSchedule_ = true;
}

bool DisplayPacesFrames(int periodMs) {
    if (!VsyncActive()) return false;
    const int hz = DisplayRefreshHz();
    if (hz <= 0) return false;
    // Within about a millisecond of the period (59.94 and 60 Hz for 17 ms).
    const int refreshUs = 1000000 / hz;
    const int periodUs = periodMs * 1000;
    return refreshUs > periodUs - 1100 && refreshUs < periodUs + 1100;
}
