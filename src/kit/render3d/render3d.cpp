/*
 * Starts the 3D parts in order, stopping at the first failure; shutdown calls Flush3D first, while
 * the resources for drawing still exist.
 */
#include "kit/render3d/render3d.h"

#include "kit/render3d/model_queue.h"
#include "kit/render3d/model_record.h"
#include "kit/render3d/polygons3d.h"
#include "kit/render3d/render3d_pass.h"
#include "kit/render3d/render3d_state.h"

bool Init3D() { return Init3DRenderer() && InitModelQueue() && InitPolygons3D(); }

void Shutdown3D() {
    Flush3D();
    ReleaseAllModelGpu();
    ShutdownPolygons3D();
    ShutdownModelQueue();
    Shutdown3DRenderer();
    Reset3DState();
}
