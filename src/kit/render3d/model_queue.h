// Model draws wait here and go to the GPU together: one instanced draw call
// per model material, models in the order of their first draw. The queue is
// sent before any 2D quad, any change of the 3D state and any read or
// present, so what is drawn later always lands on top as it would one by one.
#pragma once

#include "kit/kit.h"

struct ModelRecord;

bool InitModelQueue();  // at KitStart
void ShutdownModelQueue();
// Queues a draw of the model with its current transform; -1 when there is no
// target or the model cannot go to the GPU.
int QueueModelDraw(KitModel handle, ModelRecord& record);
void Flush3D();
