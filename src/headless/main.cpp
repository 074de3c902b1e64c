// The headless runner: the game without a window, for scripts and tests.
#include "headless/runner.h"

int main(int argc, char** argv) { return RunHeadless(argc, argv); }
