// Clearing the run record for a new run, a retry or the next stage.
#pragma once

// Clears score, resources and counters (stage 1 again when newRun) and deletes
// the temporary per-stage replay files. Difficulty, character and play mode stay.
void ResetPlayState(bool newRun);
// Advances to the next stage and clears the per-stage counters; run totals and
// score stay.
void NextStage();
// Deletes "dat\stage%1d_ini" and "dat\stage%1d_pry" for stages 0 to 9.
void DeleteStageTempFiles();

// Continues are counted in the last two digits of the score.
constexpr int kMaxContinues = 99;
// True once the run has used every continue.
bool ContinuesUsedUp();
// Taking a continue: the score restarts at the continue count (the high part
// stays), three lives, and the run can no longer be saved as a replay.
void ApplyContinue();
// A retry from the pause menu: a new run, in practice on the same stage;
// with the slow button held the difficulty steps one lower (Easy wraps to Overdrive).
void RetryRun(bool practice, bool slowHeld);
