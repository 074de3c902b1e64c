// Extra lives at the score thresholds of kExtendThresholds.
#pragma once

// Grants the next extend when the run score has reached its threshold and
// advances PlayState.extendIndex; at most one per call (one per frame).
void CheckExtend();
