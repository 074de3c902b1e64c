// The field background's models and their textures, under model_base\ and
// model_object\, as Metasequoia (.mqo) and DirectX (.x) text.
#include <cstdio>
#include <string>

#include "canvas.h"
#include "generator.h"
#include "model_shapes.h"
#include "model_textures.h"

namespace {

// One row describes one ground segment and drives both of its files: the mesh from BuildGround and
// the picture from paint.
struct GroundSpec {
    const char* name;
    // Used twice, as the texture name handed to BuildGround and as the name of the picture file,
    // so the two cannot drift apart.
    const char* texture;
    double length;     // world units between segments
    double scale;      // the game draws the segment at this scale
    double flatHalf;   // the hills rise beyond this
    // Called with the painted width and the segment length, so field2_all gets a picture painted
    // for 750 units.
    Canvas (*paint)(double, double);
};

bool WriteTexture(const GenContext& ctx, const std::string& gamePath, const Canvas& c) {
    return WriteOutputFile(ctx, gamePath, EncodePng(c));
}

}  // namespace

bool GenerateModels(const GenContext& ctx) {
    const GroundSpec grounds[] = {
        {"field_main", "field_main.png", 1800.0, 1.5, 1300.0, PaintMeadowGround},
        {"field2_all", "field2_all.png", 750.0, 1.0, 900.0, PaintForestEdgeGround},
        {"field2_2", "field2_2.png", 4600.0, 1.0, 1400.0, PaintForestFloor},
    };
    const std::string base = "model_base\\";
    const char* hills = "field_hills.png";
    // All the grounds are built with this one hill texture, so it is written once, ahead of the
    // loop.
    if (!WriteTexture(ctx, base + hills, PaintHills(kHillTile))) return false;
    for (const GroundSpec& g : grounds) {
        if (!WriteOutputFile(ctx, base + g.name + ".mqo",
                             WriteMqo(BuildGround(g.name, g.length, g.scale, g.flatHalf, g.texture, hills))) ||
            !WriteTexture(ctx, base + g.texture, g.paint(2 * kGroundPaintedHalf, g.length)))
            return false;
    }
    const std::string folder = "model_object\\";
    // The chain runs from left to right and stops at the first failure; nothing here removes files
    // written before it.
    return WriteOutputFile(ctx, folder + "field_tree.mqo", WriteMqo(BuildTree())) &&
           WriteTexture(ctx, folder + "field_tree_bark.png", PaintBark()) &&
           WriteTexture(ctx, folder + "field_tree_leaves.png", PaintMapleLeaves()) &&
           WriteOutputFile(ctx, folder + "field_tree_billboard.x", WriteX(BuildBillboardTree())) &&
           WriteTexture(ctx, folder + "field_tree_billboard.png", PaintBillboardTree()) &&
           WriteOutputFile(ctx, folder + "field_rice.x", WriteX(BuildRicePlant())) &&
           WriteTexture(ctx, folder + "field_rice.png", PaintRicePlant()) &&
           WriteOutputFile(ctx, folder + "forest_stall.mqo", WriteMqo(BuildStall())) &&
           WriteTexture(ctx, folder + "forest_stall_wood.png", PaintWood()) &&
           WriteTexture(ctx, folder + "forest_stall_awning.png", PaintAwning());
}
