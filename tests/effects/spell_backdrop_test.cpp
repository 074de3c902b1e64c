#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "app/assets/playfield_mesh.h"
#include "effects/spell_backdrop.h"

namespace {

// The bend worked out for every vertex on its own, as the backdrop is meant
// to look: the fast bend must give these very floats.
void ReferenceBend(std::vector<MeshVertex>& mesh, int32_t count) {
    const float t = static_cast<float>(count);
    const float width = kMeshRight - kMeshLeft, height = kMeshBottom - kMeshTop;
    for (MeshVertex& m : mesh) {
        const float bx = kMeshLeft + m.u * width, by = kMeshTop + m.v * height;
        const float breath = 1.0f + 0.015f * std::sin(t * 0.013f);
        const float cx = 210.0f + (bx - 210.0f) * breath, cy = 280.0f + (by - 280.0f) * breath;
        m.x = cx + 7.0f * std::sin(by * 0.021f - t * 0.031f) + 2.0f * std::sin(bx * 0.05f + t * 0.07f);
        m.y = cy + 6.0f * std::sin(bx * 0.017f + t * 0.023f) + 2.0f * std::cos(by * 0.043f - t * 0.05f);
    }
}

class SpellBackdropTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(BuildPlayfieldMesh()); }
    void TearDown() override { ReleasePlayfieldMesh(); }
    std::vector<MeshVertex> Mesh() const { return {PlayfieldMesh(), PlayfieldMesh() + kMeshVertexCount}; }
};

TEST_F(SpellBackdropTest, BentWhenDrawnForTheLastStepBitForBit) {
    const std::vector<MeshVertex> rest = Mesh();
    // Steps alone leave the mesh as it is: only a draw bends it.
    StepSpellBackdrop(5);
    StepSpellBackdrop(6);
    EXPECT_EQ(std::memcmp(PlayfieldMesh(), rest.data(), sizeof(MeshVertex) * rest.size()), 0);
    for (int32_t count : {6, 1, 777, 12345, 65535}) {
        StepSpellBackdrop(count);
        DrawSpellBackdrop();
        std::vector<MeshVertex> expected = rest;
        ReferenceBend(expected, count);
        const MeshVertex* got = PlayfieldMesh();
        for (int i = 0; i < kMeshVertexCount; ++i) {
            ASSERT_EQ(std::memcmp(&got[i], &expected[i], sizeof(MeshVertex)), 0)
                << "count " << count << ", vertex " << i << ": (" << got[i].x << ", " << got[i].y << ") against ("
                << expected[i].x << ", " << expected[i].y << ")";
        }
    }
    // A second draw without a step keeps the bend.
    const std::vector<MeshVertex> bent = Mesh();
    DrawSpellBackdrop();
    EXPECT_EQ(std::memcmp(PlayfieldMesh(), bent.data(), sizeof(MeshVertex) * bent.size()), 0);
}

}  // namespace
