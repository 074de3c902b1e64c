// The headless runner: the game without a window, scripted and observed.
#pragma once

// The whole runner: options, kit set-up, the game, shots and the state dump.
// Returns the process exit code.
int RunHeadless(int argc, const char* const* argv);
