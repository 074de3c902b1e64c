// The picture behind the result scene and the replay menu while saving: the
// background of the run's character.
#pragma once

// Drawn opaque at (100, 0) with the tint (tint, tint, tint); the tint is
// white again afterwards.
void DrawCharacterBack(int character, int tint);
