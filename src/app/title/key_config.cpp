/*
 * Looks up single-key masks and swaps keys between buttons in the caller's array.
 */
#include "app/title/key_config.h"

int AssignableKeyIndex(uint32_t mask) {
    for (int b = 0; b < kAssignableKeyCount; ++b)
        if (mask == (0x10u << b)) return b;
    return -1;
}

bool AssignKey(uint32_t (&pending)[kLogicalButtonCount], int button, uint32_t pressed) {
    if (button < 0 || button >= kLogicalButtonCount || AssignableKeyIndex(pressed) < 0) return false;
    // Saved before the loop, which hands it to the button holding `pressed`.
    uint32_t old = pending[button];
    for (uint32_t& mask : pending)
        if (mask == pressed) mask = old;
    pending[button] = pressed;
    return true;
}
