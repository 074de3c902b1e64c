// When the frame loop's next frame starts: every frame period after the
// last, on the kit's microsecond clock, so frames are presented evenly
// (the game's own frame counting and lag, in milliseconds, stay the loop's).
// A frame that ran late starts the schedule again from its own start. With
// vertical sync following a display of about the frame period, the display
// paces the frames and the loop does not wait.
#pragma once

#include <cstdint>

class FramePacer {
public:
    // At the start of each frame.
    void FrameStarts();
    // After a frame that stayed within the period: waits for its end.
    void WaitForPeriodEnd(int periodMs);
    // After a frame that overran it.
    void FrameRanLate() { onSchedule_ = false; }

private:
    int64_t start_ = 0;     // where the schedule put this frame's start
    bool onSchedule_ = false;
};

// Whether presenting waits for a display refresh close to this period, so
// that the loop's own wait would only make frames miss refreshes.
bool DisplayPacesFrames(int periodMs);
