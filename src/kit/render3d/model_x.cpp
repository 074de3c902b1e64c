// DirectX .x text ("xof 0303txt 0032"): materials (colour and
// TextureFilename), frames and meshes with their material list and texture
// coordinates. Frame transforms are not applied: the game's models are
// stored in world axes. Other templates are skipped.
#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "kit/render3d/model_builder.h"
#include "kit/render3d/model_mesh.h"
#include "kit/render3d/model_text_reader.h"

namespace {

bool ReadValue(ModelTextReader& r, float* value) {
    r.SkipSeparators();
    return r.ReadFloat(value);
}

bool ReadCount(ModelTextReader& r, long limit, long* value) {
    r.SkipSeparators();
    return r.ReadIndex(limit, value);
}

// Reads an optional instance name and the opening '{'.
bool OpenBlock(ModelTextReader& r, std::string* name = nullptr) {
    // The name is optional: "Frame Body {" stores Body, while "Frame {" leaves *name as it was. A
    // number, a '}' or the end of the text here means the block is malformed.
    const std::string_view token = r.Peek();
    if (token != "{") {
        if (token.empty() || token == "}" || IsNumberToken(token)) return r.Fail();
        if (name) *name = std::string(token);
        r.Next();
    }
    return r.Expect("{");
}

// Expects the '{' to be consumed already and consumes the matching '}' itself, as the other block
// readers here do. Eleven numbers come first, four kept and seven dropped, and then child blocks
// in any order.
bool ReadMaterial(ModelTextReader& r, ModelFileMaterial* m) {
    float ignored = 0.0f;
    if (!ReadValue(r, &m->r) || !ReadValue(r, &m->g) || !ReadValue(r, &m->b) || !ReadValue(r, &m->a)) return false;
    for (int i = 0; i < 7; ++i)  // power, specular rgb, emissive rgb
        if (!ReadValue(r, &ignored)) return false;
    r.SkipSeparators();
    while (r.ok() && !r.Accept("}")) {
        const std::string_view token = r.Next();
        if (token == "TextureFilename" || token == "TextureFileName") {
            if (!OpenBlock(r) || !r.ReadString(&m->texture)) return false;
            r.SkipSeparators();
            if (!r.Expect("}")) return false;
        } else if (token.empty() || !OpenBlock(r) || !r.SkipBlock()) {
            return r.Fail();
        }
    }
    return r.ok();
}

// One mesh as the file gives it, before it is turned into batches. Faces index vertices, uvs is
// either empty or holds an entry for each vertex, and faceMaterials runs parallel to faces but may
// be shorter.
struct XMesh {
    std::vector<std::array<float, 3>> vertices;
    std::vector<std::vector<long>> faces;
    std::vector<long> faceMaterials;
    std::vector<ModelFileMaterial> materials;
    std::vector<std::array<float, 2>> uvs;
};

// Reads the two counts, the material index of each face and then the materials themselves, either
// inline or by reference. Unlike the other blocks, an unknown child fails the file, because the
// materials must match the declared count in number and order.
bool ReadMaterialList(ModelTextReader& r, long limit, const std::map<std::string, ModelFileMaterial>& named, XMesh* mesh) {
    long materialCount = 0, indexCount = 0;
    if (!ReadCount(r, limit, &materialCount) || !ReadCount(r, limit, &indexCount)) return false;
    for (long i = 0; i < indexCount; ++i) {
        long index = 0;
        if (!ReadCount(r, limit, &index)) return false;
        mesh->faceMaterials.push_back(index);
    }
    r.SkipSeparators();
    while (r.ok() && !r.Accept("}")) {
        const std::string_view token = r.Next();
        if (token == "{") {  // a reference to a named material
            const std::string name(r.Next());
            // Only top-level materials that came earlier in the file are in the map, so a
            // reference to a later one fails.
            const auto found = named.find(name);
            if (found == named.end() || !r.Expect("}")) return r.Fail();
            mesh->materials.push_back(found->second);
        } else if (token == "Material") {
            ModelFileMaterial m;
            if (!OpenBlock(r) || !ReadMaterial(r, &m)) return false;
            mesh->materials.push_back(m);
        } else {
            return r.Fail();
        }
    }
    if (!r.ok() || static_cast<long>(mesh->materials.size()) != materialCount) return r.Fail();
    // The indices precede the materials in the text, so they can be checked only now. With two
    // materials, index 1 passes and index 2 fails. This keeps later lookups by material inside the
    // list.
    for (long index : mesh->faceMaterials)
        if (index >= materialCount) return r.Fail();
    return true;
}

// Gathers the whole block into an XMesh first and builds polygons only after the closing '}',
// since the material list and texture coordinates follow the faces they apply to.
bool ReadMesh(ModelTextReader& r, long limit, const std::map<std::string, ModelFileMaterial>& named,
              const std::string& folder, std::vector<ModelMesh>* parts) {
    XMesh mesh;
    long count = 0;
    if (!ReadCount(r, limit, &count)) return false;
    for (long i = 0; i < count; ++i) {
        std::array<float, 3> v{};
        if (!ReadValue(r, &v[0]) || !ReadValue(r, &v[1]) || !ReadValue(r, &v[2])) return false;
        mesh.vertices.push_back(v);
    }
    if (!ReadCount(r, limit, &count)) return false;
    for (long i = 0; i < count; ++i) {
        long corners = 0;
        // Each face starts with its own corner count, at most 64, so "3;0,1,2;" is a triangle.
        if (!ReadCount(r, 64, &corners)) return false;
        std::vector<long> face;
        for (long k = 0; k < corners; ++k) {
            long index = 0;
            // Without vertices the highest valid index would be -1, so any corner fails.
            // Otherwise, with 8 vertices the indices 0 to 7 pass, which is what lets the polygon
            // loop below index without checks.
            if (mesh.vertices.empty() || !ReadCount(r, static_cast<long>(mesh.vertices.size()) - 1, &index)) return r.Fail();
            face.push_back(index);
        }
        mesh.faces.push_back(std::move(face));
    }
    r.SkipSeparators();
    while (r.ok() && !r.Accept("}")) {
        const std::string_view token = r.Next();
        if (token == "MeshMaterialList") {
            if (!OpenBlock(r) || !ReadMaterialList(r, limit, named, &mesh)) return false;
        } else if (token == "MeshTextureCoords") {
            if (!OpenBlock(r) || !ReadCount(r, limit, &count)) return false;
            // Corners use one index for both position and texture coordinate, so the two lists
            // must be equally long.
            if (count != static_cast<long>(mesh.vertices.size())) return r.Fail();
            for (long i = 0; i < count; ++i) {
                std::array<float, 2> uv{};
                if (!ReadValue(r, &uv[0]) || !ReadValue(r, &uv[1])) return false;
                mesh.uvs.push_back(uv);
            }
            r.SkipSeparators();
            if (!r.Expect("}")) return false;
        } else if (token.empty() || !OpenBlock(r) || !r.SkipBlock()) {
            return r.Fail();
        }
    }
    if (!r.ok()) return false;

    ModelMeshBuilder builder(folder, mesh.materials);
    for (size_t f = 0; f < mesh.faces.size(); ++f) {
        // -1 goes to the builder when the mesh has no face material list.
        long material = -1;
        // With the list 0, 1 and four faces, the faces get 0, 1, 1, 1.
        if (!mesh.faceMaterials.empty())  // a shorter list repeats its last entry
            material = mesh.faceMaterials[std::min(f, mesh.faceMaterials.size() - 1)];
        std::vector<const float*> positions, uvs;
        for (long index : mesh.faces[f]) {
            // These point into the mesh's own vectors, which have stopped growing by now; adding
            // an element later could move the data and leave the pointers dangling.
            positions.push_back(mesh.vertices[static_cast<size_t>(index)].data());
            uvs.push_back(mesh.uvs.empty() ? nullptr : mesh.uvs[static_cast<size_t>(index)].data());
        }
        builder.AddPolygon(static_cast<int>(material), positions, uvs);
    }
    ModelMesh part;
    // A mesh for which Finish returns false adds no part, but it does not fail the file.
    if (builder.Finish(&part)) parts->push_back(std::move(part));
    return true;
}

// Nested frames and their meshes all append to the same parts list, so the hierarchy is flattened
// in file order.
bool ReadFrame(ModelTextReader& r, long limit, const std::map<std::string, ModelFileMaterial>& named,
               const std::string& folder, std::vector<ModelMesh>* parts, int depth) {
    // Bounds the recursion, so deeply nested text cannot exhaust the stack. The outermost frame
    // has depth 0, which allows 33 levels.
    if (depth > 32) return r.Fail();
    while (r.ok() && !r.Accept("}")) {
        const std::string_view token = r.Next();
        if (token == "Frame") {
            if (!OpenBlock(r) || !ReadFrame(r, limit, named, folder, parts, depth + 1)) return false;
        } else if (token == "Mesh") {
            if (!OpenBlock(r) || !ReadMesh(r, limit, named, folder, parts)) return false;
        } else if (token.empty() || !OpenBlock(r) || !r.SkipBlock()) {
            return r.Fail();
        }
    }
    return r.ok();
}

}  // namespace

bool ParseXModel(std::string_view text, const std::string& folder, ModelMesh* mesh) {
    // "xof 0303txt 0032": magic, version, the text format, float size.
    if (text.size() < 16 || text.substr(0, 4) != "xof " || text.substr(8, 4) != "txt ") return false;
    // The 16 header characters are cut off, so line numbers and positions count from what follows
    // them.
    ModelTextReader r(text.substr(16));
    // Every counted entry takes at least one character, so no valid count exceeds the text's
    // length. A huge count is refused before its loop starts.
    const long limit = static_cast<long>(text.size());
    std::map<std::string, ModelFileMaterial> named;
    std::vector<ModelMesh> parts;
    while (r.ok() && !r.AtEnd()) {
        const std::string_view token = r.Next();
        if (token == "template") {
            // The template's name is dropped and its body skipped, since the layouts read here are
            // fixed in the code.
            r.Next();
            if (!r.Expect("{") || !r.SkipBlock()) return false;
        } else if (token == "Material") {
            std::string name;
            ModelFileMaterial m;
            if (!OpenBlock(r, &name) || !ReadMaterial(r, &m)) return false;
            // A later material with the same name replaces the earlier one for the references that
            // follow; meshes already read keep their copy.
            named[name] = m;
        } else if (token == "Frame") {
            if (!OpenBlock(r) || !ReadFrame(r, limit, named, folder, &parts, 0)) return false;
        } else if (token == "Mesh") {
            if (!OpenBlock(r) || !ReadMesh(r, limit, named, folder, &parts)) return false;
        } else if (token.empty() || !OpenBlock(r) || !r.SkipBlock()) {
            return false;
        }
    }
    if (!r.ok()) return false;
    // The caller's mesh is touched only once the whole text has parsed, so a failed parse leaves
    // it as it was. A text that parses but yields no batches empties it and still returns false.
    mesh->batches.clear();
    for (ModelMesh& part : parts)
        for (ModelBatch& batch : part.batches) mesh->batches.push_back(std::move(batch));
    return !mesh->batches.empty();
}
