// The kit started once per benchmark program, headless on the virtual clock.
#pragma once

#include "kit/kit.h"

inline bool StartHeadlessKit() {
    static const bool started = [] {
        KitOptions options;
        options.headless = true;
        options.virtualClock = true;
        options.messageBoxes = false;
        SetKitOptions(options);
        return KitStart() == 0;
    }();
    return started;
}
