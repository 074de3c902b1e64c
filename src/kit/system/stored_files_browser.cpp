// The page keeps the player's folder (/save) in IndexedDB; a stored file
// reaches it when the page syncs the folder, which it does one sync at a
// time (see web/page/orrandel-page.js).
#include <emscripten.h>

#include "kit/kit.h"

void SyncStoredFiles() {
    EM_ASM({
        if (window.orrandel && window.orrandel.requestSync) window.orrandel.requestSync();
    });
}
