// Running a camera script and an object map through the field as play does,
// without the kit: the model tables hold stand-in handles so the rows and
// the scenery are made, moved and sorted while nothing is drawn.
#pragma once

#include <vector>

#include "effects/field_background.h"

// Sets the field up from the records and steps it for a fixed number of
// frames, releasing the camera hold now and then as the stage script would.
// Aborts on anything play must never see: a scenery slot out of order or a
// segment list over its capacity.
void RunField(std::vector<CameraCommand> script, std::vector<ObjectMapRecord> map);
