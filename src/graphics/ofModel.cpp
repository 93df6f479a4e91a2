/*
 * Turns a model file into a list of triangle meshes with colours and textures, and draws that
 * list. Loading empties the model, reads the whole file into memory and picks a reader by the
 * ending of the name. Each reader builds its meshes in a local list and hands it over only once
 * the whole file has proved good, so a failure at any step leaves the model empty rather than half
 * filled. The handover also measures the bounding box, so the box and the meshes change together.
 */
#include "ofModel.h"

#include <tiny_obj_loader.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>

#include "../core/ofLog.h"
#include "../platform/platformFiles.h"
#include "../utils/ofFileOpening.h"
#include "ofGraphics.h"
#include "ofModelFiles.h"

namespace {

// An OBJ's material files, from the folder of the OBJ.
class MaterialFiles : public tinyobj::MaterialReader {
public:
    // The folder is put straight before each material file's name, so it must end in a slash or be
    // empty.
    explicit MaterialFiles(std::string folder) : folder(std::move(folder)) {}
    bool operator()(const std::string& name, std::vector<tinyobj::material_t>* materials,
                    std::map<std::string, int>* names, std::string* warning, std::string*) override {
        std::vector<unsigned char> bytes;
        // A material file goes through the same size and file type limits as the model itself.
        // Failing here is not fatal: tinyobj notes it as a warning and goes on with the geometry.
        if (!sparkfield::ofReadModelFile(folder + name, bytes)) {
            *warning += "the material file " + name + " cannot be read\n";
            return false;
        }
        std::istringstream text(std::string(bytes.begin(), bytes.end()));
        std::string ignored;
        // Both out-parameters are filled together: the list holds the materials, and the map gives
        // each name its place in that list, which is what the faces' material ids refer to.
        tinyobj::LoadMtl(names, materials, &text, warning, &ignored);
        return true;
    }

private:
    std::string folder;
};

// Whether `index` names one of `count` things (each `size` numbers of `values`), or is -1 for none where that may be.
bool names(int index, std::size_t values, std::size_t size, bool noneAllowed) {
    // tinyobj writes -1 for a normal or texture coordinate that a corner leaves out, so that one
    // negative value is no error where the caller allows it.
    if (index == -1) return noneAllowed;
    // The negative test must come first, since the cast would turn a negative index into a huge
    // one. With 9 values of size 3 there are 3 things, so 0 to 2 pass and 3 fails.
    return index >= 0 && static_cast<std::size_t>(index) < values / size;
}

}  // namespace

std::string sparkfield::ofModelFolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // The slash is kept so that callers can append a file name directly: "models/car.obj" gives
    // "models/".
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool sparkfield::ofReadModelFile(const std::string& path, std::vector<unsigned char>& bytes) {
    FileOpening opening;
    std::FILE* file = platformOpenRegularFile(path, opening);
    if (!file) return false;
    // The result is held until the file is closed, so that the handle is released whether or not
    // the read succeeds.
    const bool read = ofReadWhole(file, mostModelFileBytes, bytes);
    std::fclose(file);
    return read;
}

bool ofModel::load(const std::string& path) {
    // Clearing comes before anything can fail, so every early return below and in the two readers
    // leaves an empty model, even where an earlier load had filled it.
    clear();
    std::FILE* file = sparkfield::ofOpenForReading("ofModel::load", path);
    if (!file) return false;
    std::vector<unsigned char> bytes;
    const bool read = sparkfield::ofReadWhole(file, sparkfield::mostModelFileBytes, bytes);
    std::fclose(file);
    if (!read) {
        ofLogf(OF_ERROR, "ofModel::load: %s is larger than %ld MiB; the model is empty", path.c_str(),
               sparkfield::mostModelFileBytes >> 20);
        return false;
    }
    const auto endsWith = [&](const char* ending) {
        const std::size_t length = std::strlen(ending);
        // The length is tested first because the subtraction would wrap round for a path shorter
        // than the ending. For "a.glb" and ".glb" the comparison starts at 5 - 4 = 1. Case counts.
        return path.size() >= length && path.compare(path.size() - length, length, ending) == 0;
    };
    if (endsWith(".gltf") || endsWith(".glb")) return loadGltf(path, bytes, endsWith(".glb"));
    return loadObj(path, bytes);
}

bool ofModel::loadObj(const std::string& path, const std::vector<unsigned char>& bytes) {
    tinyobj::attrib_t attrib;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;
    std::string warning, why;
    std::istringstream text(std::string(bytes.begin(), bytes.end()));
    MaterialFiles materialFiles(sparkfield::ofModelFolderOf(path));
    // The last two arguments ask tinyobj to split larger faces into triangles and not to fill in
    // default vertex colours. The loop below depends on the first of these, as it takes three
    // indices for each face.
    if (!tinyobj::LoadObj(&attrib, &shapes, &materials, &warning, &why, &text, &materialFiles, true, false)) {
        // tinyobj ends its messages with line breaks, which would split the single log line.
        why.erase(std::remove(why.begin(), why.end(), '\n'), why.end());
        ofLogf(OF_ERROR, "ofModel::load: %s cannot be read as an OBJ (%s); the model is empty", path.c_str(),
               why.c_str());
        return false;
    }
    // Each material's texture once, from beside the file.
    std::vector<std::shared_ptr<ofImage>> textures(materials.size());
    for (std::size_t m = 0; m < materials.size(); ++m)
        if (!materials[m].diffuse_texname.empty()) {
            auto image = std::make_shared<ofImage>();
            if (image->load(sparkfield::ofModelFolderOf(path) + materials[m].diffuse_texname)) textures[m] = image;
        }
    std::vector<Part> made;
    for (const tinyobj::shape_t& shape : shapes) {
        const tinyobj::mesh_t& mesh = shape.mesh;
        // A new map for each shape keeps objects apart: two shapes using the same material make
        // two parts. It stores positions in the list rather than pointers, since adding a part may
        // move the others in memory.
        std::map<int, std::size_t> partOf;  // material id to the part this shape's faces of it go into
        std::size_t at = 0;
        for (std::size_t face = 0; face < mesh.num_face_vertices.size(); ++face) {
            const int corners = mesh.num_face_vertices[face];
            // The second test keeps the reads at `at` to `at + 2` inside the index list.
            if (corners != 3 || at + 3 > mesh.indices.size()) {
                ofLogf(OF_ERROR, "ofModel::load: %s has a face of %d corners in \"%s\"; the model is empty",
                       path.c_str(), corners, shape.name.c_str());
                return false;
            }
            // Faces without a material share the key -1, and so get one uncoloured part for each
            // shape.
            const int material = face < mesh.material_ids.size() ? mesh.material_ids[face] : -1;
            if (!partOf.count(material)) {
                partOf[material] = made.size();
                made.emplace_back();
                Part& part = made.back();
                if (material >= 0 && static_cast<std::size_t>(material) < materials.size()) {
                    const tinyobj::real_t* kd = materials[material].diffuse;
                    part.coloured = true;
                    // The file's 0 to 1 values become 0 to 255, with dissolve as the alpha: a
                    // diffuse red of 0.5 gives 127.5.
                    part.colour =
                        ofColor(kd[0] * 255.0f, kd[1] * 255.0f, kd[2] * 255.0f, materials[material].dissolve * 255.0f);
                    part.texture = textures[material];
                }
            }
            Part& part = made[partOf[material]];
            ofPoint points[3];
            bool normalsGiven = true;
            for (int corner = 0; corner < 3; ++corner) {
                const tinyobj::index_t& index = mesh.indices[at + corner];
                // All three indices are checked before any is used, so the pointer arithmetic in
                // both corner loops needs no further test. Only the position is required.
                if (!names(index.vertex_index, attrib.vertices.size(), 3, false) ||
                    !names(index.normal_index, attrib.normals.size(), 3, true) ||
                    !names(index.texcoord_index, attrib.texcoords.size(), 2, true)) {
                    ofLogf(OF_ERROR,
                           "ofModel::load: %s names a vertex, normal or texture coordinate it does not "
                           "define; the model is empty",
                           path.c_str());
                    return false;
                }
                const tinyobj::real_t* v = &attrib.vertices[3 * static_cast<std::size_t>(index.vertex_index)];
                points[corner] = ofPoint(v[0], v[1], v[2]);
                // One corner without a normal makes the whole face use the computed one, so a
                // triangle does not mix the two kinds.
                normalsGiven = normalsGiven && index.normal_index >= 0;
            }
            // The face's own normal where the file gives none: its corners counter-clockwise.
            const ofPoint faceNormal = (points[1] - points[0]).cross(points[2] - points[0]).normalized();
            for (int corner = 0; corner < 3; ++corner) {
                const tinyobj::index_t& index = mesh.indices[at + corner];
                // Each corner adds one vertex, one normal and one texture coordinate, even where
                // the file gives none, so the three lists keep the same length and order.
                part.mesh.addVertex(points[corner]);
                if (normalsGiven) {
                    const tinyobj::real_t* n = &attrib.normals[3 * static_cast<std::size_t>(index.normal_index)];
                    part.mesh.addNormal(ofPoint(n[0], n[1], n[2]));
                } else {
                    part.mesh.addNormal(faceNormal);
                }
                // OBJ's v grows upwards from the image's bottom, a mesh's downwards from its top.
                if (index.texcoord_index >= 0) {
                    const tinyobj::real_t* t = &attrib.texcoords[2 * static_cast<std::size_t>(index.texcoord_index)];
                    // A v of 0.25, a quarter up from the bottom, becomes 0.75, three quarters down
                    // from the top.
                    part.mesh.addTexCoord(t[0], 1.0f - t[1]);
                } else {
                    part.mesh.addTexCoord(0.0f, 0.0f);
                }
            }
            at += 3;
        }
    }
    return adopt(std::move(made), path);
}

bool ofModel::adopt(std::vector<Part> made, const std::string& path) {
    // Both readers add a part only when they have a triangle for it, so an empty list means no
    // triangles, and each part in a list that passes has vertices.
    if (made.empty()) {
        ofLogf(OF_ERROR, "ofModel::load: %s has no faces; the model is empty", path.c_str());
        return false;
    }
    parts = std::move(made);
    // The first vertex sets both corners. Starting from (0, 0, 0) instead would stretch the box to
    // the origin for a model that lies wholly to one side of it.
    bool first = true;
    for (const Part& part : parts)
        for (int k = 0; k < part.mesh.getNumVertices(); ++k) {
            const ofPoint v = part.mesh.getVertex(k);
            least = first ? v : ofPoint(std::min(least.x, v.x), std::min(least.y, v.y), std::min(least.z, v.z));
            most = first ? v : ofPoint(std::max(most.x, v.x), std::max(most.y, v.y), std::max(most.z, v.z));
            first = false;
        }
    return true;
}

const ofMesh& ofModel::getMesh(int index) const {
    // Static, so that the reference handed out for a bad index outlives the call. A reference to a
    // real mesh lasts only until the model is next loaded or cleared.
    static const ofMesh none;
    if (index < 0 || index >= getNumMeshes()) {
        ofLogf(OF_ERROR, "ofModel::getMesh: %d is no mesh of the %d", index, getNumMeshes());
        return none;
    }
    return parts[static_cast<std::size_t>(index)].mesh;
}

void ofModel::draw() const {
    // A copy of the caller's colour, taken before any part changes it.
    const ofColor drawing = ofCurrentStyle().color;
    for (const Part& part : parts) {
        if (part.coloured) ofSetColorRGBA(part.colour);
        if (part.texture)
            part.mesh.draw(*part.texture);
        else
            part.mesh.draw();
        // Restored after each coloured part, not once at the end, so that an uncoloured part that
        // follows is drawn in the caller's colour.
        if (part.coloured) ofSetColorRGBA(drawing);
    }
}

void ofModel::clear() {
    parts.clear();
    // The bounds are reset with the parts, so the box of an earlier model does not outlast its
    // meshes.
    least = most = ofPoint();
}
