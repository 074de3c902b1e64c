// Metasequoia .mqo text: the materials (col, tex) and the objects' vertex
// and face chunks. Other chunks and attributes are skipped, among them the
// objects' own scale/rotation/translation and mirroring: the game's models
// are stored in place.
#include <array>
#include <vector>

#include "kit/render3d/model_builder.h"
#include "kit/render3d/model_mesh.h"
#include "kit/render3d/model_text_reader.h"

namespace {

// Skips a chunk we do not read: the rest of its line, or its { } block.
bool SkipChunk(ModelTextReader& r) {
    // The line is noted before reading on, so the loop stops once the reader has passed it. A '{'
    // met on the way hands the rest to SkipBlock; a '}' would close the enclosing block and fails
    // the file.
    const int line = r.line();
    while (r.ok() && !r.AtEnd() && r.line() == line) {
        const std::string_view token = r.Next();
        if (token == "{") return r.SkipBlock();
        if (token == "}") return r.Fail();
    }
    return r.ok();
}

// Skips the values of an attribute up to its ')'.
bool SkipParens(ModelTextReader& r) {
    while (r.ok()) {
        const std::string_view token = r.Next();
        // A brace or the end of the text before ')' means the attribute was never closed.
        if (token.empty() || token == "{" || token == "}") return r.Fail();
        if (token == ")") return true;
    }
    return false;
}

// Reads a count, then a block of quoted names, each followed by attributes in any order.
// Attributes left out keep the defaults of ModelFileMaterial: white, opaque, no picture.
bool ReadMaterials(ModelTextReader& r, long limit, std::vector<ModelFileMaterial>* materials) {
    long count = 0;
    if (!r.ReadIndex(limit, &count) || !r.Expect("{")) return false;
    while (r.ok() && !r.Accept("}")) {
        std::string name;
        if (!r.ReadString(&name)) return false;
        ModelFileMaterial m;
        while (r.ok()) {
            const std::string_view attribute = r.Peek();
            // A quote starts the next material and '}' ends the chunk. Both are only peeked at, so
            // the outer loop still finds them.
            if (attribute.empty() || attribute == "}" || attribute.front() == '"') break;
            r.Next();
            if (!r.Expect("(")) return false;
            if (attribute == "col") {
                if (!r.ReadFloat(&m.r) || !r.ReadFloat(&m.g) || !r.ReadFloat(&m.b) || !r.ReadFloat(&m.a) || !r.Expect(")"))
                    return false;
            } else if (attribute == "tex") {
                if (!r.ReadString(&m.texture) || !r.Expect(")")) return false;
            } else if (!SkipParens(r)) {
                return false;
            }
        }
        materials->push_back(m);
    }
    // The number of entries read has to match the count the chunk declared.
    return r.ok() && static_cast<long>(materials->size()) == count;
}

// The object being read. Face indices count from this object's first vertex, not from the start of
// the file.
struct MqoObject {
    std::vector<std::array<float, 3>> vertices;
};

// Reads x y z triples up to '}' and holds them to the declared count, as ReadMaterials does.
bool ReadVertices(ModelTextReader& r, long limit, MqoObject* object) {
    long count = 0;
    if (!r.ReadIndex(limit, &count) || !r.Expect("{")) return false;
    while (r.ok() && !r.Accept("}")) {
        std::array<float, 3> v{};
        if (!r.ReadFloat(&v[0]) || !r.ReadFloat(&v[1]) || !r.ReadFloat(&v[2])) return false;
        object->vertices.push_back(v);
    }
    return r.ok() && static_cast<long>(object->vertices.size()) == count;
}

// Reads faces, each a corner count followed by attributes, and passes those with an area to the
// builder. The object's vertices must be there already, since indices are checked against them as
// they are read.
bool ReadFaces(ModelTextReader& r, long limit, const MqoObject& object, long materialCount, ModelMeshBuilder* builder) {
    long count = 0, read = 0;
    if (!r.ReadIndex(limit, &count) || !r.Expect("{")) return false;
    while (r.ok() && !r.Accept("}")) {
        long corners = 0;
        if (!r.ReadIndex(64, &corners)) return false;
        std::vector<long> indices;
        std::vector<float> uvs;
        // Stays -1, the builder's plain white, when the face has no M.
        long material = -1;
        while (r.ok()) {
            const std::string_view attribute = r.Peek();
            // A bare number is the next face's corner count. In "4 V(0 1 2 3) M(0) 3 V(0 1 2)" the
            // second 3 ends the first face and is left for the outer loop.
            if (attribute.empty() || attribute == "}" || IsNumberToken(attribute)) break;
            r.Next();
            if (!r.Expect("(")) return false;
            if (attribute == "V") {
                for (long i = 0; i < corners; ++i) {
                    long index = 0;
                    // With no vertices the highest index would be -1, so the empty list is ruled
                    // out first.
                    if (object.vertices.empty() || !r.ReadIndex(static_cast<long>(object.vertices.size()) - 1, &index))
                        return r.Fail();
                    indices.push_back(index);
                }
                if (!r.Expect(")")) return false;
            } else if (attribute == "M") {
                if (materialCount == 0 || !r.ReadIndex(materialCount - 1, &material) || !r.Expect(")")) return r.Fail();
            } else if (attribute == "UV") {
                // Two values per corner: a face of 4 corners needs 8.
                for (long i = 0; i < 2 * corners; ++i) {
                    float value = 0.0f;
                    if (!r.ReadFloat(&value)) return false;
                    uvs.push_back(value);
                }
                if (!r.Expect(")")) return false;
            } else if (!SkipParens(r)) {
                return false;
            }
        }
        // Counted before the skip below, because the declared total includes lines and points.
        ++read;
        if (corners < 3) continue;  // lines and points draw nothing
        // A face with no V, or with two, has a different number of indices than corners; the loop
        // below relies on one per corner.
        if (static_cast<long>(indices.size()) != corners) return r.Fail();
        std::vector<const float*> positions, uvPointers;
        // The pointers are taken once uvs is complete, as growing it could move its values. Corner
        // 2 points at uvs[4], with v right after it. AddPolygon copies what they point at, so they
        // need not outlive this face.
        for (long i = 0; i < corners; ++i) {
            positions.push_back(object.vertices[static_cast<size_t>(indices[static_cast<size_t>(i)])].data());
            uvPointers.push_back(uvs.empty() ? nullptr : &uvs[static_cast<size_t>(2 * i)]);
        }
        builder->AddPolygon(static_cast<int>(material), positions, uvPointers);
    }
    return r.ok() && read == count;
}

}  // namespace

// Checks the header words, then walks the top-level chunks up to "Eof". The builder copies the
// material list at the first Object, so a Material chunk after that is refused. All objects feed
// the same builder, which puts their faces of one material into one batch. The mesh is written
// only by the final Finish, so a file that fails earlier leaves it alone.
bool ParseMqoModel(std::string_view text, const std::string& folder, ModelMesh* mesh) {
    ModelTextReader r(text);
    // Bounds the declared counts: an entry takes at least one character, so no honest count
    // exceeds the text's length.
    const long limit = static_cast<long>(text.size());
    if (!r.Expect("Metasequoia") || !r.Expect("Document") || !r.Expect("Format") || !r.Expect("Text")) return false;
    r.SkipLine();
    std::vector<ModelFileMaterial> materials;
    // Used as an optional value: it holds no builder or exactly one.
    std::vector<ModelMeshBuilder> builder;  // made once the materials are known
    bool ended = false;
    while (r.ok() && !ended) {
        const std::string_view chunk = r.Next();
        if (chunk.empty()) return false;  // cut short before "Eof"
        if (chunk == "Eof") {
            ended = true;
        } else if (chunk == "Material") {
            if (!builder.empty() || !materials.empty() || !ReadMaterials(r, limit, &materials)) return false;
        } else if (chunk == "Object") {
            std::string name;
            if (!r.ReadString(&name) || !r.Expect("{")) return false;
            if (builder.empty()) builder.emplace_back(folder, materials);
            MqoObject object;
            while (r.ok() && !r.Accept("}")) {
                const std::string_view key = r.Next();
                if (key == "vertex") {
                    // Once an object has vertices, a second vertex chunk is refused, so face
                    // indices refer to a single list.
                    if (!object.vertices.empty() || !ReadVertices(r, limit, &object)) return false;
                } else if (key == "face") {
                    if (!ReadFaces(r, limit, object, static_cast<long>(materials.size()), &builder.front())) return false;
                } else if (key.empty() || key == "{" || !SkipChunk(r)) {
                    // A block without a name, or the text ending inside the object, is damage.
                    return r.Fail();
                }
            }
        } else if (!SkipChunk(r)) {
            return false;
        }
    }
    return r.ok() && !builder.empty() && builder.front().Finish(mesh);
}
