// Joypad 1: the first SDL game controller found. Opened on first use; an
// unplugged controller is dropped and the next one found takes its place.
#pragma once

// Closes the controller (KitEnd, before SDL shuts down).
void CloseInputDevices();
