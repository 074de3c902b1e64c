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
