// The kit's model loader: reads the generated .mqo and .x models into
// triangle batches of the right size, and refuses damaged files with -1.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "kit/kit.h"
#include "kit/render3d/model_mesh.h"
#include "kit/system/paths.h"

namespace {

namespace fs = std::filesystem;

// The truncation test cuts at byte offsets into this string, so the file is read in binary. A file
// that can't be opened gives an empty string, which that test's size check catches.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

// Runs each test in a scratch working directory holding a copy of the
// generated model folders, so damaged variants can sit beside them.
class ModelLoader : public ::testing::Test {
protected:
    // The folders are copied before the working directory changes, so a relative ORRANDEL_RUN_DIR
    // still resolves against the directory the test program started in. After the change, relative
    // model names reach the copies, not the originals.
    void SetUp() override {
        previous_ = fs::current_path();
        std::string pattern = (fs::temp_directory_path() / "orrandel-models-XXXXXX").string();
        // mkdtemp fills in the X's in place, so scratch_ is taken from pattern only after the
        // call.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        scratch_ = pattern;
        const char* run = std::getenv("ORRANDEL_RUN_DIR");
        ASSERT_TRUE(run) << "ORRANDEL_RUN_DIR is not set";
        for (const char* folder : {"model_base", "model_object"})
            fs::copy(fs::path(run) / folder, scratch_ / folder, fs::copy_options::recursive);
        fs::current_path(scratch_);
    }
    // The process leaves the scratch folder before deleting it, so the next test starts in a
    // directory that still exists. Taking an error_code keeps a failed removal from throwing.
    void TearDown() override {
        fs::current_path(previous_);
        std::error_code ec;
        fs::remove_all(scratch_, ec);
    }
    // Replaces a file of the same name, since some loops write many variants under one name. The
    // temporary stream closes at the end of its statement, so the bytes are out before the next
    // load.
    void Write(const std::string& gamePath, const std::string& bytes) {
        const fs::path path = NativePath(gamePath);
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }
    // Loads, checks and releases one model; returns its triangles and bounds.
    const ModelMesh* Load(const std::string& gamePath) {
        const KitModel model = LoadModel(gamePath);
        if (model < 0) return nullptr;
        // The model stays loaded after this returns: the handle waits in loaded_ for the
        // destructor, so a test can go on using the mesh pointer. A refused file gives nullptr and
        // leaves nothing to release.
        loaded_.push_back(model);
        return GetModelMesh(model);
    }
    ~ModelLoader() override {
        for (KitModel m : loaded_) DeleteModel(m);
    }

    fs::path previous_, scratch_;
    std::vector<KitModel> loaded_;
};

struct Extent {
    float min[3], max[3];
    float Size(int axis) const { return max[axis] - min[axis]; }
};

// ASSERT can't be used in a function that returns a value, so missing bounds record a failure and
// the caller still goes on.
Extent BoundsOf(const ModelMesh& mesh) {
    Extent e{};
    EXPECT_TRUE(mesh.Bounds(e.min, e.max));
    return e;
}

const char* const kGeneratedModels[] = {
    "model_base\\field_main.mqo",        "model_base\\field2_all.mqo",      "model_base\\field2_2.mqo",
    "model_object\\field_tree.mqo",      "model_object\\field_tree_billboard.x", "model_object\\field_rice.x",
    "model_object\\forest_stall.mqo",
};

}  // namespace

TEST_F(ModelLoader, GroundSegmentsSpanTheirSegmentLengthOnceScaled) {
    // The background draws base segments one length apart at their scale.
    struct Case {
        const char* path;
        // length is in world units after scaling: field_main must measure 1800 / 1.5 = 1200 along
        // z in its own file.
        float length, scale;
    } cases[] = {
        {"model_base\\field_main.mqo", 1800.0f, 1.5f},
        {"model_base\\field2_all.mqo", 750.0f, 1.0f},
        {"model_base\\field2_2.mqo", 4600.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const ModelMesh* mesh = Load(c.path);
        ASSERT_NE(mesh, nullptr);
        EXPECT_GE(mesh->TriangleCount(), 200u);
        const Extent e = BoundsOf(*mesh);
        EXPECT_NEAR(e.min[2], 0.0f, 0.01f);  // a segment starts at its own z
        EXPECT_NEAR(e.Size(2) * c.scale, c.length, 0.5f);
        EXPECT_GE(e.Size(0) * c.scale, 3000.0f);  // wider than the view at the far plane
        EXPECT_NEAR(e.min[1], 0.0f, 0.01f);       // the scenery stands on y = 0
    }
}

TEST_F(ModelLoader, SceneryModelsHavePlausibleSizesAndTheirTexturesExist) {
    struct Case {
        const char* path;
        size_t minTriangles;
        float minHeight, maxHeight;
    } cases[] = {
        {"model_object\\field_tree.mqo", 100, 200, 400},
        {"model_object\\field_tree_billboard.x", 4, 200, 400},
        {"model_object\\field_rice.x", 6, 30, 150},
        {"model_object\\forest_stall.mqo", 50, 100, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const ModelMesh* mesh = Load(c.path);
        ASSERT_NE(mesh, nullptr);
        EXPECT_GE(mesh->TriangleCount(), c.minTriangles);
        const Extent e = BoundsOf(*mesh);
        EXPECT_NEAR(e.min[1], 0.0f, 0.5f);
        EXPECT_GE(e.max[1], c.minHeight);
        EXPECT_LE(e.max[1], c.maxHeight);
    }
    for (const char* path : kGeneratedModels) {
        const ModelMesh* mesh = Load(path);
        ASSERT_NE(mesh, nullptr) << path;
        for (const ModelBatch& batch : mesh->batches) {
            EXPECT_EQ(batch.vertices.size() % 3, 0u);
            if (!batch.texture.empty()) {
                EXPECT_TRUE(fs::exists(NativePath(batch.texture))) << batch.texture;
            }
        }
    }
}

TEST_F(ModelLoader, MqoMaterialsColoursUvsAndQuadsBecomeTriangleBatches) {
    // Five points and three faces: a quad with the second material, a triangle with the first and
    // a two-corner line. The scene block and the shader and visible entries must simply not upset
    // the reading.
    const std::string text =
        "Metasequoia Document\r\nFormat Text Ver 1.0\r\n\r\nScene {\r\n\tpos 0 0 1500\r\n}\r\n"
        "Material 2 {\r\n\t\"plain\" col(1.000 0.500 0.250 1.000) dif(0.800)\r\n"
        "\t\"leaf\" shader(3) col(0.2 0.4 0.6 0.8) tex(\"sub/leaf.png\")\r\n}\r\n"
        "Object \"a\" {\r\n\tvisible 15\r\n\tvertex 5 {\r\n\t\t0 0 0\r\n\t\t10 0 0\r\n\t\t10 0 10\r\n\t\t0 0 10\r\n"
        "\t\t5 8 5\r\n\t}\r\n\tface 3 {\r\n\t\t4 V(0 1 2 3) M(1) UV(0 0 1 0 1 1 0 1)\r\n\t\t3 V(0 1 4) M(0)\r\n"
        "\t\t2 V(0 4)\r\n\t}\r\n}\r\nEof\r\n";
    Write("model_object\\hand.mqo", text);
    const ModelMesh* mesh = Load("model_object\\hand.mqo");
    ASSERT_NE(mesh, nullptr);
    // Batches follow the material list, not the faces: the quad comes first in the file but uses
    // material 1, so it lands in batch 1.
    ASSERT_EQ(mesh->batches.size(), 2u);
    EXPECT_EQ(mesh->TriangleCount(), 3u);  // the quad splits in two; the line draws nothing
    const ModelBatch& plain = mesh->batches[0];
    EXPECT_EQ(plain.texture, "");
    // Green is the col value as written; dif(0.800) doesn't scale it to 0.4.
    EXPECT_FLOAT_EQ(plain.vertices[0].g, 0.5f);
    const ModelBatch& leaf = mesh->batches[1];
    EXPECT_EQ(leaf.texture, "model_object\\sub\\leaf.png");
    ASSERT_EQ(leaf.vertices.size(), 6u);
    EXPECT_FLOAT_EQ(leaf.vertices[0].a, 0.8f);
    // Fan from the first corner: (0 1 2) and (0 2 3), keeping the file's order.
    EXPECT_FLOAT_EQ(leaf.vertices[2].x, 10.0f);
    EXPECT_FLOAT_EQ(leaf.vertices[2].z, 10.0f);
    EXPECT_FLOAT_EQ(leaf.vertices[2].u, 1.0f);
    EXPECT_FLOAT_EQ(leaf.vertices[2].v, 1.0f);
    // Vertex 5 ends the second triangle (0 2 3), so it is corner 3: point (0, 0, 10) with texture
    // coordinates (0, 1).
    EXPECT_FLOAT_EQ(leaf.vertices[5].x, 0.0f);
    EXPECT_FLOAT_EQ(leaf.vertices[5].v, 1.0f);
}

TEST_F(ModelLoader, XNamedAndInlineMaterialsAndAShortMaterialList) {
    // The list declares two materials but gives one face index, 1, which picks the inline blue one
    // over the named Red. The template, the comment, the frame and the normals must be read past
    // without disturbing the mesh.
    const std::string text =
        "xof 0303txt 0032\n// a comment\ntemplate Unused {\n <3D82AB43-62DA-11cf-AB39-0020AF71E433>\n DWORD n;\n}\n"
        "Material Red {\n 1.0;0.0;0.0;1.0;;\n 5.0;\n 0;0;0;;\n 0;0;0;;\n TextureFilename { \"red.png\"; }\n}\n"
        "Frame Root {\n FrameTransformMatrix { 1,0,0,0,0,1,0,0,0,0,1,0,0,0,0,1;; }\n"
        " Mesh m {\n  4;\n  0;0;0;,\n  1;0;0;,\n  1;1;0;,\n  0;1;0;;\n  2;\n  3;0,1,2;,\n  3;0,2,3;;\n"
        "  MeshNormals { 1; 0;0;1;; 2; 3;0,0,0;, 3;0,0,0;; }\n"
        "  MeshMaterialList { 2; 1; 1;;\n   { Red }\n   Material { 0;0;1;1;; 1; 0;0;0;; 0;0;0;; }\n  }\n"
        "  MeshTextureCoords { 4; 0;0;, 1;0;, 1;1;, 0;1;; }\n }\n}\n";
    Write("model_object\\hand.x", text);
    const ModelMesh* mesh = Load("model_object\\hand.x");
    ASSERT_NE(mesh, nullptr);
    // A list shorter than the faces repeats its last entry: both faces are blue.
    ASSERT_EQ(mesh->batches.size(), 1u);
    EXPECT_EQ(mesh->TriangleCount(), 2u);
    EXPECT_FLOAT_EQ(mesh->batches[0].vertices[0].b, 1.0f);
    // Red's picture must not carry over to the inline material, which names none.
    EXPECT_EQ(mesh->batches[0].texture, "");
    EXPECT_FLOAT_EQ(mesh->batches[0].vertices[2].u, 1.0f);
    EXPECT_FLOAT_EQ(mesh->batches[0].vertices[2].v, 1.0f);
}

TEST_F(ModelLoader, TruncatedGarbageAndMissingFilesAreRefused) {
    for (const char* path : kGeneratedModels) {
        const std::string whole = ReadAll(NativePath(path));
        ASSERT_GT(whole.size(), 100u) << path;
        const std::string extension = std::string(path).substr(std::string(path).rfind('.'));
        // The cuts run from inside the header to nearly whole: a 1000-byte file is cut at 10, 333,
        // 500 and 996. The size check above keeps whole.size() - 4 from wrapping round below zero.
        for (size_t cut : {size_t{10}, whole.size() / 3, whole.size() / 2, whole.size() - 4}) {
            Write("model_object\\cut" + extension, whole.substr(0, cut));
            EXPECT_EQ(LoadModel("model_object\\cut" + extension), -1) << path << " cut at " << cut;
        }
    }
    std::string garbage(4096, '\0');
    uint32_t x = 12345;
    // A fixed seed makes the same garbage on each run. The arithmetic wraps at 32 bits, and the
    // top byte is used because the low bits of such a generator repeat quickly.
    for (char& c : garbage) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
    const std::string mqoHead = "Metasequoia Document\nFormat Text Ver 1.0\n";
    // Three points, indices 0 to 2, with the object left open so that a case can append its own
    // faces and closing brace.
    const std::string oneVertex = "Object \"o\" {\n vertex 3 {\n 0 0 0\n 1 0 0\n 0 1 0\n }\n";
    // bytes is a std::string because the garbage may hold zero bytes, which would end a C string
    // early. The index cases sit just past the limit: point 3 of three, and material 0 in a file
    // without materials.
    struct Case {
        const char* why;
        const char* file;
        std::string bytes;
    } cases[] = {
        {"empty", "e.mqo", ""},
        {"garbage .mqo", "g.mqo", garbage},
        {"garbage .x", "g.x", garbage},
        {"garbage after an .x header", "h.x", "xof 0303txt 0032\n" + garbage},
        {"binary .x", "b.x", "xof 0303bin 0032" + garbage},
        {"no faces", "n.mqo", mqoHead + oneVertex + " face 0 {\n }\n}\nEof\n"},
        {"vertex index out of range", "v.mqo", mqoHead + oneVertex + " face 1 {\n 3 V(0 1 3)\n }\n}\nEof\n"},
        {"material index out of range", "m.mqo", mqoHead + oneVertex + " face 1 {\n 3 V(0 1 2) M(0)\n }\n}\nEof\n"},
        {"count larger than the file", "c.mqo", mqoHead + "Object \"o\" {\n vertex 4000000000 {\n 0 0 0\n }\n}\nEof\n"},
        {"count smaller than the data", "s.mqo",
         mqoHead + "Object \"o\" {\n vertex 2 {\n 0 0 0\n 1 0 0\n 0 1 0\n }\n face 1 {\n 3 V(0 1 2)\n }\n}\nEof\n"},
        {"unterminated string", "u.mqo", mqoHead + "Object \"o {\n}\nEof\n"},
        {"x texture coords for too few vertices", "t.x",
         "xof 0303txt 0032\nMesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; MeshTextureCoords { 2; 0;0;, 1;1;; } }\n"},
        {"x reference to an unknown material", "r.x",
         "xof 0303txt 0032\nMesh { 3; 0;0;0;, 1;0;0;, 0;1;0;; 1; 3;0,1,2;; MeshMaterialList { 1; 1; 0;; { Nope } } }\n"},
    };
    for (const Case& c : cases) {
        Write(std::string("model_object\\") + c.file, c.bytes);
        EXPECT_EQ(LoadModel(std::string("model_object\\") + c.file), -1) << c.why;
    }
    EXPECT_EQ(LoadModel("model_object\\missing.mqo"), -1);
    EXPECT_EQ(LoadModel("model_object\\field_tree_bark.png"), -1);  // not a model format
}

TEST_F(ModelLoader, DeleteFreesTheHandleForReuse) {
    // LoadModel is called directly: Load would also put the handle in loaded_, and the destructor
    // would then delete it a second time.
    const KitModel tree = LoadModel("model_object\\field_tree.mqo");
    ASSERT_GE(tree, 0);
    EXPECT_EQ(SetModelScale(tree, 2, 2, 2), 0);
    EXPECT_EQ(DrawModel(tree), -1) << "without the kit started there is nothing to draw into";
    EXPECT_EQ(DeleteModel(tree), 0);
    EXPECT_EQ(GetModelMesh(tree), nullptr);
    EXPECT_EQ(DeleteModel(tree), -1);
    EXPECT_EQ(SetModelScale(tree, 2, 2, 2), -1);
    const KitModel again = LoadModel("model_object\\field_rice.x");
    // The freed number is given out again, so an old handle kept after DeleteModel can come to
    // mean another model instead of being refused.
    EXPECT_EQ(again, tree);
    EXPECT_EQ(DeleteModel(again), 0);
}

namespace {

// A texture name in a model file names a picture beside the model; one that
// would leave that folder is taken as a missing picture, never opened.
TEST_F(ModelLoader, TextureNamesThatLeaveTheModelsFolderAreDropped) {
    struct Case {
        const char* name;
        const char* texture;  // what the batch then names
    } cases[] = {
        {"leaf.png", "model_object\\leaf.png"},
        {"sub/leaf.png", "model_object\\sub\\leaf.png"},
        {"../img/chars.png", ""},
        {"..\\..\\secret.png", ""},
        {"/etc/leaf.png", ""},
        {"C:\\leaf.png", ""},
        {"sub/../../leaf.png", ""},
    };
    // sub/../../leaf.png goes down one folder and up two, so it ends outside although it starts
    // inside. Rooted and drive names are dropped as well.
    for (const Case& c : cases) {
        const std::string text = std::string("Metasequoia Document\r\nFormat Text Ver 1.0\r\n") +
                                 "Material 1 {\r\n\t\"m\" col(1 1 1 1) tex(\"" + c.name + "\")\r\n}\r\n" +
                                 "Object \"a\" {\r\n\tvertex 3 {\r\n\t\t0 0 0\r\n\t\t1 0 0\r\n\t\t0 1 0\r\n\t}\r\n"
                                 "\tface 1 {\r\n\t\t3 V(0 1 2) M(0)\r\n\t}\r\n}\r\nEof\r\n";
        Write("model_object\\named.mqo", text);
        // The file is rewritten while earlier models are still loaded, so each load must read it
        // afresh; a result remembered by name would give the first case's texture again.
        const ModelMesh* mesh = Load("model_object\\named.mqo");
        ASSERT_NE(mesh, nullptr) << c.name;
        // A dropped texture name leaves the texture empty but doesn't refuse the model. One face
        // with one material makes batch 0 the one to look at.
        EXPECT_EQ(mesh->batches[0].texture, c.texture) << c.name;
    }
}

}  // namespace
