// Key configuration: the ten pad keys a logical button can take, and the
// swap that keeps the five assignments distinct.
#pragma once

#include <cstdint>

constexpr int kAssignableKeyCount = 10;  // masks 0x10, 0x20, ..., 0x2000
constexpr int kLogicalButtonCount = 5;

// Index 0..9 of an assignable key mask, or -1 for any other value
// (including two keys at once).
int AssignableKeyIndex(uint32_t mask);

// Gives `button` the key `pressed` when that is exactly one assignable key;
// a button that held the key takes `button`'s old one, so assignments swap.
// False (nothing changed) for any other value of `pressed`.
bool AssignKey(uint32_t (&pending)[kLogicalButtonCount], int button, uint32_t pressed);
