// Which drawing a bullet gets in which layer: marked (absorbable by the
// active support) or not, with the player's alternative-drawing setting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config.h"
#include "objects/tasks/attack.h"
#include "objects/bullets/eshot_layers.h"
#include "objects/tasks/task_list.h"

namespace {

std::vector<std::string> gCalls;

// Records each drawing call with its layer and alpha.
class Probe : public Attack {
public:
    Probe(TaskList& list, uint8_t a, uint8_t b, float px = 0, float py = 0, float pvx = 0, float pvy = 0)
        : Attack(list, px, py, pvx, pvy) {
        colourA = a;
        colourB = b;
        layers[kLayerBody] = 8;
        layers[kLayerBodyMarked] = 4;
        layers[kLayerShadow] = 6;
        layers[kLayerShadowMarked] = 3;
    }
    static int layer;
    void DrawBody(float alpha) override { Log("body", alpha); }
    void DrawShadow(float alpha) override { Log("shadow", alpha); }
    void DrawBodyMarked(float alpha) override { Log("bodyMarked", alpha); }
    void DrawShadowMarked(float alpha) override { Log("shadowMarked", alpha); }

private:
    static void Log(const char* what, float alpha) {
        gCalls.push_back(std::to_string(layer) + ":" + what + "@" + std::to_string(static_cast<int>(alpha * 10 + 0.5f)));
    }
};
int Probe::layer = 0;

struct LayerCase {
    uint8_t colourA, colourB;  // the bullet
    bool aActive, bActive;     // the stage
    uint8_t shotDraw;
    std::vector<std::string> calls;  // layers 0..10 in order
};

TEST(EShotLayers, MarkedChoice) {
    const LayerCase cases[] = {
        // Not marked: shadow then body in their own layers at full alpha.
        {1, 0, false, true, 1, {"6:shadow@10", "8:body@10"}},
        {0, 0, true, true, 1, {"6:shadow@10", "8:body@10"}},
        // Marked with the alternative drawing: the marked pictures at shotTrans / 10.
        {1, 0, true, false, 1, {"3:shadowMarked@7", "4:bodyMarked@7"}},
        {0, 1, false, true, 1, {"3:shadowMarked@7", "4:bodyMarked@7"}},
        // Marked without it: the ordinary pictures, still in the marked layers.
        {0, 1, false, true, 0, {"3:shadow@7", "4:body@7"}},
    };
    TaskList list(4, sizeof(Probe));
    GameConfig.shotTrans = 7;
    for (const LayerCase& c : cases) {
        list.DestroyAll();
        Spawn<Probe>(list, c.colourA, c.colourB);
        GameConfig.shotDraw = c.shotDraw;
        gCalls.clear();
        for (int layer = 0; layer <= 10; ++layer) {
            Probe::layer = layer;
            DrawAttackLayer(list, layer, c.aActive, c.bActive);
        }
        EXPECT_EQ(gCalls, c.calls) << "A " << int(c.colourA) << " B " << int(c.colourB) << " draw " << int(c.shotDraw);
    }
    GameConfig = GameConfigRecord{};
}

// With a boss on the field, bullets resting on her (slow and close) are drawn
// in the pass under her and nowhere else; the others only in the usual pass.
TEST(EShotLayers, BulletsRestingOnTheBossGoUnderHer) {
    const BossSpot boss{true, 200.0f, 120.0f};
    struct Case {
        float x, y, vx, vy;
        bool under;
    };
    const Case cases[] = {
        {200, 120, 0, 0, true},        // on her, still
        {250, 150, 0.5f, 0.5f, true},  // near, creeping
        {200, 120, 1.0f, 0.3f, false}, // on her but leaving fast
        {200, 190, 0, 0, false},       // still, but past the radius
    };
    TaskList list(4, sizeof(Probe));
    for (const Case& c : cases) {
        EXPECT_EQ(RestsOnBoss(c.x, c.y, c.vx, c.vy, boss), c.under) << c.x << "," << c.y;
        list.DestroyAll();
        Spawn<Probe>(list, 0, 0, c.x, c.y, c.vx, c.vy);
        for (BulletPass pass : {BulletPass::UnderBoss, BulletPass::Rest}) {
            gCalls.clear();
            for (int layer = 0; layer <= 10; ++layer) {
                Probe::layer = layer;
                DrawAttackLayer(list, layer, false, false, boss, pass);
            }
            EXPECT_EQ(gCalls.empty(), (pass == BulletPass::UnderBoss) != c.under) << c.x << "," << c.y;
        }
    }
    // Without a boss nothing rests on her.
    EXPECT_FALSE(RestsOnBoss(200, 120, 0, 0, BossSpot{}));
}

}  // namespace
