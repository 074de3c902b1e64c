// The ending's steps: step 0 and the last are blank, the steps between type
// out the character's story at the lower left and fade the credits in at the
// upper right, a fixed number of lines each. The generator checks the story
// and credit sources against the same table.
#pragma once

constexpr int kEndingLastStep = 18;      // steps 0..18
constexpr int kEndingLineSteps = 17;     // steps 1..17 carry lines
constexpr int kEndingStoryOnlyStep = 16; // shows story lines only, no credits
constexpr int kEndingCharacters = 3;
constexpr int kEndingMaxLines = 100;     // lines a text file may hold
constexpr int kEndingLineMaxBytes = 126;

// Story lines per step 1..17 (index step - 1), by character.
constexpr int kEndingStoryLines[kEndingCharacters][kEndingLineSteps] = {
    {5, 5, 3, 3, 5, 5, 5, 5, 5, 5, 3, 5, 4, 4, 4, 4, 5},
    {4, 3, 3, 5, 4, 4, 4, 4, 4, 3, 5, 5, 5, 4, 4, 5, 4},
    {4, 3, 2, 2, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0, 2},
};
// Credit lines per step 1..17; step 16 has none.
constexpr int kEndingCreditLines[kEndingLineSteps] = {4, 3, 2, 2, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 3, 0, 2};

// A story line ending in this byte is followed by a short pause; a credit
// line starting with it is a small line. The marker itself is not shown.
constexpr char kEndingMarker = '_';
