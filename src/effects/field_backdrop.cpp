// The far dome of a base: a 20 x 20 grid of cells on a sphere around the
// camera, the picture stretched once over it.
#include <cmath>

#include "app/assets/picture_table.h"
#include "effects/field_background.h"
#include "effects/field_bases.h"
#include "objects/tasks/game_math.h"

bool BuildBackdrop(FieldBackground& f, const DomeShape& dome) {
    const KitImage picture = Picture(dome.picture);
    // Leaving here changes nothing in the field, hasBackdrop included.
    if (picture == -1) return false;
    if (dome.far > 0.0f) f.farZ = dome.far;
    // farZ must be settled first, since a dome without its own radius is sized from it: 4000 gives
    // 3800.
    const float radius = dome.radius > 0.0f ? dome.radius : f.farZ - 200.0f;
    Backdrop& b = f.backdrop;
    b.picture = picture;
    constexpr int cells = kDomeSide - 1;
    for (int i = 0; i < kDomeSide; ++i)
        for (int j = 0; j < kDomeSide; ++j) {
            const float v = dome.low + (dome.high - dome.low) * static_cast<float>(i) / cells;
            // Runs from centre - halfWidth at j = 0 to centre + halfWidth at j = 20; angle 0
            // points straight along z.
            const float h = 2.0f * dome.halfWidth * static_cast<float>(j) / cells - dome.halfWidth + dome.centre;
            KitVertex3D& out = b.vertices[i * kDomeSide + j];
            out.x = radius * CosF(v) * SinF(h);
            out.y = radius * SinF(v);
            out.z = radius * CosF(v) * CosF(h);
            // Facing the camera at the centre.
            out.nx = -out.x / radius;
            out.ny = -out.y / radius;
            out.nz = -out.z / radius;
            out.r = out.g = out.b = out.a = 255;
            out.u = static_cast<float>(j) / cells;
            // Rows climb from low to high while v falls from 1 to 0, so the highest row gets the
            // picture's v = 0 edge.
            out.v = 1.0f - static_cast<float>(i) / cells;
        }
    uint16_t* index = b.indices;
    for (int i = 0; i < cells; ++i)
        for (int j = 0; j < cells; ++j) {
            // Cell 0, 0 gives the triangles 0, 1, 21 and 1, 22, 21; the largest index is 440,
            // which fits 16 bits.
            const uint16_t a = static_cast<uint16_t>(i * kDomeSide + j), c = static_cast<uint16_t>(a + kDomeSide);
            *index++ = a, *index++ = static_cast<uint16_t>(a + 1), *index++ = c;
            *index++ = static_cast<uint16_t>(a + 1), *index++ = static_cast<uint16_t>(c + 1), *index++ = c;
        }
    f.hasBackdrop = true;
    return true;
}
