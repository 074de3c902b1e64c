// The headless runner's replay check (--verify-replay FILE): every stage of a
// saved replay played back, without the title and drawing only the frames a
// --shot asks for, and compared with what the file recorded.
#pragma once

#include "headless/options.h"

// Exit code: 0 the replay reproduced its run, 1 it did not (the first stage
// and frame that differ are printed) or a shot could not be written, 2 the
// file cannot be read or is not a playable replay, 255 the game failed.
int RunReplayVerification(const HeadlessOptions& options);
