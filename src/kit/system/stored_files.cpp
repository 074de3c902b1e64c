// On the desktop a stored file is on disk once it is written and renamed
// (WriteFileReplacing syncs it before the rename): nothing more to do.
#include "kit/kit.h"

void SyncStoredFiles() {}
