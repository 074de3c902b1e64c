/*
 * Defines the shared run record, starting from its member initialisers.
 */
#include "app/play_state.h"

PlayStateRecord PlayState;
