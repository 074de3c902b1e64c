// The headless runner: the game without a window, for scripts and tests.
#include "app/headless_runner.h"

int main(int argc, char** argv) { return RunHeadless(argc, argv); }
