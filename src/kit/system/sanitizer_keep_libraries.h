// Under AddressSanitizer: keeps the graphics libraries the window loaded in
// memory until the process ends, so a leak report made at exit can still
// name them (and their leaks be told apart from ours). Does nothing in
// other builds.
#pragma once

void KeepGraphicsLibrariesLoaded();
