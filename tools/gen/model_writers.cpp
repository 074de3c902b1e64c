// Text writers for the two model formats the game loads. Numbers are printed
// with a fixed number of decimals so the files are the same on every run.
#include <cctype>
#include <cstdio>
#include <string>

#include "model_data.h"

namespace {

// The buffer holds 63 characters and the terminator. snprintf cuts longer text there instead of
// writing past the end, so a huge value loses its last digits.
std::string Format(const char* format, double a) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, a);
    return buffer;
}

// Used for vertex positions in both formats: 1.5 becomes "1.5000".
std::string Num(double v) { return Format("%.4f", v); }
std::string Int(size_t v) { return std::to_string(v); }

// .x identifiers: letters, digits and '_' only.
std::string XName(const std::string& name) {
    // Each character gives exactly one character, so the length stays the same and two names that
    // differ only in punctuation come out equal: "a-b" and "a.b" both become "a_b". The cast is
    // needed because isalnum is undefined for a negative char.
    std::string out;
    for (char c : name) out += (std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    return out;
}

}  // namespace

// Builds the whole text in memory in the order scene, materials, objects, end mark. Lines end in
// CR LF, unlike WriteX, which uses plain LF.
std::string WriteMqo(const ModelData& model) {
    std::string s = "Metasequoia Document\r\nFormat Text Ver 1.0\r\n\r\n";
    s += "Scene {\r\n\tpos 0.0000 0.0000 1500.0000\r\n\tlookat 0.0000 0.0000 0.0000\r\n\thead -0.5236\r\n"
         "\tpich 0.5236\r\n\tortho 0\r\n\tzoom2 5.0000\r\n\tamb 0.250 0.250 0.250\r\n}\r\n";
    s += "Material " + Int(model.materials.size()) + " {\r\n";
    for (const ModelMaterial& m : model.materials) {
        // The name goes between quotes as it is, with no escaping, so it must not contain a double
        // quote itself.
        s += "\t\"" + m.name + "\" shader(3) col(" + Format("%.3f", m.r) + " " + Format("%.3f", m.g) + " " +
             Format("%.3f", m.b) + " " + Format("%.3f", m.a) + ") dif(0.800) amb(0.600) emi(0.000) spc(0.000) power(5.00)";
        if (!m.texture.empty()) s += " tex(\"" + m.texture + "\")";
        s += "\r\n";
    }
    s += "}\r\n";
    for (const ModelShape& shape : model.shapes) {
        s += "Object \"" + shape.name + "\" {\r\n\tdepth 0\r\n\tfolding 0\r\n\tvisible 15\r\n\tlocking 0\r\n"
             "\tshading 1\r\n\tfacet 59.5\r\n\tcolor 0.898 0.498 0.698\r\n\tcolor_type 0\r\n";
        // Counts stand before their lists, so each one is taken from the same vector the loop
        // after it walks.
        s += "\tvertex " + Int(shape.vertices.size()) + " {\r\n";
        for (const Vec3& v : shape.vertices) s += "\t\t" + Num(v.x) + " " + Num(v.y) + " " + Num(v.z) + "\r\n";
        s += "\t}\r\n\tface " + Int(shape.faces.size()) + " {\r\n";
        for (const ModelFace& f : shape.faces) {
            s += "\t\t" + Int(f.corners.size()) + " V(";
            // Corners are zero-based indices into this shape's own vertices. A triangle on the
            // first three starts as "3 V(0 1 2)".
            for (size_t i = 0; i < f.corners.size(); ++i) s += (i ? " " : "") + std::to_string(f.corners[i]);
            // The material is the position in the material list above, so the order of
            // model.materials must stay the same in both places.
            s += ") M(" + std::to_string(f.material) + ") UV(";
            for (size_t i = 0; i < f.uvs.size(); ++i)
                s += (i ? " " : "") + Format("%.5f", f.uvs[i].u) + " " + Format("%.5f", f.uvs[i].v);
            s += ")\r\n";
        }
        s += "\t}\r\n}\r\n";
    }
    s += "Eof\r\n";
    return s;
}

// Materials are written first, at the top level, because each mesh refers back to them by name.
std::string WriteX(const ModelData& model) {
    std::string s = "xof 0303txt 0032\n\n";
    for (const ModelMaterial& m : model.materials) {
        s += "Material " + XName(m.name) + " {\n  " + Format("%.6f", m.r) + ";" + Format("%.6f", m.g) + ";" +
             Format("%.6f", m.b) + ";" + Format("%.6f", m.a) + ";;\n  5.000000;\n  0.000000;0.000000;0.000000;;\n"
             "  0.000000;0.000000;0.000000;;\n";
        if (!m.texture.empty()) s += "  TextureFilename {\n    \"" + m.texture + "\";\n  }\n";
        s += "}\n\n";
    }
    // An identity matrix, so the mesh coordinates are used as they stand.
    s += "Frame Root {\n  FrameTransformMatrix {\n    1.000000,0.000000,0.000000,0.000000,0.000000,1.000000,0.000000,"
         "0.000000,0.000000,0.000000,1.000000,0.000000,0.000000,0.000000,0.000000,1.000000;;\n  }\n";
    for (const ModelShape& shape : model.shapes) {
        // .x keeps one texture coordinate per vertex; the builder already
        // gives every face corners of its own, so corner i's UV is vertex i's.
        std::vector<UV> uvs(shape.vertices.size(), UV{0, 0});
        // Needs a UV for each corner and corner indices inside the vertex list. If two corners did
        // share a vertex, the later one would win; a vertex without a face keeps 0,0.
        for (const ModelFace& f : shape.faces)
            for (size_t i = 0; i < f.corners.size(); ++i) uvs[static_cast<size_t>(f.corners[i])] = f.uvs[i];
        s += "  Mesh " + XName(shape.name) + " {\n    " + Int(shape.vertices.size()) + ";\n";
        for (size_t i = 0; i < shape.vertices.size(); ++i) {
            const Vec3& v = shape.vertices[i];
            // The first ';' ends the vertex, the second mark ends the list entry: ";," between
            // vertices and ";;" after the last.
            s += "    " + Num(v.x) + ";" + Num(v.y) + ";" + Num(v.z) + ";" + (i + 1 < shape.vertices.size() ? ",\n" : ";\n");
        }
        s += "    " + Int(shape.faces.size()) + ";\n";
        for (size_t i = 0; i < shape.faces.size(); ++i) {
            const ModelFace& f = shape.faces[i];
            // A triangle on vertices 0, 1 and 2 becomes "3;0,1,2;," or, as the last face,
            // "3;0,1,2;;".
            s += "    " + Int(f.corners.size()) + ";";
            for (size_t k = 0; k < f.corners.size(); ++k) s += (k ? "," : "") + std::to_string(f.corners[k]);
            s += (i + 1 < shape.faces.size() ? ";,\n" : ";;\n");
        }
        // Material count, face count, then one material index per face.
        s += "    MeshMaterialList {\n      " + Int(model.materials.size()) + ";\n      " + Int(shape.faces.size()) + ";\n";
        for (size_t i = 0; i < shape.faces.size(); ++i)
            s += "      " + std::to_string(shape.faces[i].material) + (i + 1 < shape.faces.size() ? ",\n" : ";;\n");
        // Every mesh names all the materials in model order, even those it doesn't use, so the
        // face indices need no renumbering per shape.
        for (const ModelMaterial& m : model.materials) s += "      { " + XName(m.name) + " }\n";
        s += "    }\n    MeshTextureCoords {\n      " + Int(uvs.size()) + ";\n";
        for (size_t i = 0; i < uvs.size(); ++i)
            s += "      " + Format("%.6f", uvs[i].u) + ";" + Format("%.6f", uvs[i].v) + ";" + (i + 1 < uvs.size() ? ",\n" : ";\n");
        s += "    }\n  }\n";
    }
    s += "}\n";
    return s;
}
