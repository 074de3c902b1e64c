/*
 * Draws bullets and beam segments by layer, so depth is decided by each object's four layer
 * numbers before list order. For every layer the whole bullet list is walked, then the whole beam
 * list, and an object draws only the parts whose number matches. The stage's two colour flags
 * decide which objects count as marked, and those take their layer numbers and alpha from the
 * marked set.
 */
#include "objects/eshot_layers.h"

#include "app/config.h"
#include "app/scene.h"
#include "objects/attack.h"
#include "objects/task_list.h"
#include "stage/scene_stage.h"

void DrawAttackLayer(TaskList& attacks, int layer, bool colourAActive, bool colourBActive) {
    const bool alternative = GameConfig.shotDraw != 0;
    // The setting counts in tenths: 7 gives an alpha of 0.7.
    const float markedAlpha = static_cast<float>(GameConfig.shotTrans) / 10.0f;
    attacks.ForEach([&](Task& task) {
        Attack& b = static_cast<Attack&>(task);
        const bool marked = (b.colourA && colourAActive) || (colourBActive && b.colourB);
        if (marked) {
            // The marked layer numbers apply in both drawing modes; shotDraw only chooses which
            // method draws. The shadow is tested before the body so that the body covers it when
            // both share a layer.
            if (layer == b.layers[kLayerShadowMarked]) {
                if (alternative) b.DrawShadowMarked(markedAlpha);
                else b.DrawShadow(markedAlpha);
            }
            if (layer == b.layers[kLayerBodyMarked]) {
                if (alternative) b.DrawBodyMarked(markedAlpha);
                else b.DrawBody(markedAlpha);
            }
        } else {
            if (layer == b.layers[kLayerShadow]) b.DrawShadow(1.0f);
            if (layer == b.layers[kLayerBody]) b.DrawBody(1.0f);
        }
    });
}

void DrawAttackLayers(int lo, int hi) {
    if (CurrentStage == nullptr || !CurrentStage->lists.Created()) return;
    Scene_Stage& stage = *CurrentStage;
    const bool a = stage.colourAActive != 0, b = stage.colourBActive != 0;
    // Layers form the outer loop so that everything in a lower number is drawn before anything in
    // a higher one, whichever list it is in. Within one layer, beams go over bullets.
    for (int layer = lo; layer <= hi; ++layer) {
        // BEAM GENERATORS: their body and shadow for this layer, with the same marked test.
        DrawAttackLayer(stage.lists[kListBullet], layer, a, b);
        DrawAttackLayer(stage.lists[kListBeam], layer, a, b);
    }
}
