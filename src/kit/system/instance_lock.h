// Keeps a second copy of the game from starting: a lock file per user.
#pragma once

#include <string>

std::string InstanceLockPath();  // in $XDG_RUNTIME_DIR, else /tmp
bool AcquireInstanceLock();      // false while another instance holds it
void ReleaseInstanceLock();
