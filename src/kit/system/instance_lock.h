// Keeps a second copy of the game from using the same folder of player's
// files: a lock file per folder in the user's runtime directory.
#pragma once

#include <string>

// $XDG_RUNTIME_DIR/orrandel-<key of the player's folder>.lock; without a
// usable runtime directory, "orrandel.lock" in the player's folder itself.
std::string InstanceLockPath();
bool AcquireInstanceLock();  // false while another copy holds it
void ReleaseInstanceLock();
