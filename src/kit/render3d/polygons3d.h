// DrawPolygons3D's stream buffers.
#pragma once

bool InitPolygons3D();  // at KitStart
void ShutdownPolygons3D();
