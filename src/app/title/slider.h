// The options sliders: holding left or right steps a value once, then after
// a second every 10 frames, and after two seconds every 4 frames.
#pragma once

#include <cstdint>

// Whether a slider held for `heldFrames` frames (1 on the first) steps now.
bool SliderFires(int32_t heldFrames);

struct SliderStep {
    bool increase = false;
    bool decrease = false;
};

// One frame of the sliders from the held pad bits: right wins over left;
// `counter` counts the frames either has been held and drops to 0 when
// neither is.
SliderStep StepSlider(int32_t* counter, uint32_t held);
