/*
 * Turns held pad bits into slider steps; the counter runs on when left changes to right.
 */
#include "app/title/slider.h"

#include "kit/kit.h"

// Fires at 1, 61, 71 and, past 120, at 121, 125, 129, 131.
bool SliderFires(int32_t h) {
    return h == 1 || (h > 60 && h % 10 == 1) || (h > 120 && h % 4 == 1);
}

SliderStep StepSlider(int32_t* counter, uint32_t held) {
    SliderStep step;
    if (held & kPadRight) {
        ++*counter;
        step.increase = SliderFires(*counter);
    } else if (held & kPadLeft) {
        ++*counter;
        step.decrease = SliderFires(*counter);
    } else {
        *counter = 0;
    }
    return step;
}
