// Models as the generator builds them before writing .mqo or .x text: named
// materials and shapes made of faces (triangles and quads) over shared
// vertices. Axes are the game's world axes: x right, y up, z into the
// screen; faces list their corners clockwise as seen from their front.
#pragma once

#include <string>
#include <vector>

struct Vec3 {
    double x, y, z;
};

struct UV {
    double u, v;  // 0..1, v down from the top of the picture
};

struct ModelMaterial {
    std::string name;
    double r, g, b, a;
    std::string texture;  // file next to the model; "" for a plain colour
};

struct ModelFace {
    int material;
    std::vector<int> corners;  // 3 or 4 vertex indices
    std::vector<UV> uvs;       // one per corner
};

struct ModelShape {
    std::string name;
    std::vector<Vec3> vertices;
    std::vector<ModelFace> faces;

    int AddVertex(Vec3 p);
    void AddTriangle(int material, Vec3 a, Vec3 b, Vec3 c, UV ua, UV ub, UV uc);
    // Corners clockwise from the front; twoSided also adds the back face.
    void AddQuad(int material, Vec3 a, Vec3 b, Vec3 c, Vec3 d, UV ua, UV ub, UV uc, UV ud, bool twoSided = false);
    // An upright n-sided tube from y0 to y1 around (x, z), radii r0 at the
    // bottom and r1 at the top (r1 = 0 makes a cone); the texture wraps once.
    void AddTube(int material, double x, double z, double y0, double y1, double r0, double r1, int sides);
    // An axis-aligned box (all six faces outward).
    void AddBox(int material, Vec3 min, Vec3 max);
};

struct ModelData {
    std::vector<ModelMaterial> materials;
    std::vector<ModelShape> shapes;
};

// The .mqo (Metasequoia) and .x (DirectX, "xof 0303txt 0032") texts.
std::string WriteMqo(const ModelData& model);
std::string WriteX(const ModelData& model);
