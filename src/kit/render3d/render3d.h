// Starting and ending the kit's 3D side with the GL context.
#pragma once

bool Init3D();  // at KitStart: the program, samplers and stream buffers
void Shutdown3D();  // at KitEnd, while the context lives: every model's GPU copy too
