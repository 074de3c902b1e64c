// Whether a spawn into one of the running stage's lists would find a node.
// Spawners that draw random numbers for an object ask first, so that a full
// pool skips the draws as well as the object.
#pragma once

#include "stage/stage_lists.h"

class TaskList;

// The running stage's list, or null without a stage or its lists.
TaskList* StageList(StageListId id);
// A node can be taken from the list now (at least two counted free).
bool StageListHasRoom(StageListId id);
