// glTF 2.0 models (.gltf with its buffers and images, or .glb) read into an ofModel's meshes: each triangle
// primitive of each mesh a node of the scene holds, moved by the node's transform, with its material's base colour
// and texture. Every accessor is checked against its buffer before a number is read from it.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>

// The layer writes no glTF: the reader keeps no image writer.
#define TINYGLTF_NO_STB_IMAGE_WRITE
#include <tiny_gltf.h>

#include "../core/ofLog.h"
#include "../utils/ofMatrix4x4.h"
#include "../utils/ofQuaternion.h"
#include "ofModel.h"
#include "ofModelFiles.h"

namespace {

// How deep nodes may hold nodes: a file whose nodes hold each other goes no further.
constexpr int deepestNode = 64;

// Numbers in one element of an accessor. Matrix types give 0, which matches none of the counts
// asked for here (1, 2 or 3), so they are turned down.
int componentsOf(int type) {
    switch (type) {
        case TINYGLTF_TYPE_SCALAR:
            return 1;
        case TINYGLTF_TYPE_VEC2:
            return 2;
        case TINYGLTF_TYPE_VEC3:
            return 3;
        case TINYGLTF_TYPE_VEC4:
            return 4;
        default:
            return 0;
    }
}

// Size in bytes of one number. The 0 for other types, signed ones among them, is what makes the
// index reader refuse them.
int bytesOf(int componentType) {
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
            return 1;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
            return 2;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
        case TINYGLTF_COMPONENT_TYPE_FLOAT:
            return 4;
        default:
            return 0;
    }
}

// Where accessor `index`'s elements lie in its buffer: the first byte, the step between elements, and how many;
// null where the file's numbers do not hold them (an accessor, view or buffer it does not have, a range past the
// buffer's end) or they are not of `components` numbers of a type `accepts`.
template <typename Accepts>
const unsigned char* elements(const tinygltf::Model& model, int index, int components, Accepts accepts,
                              std::size_t& stride, std::size_t& count, int& componentType) {
    // An attribute the primitive lacks arrives here as -1 and gives null like an index past the
    // end.
    if (index < 0 || static_cast<std::size_t>(index) >= model.accessors.size()) return nullptr;
    const tinygltf::Accessor& accessor = model.accessors[static_cast<std::size_t>(index)];
    // A sparse accessor keeps replacement values elsewhere in the file, so its plain range alone
    // would not give its numbers.
    if (accessor.sparse.isSparse || componentsOf(accessor.type) != components || !accepts(accessor.componentType))
        return nullptr;
    if (accessor.bufferView < 0 || static_cast<std::size_t>(accessor.bufferView) >= model.bufferViews.size())
        return nullptr;
    const tinygltf::BufferView& view = model.bufferViews[static_cast<std::size_t>(accessor.bufferView)];
    if (view.buffer < 0 || static_cast<std::size_t>(view.buffer) >= model.buffers.size()) return nullptr;
    const std::vector<unsigned char>& data = model.buffers[static_cast<std::size_t>(view.buffer)].data;
    const std::size_t element = static_cast<std::size_t>(components) * bytesOf(accessor.componentType);
    // A view without a stride is tightly packed, so elements follow each other at their own size:
    // 12 bytes for three floats. Stride and count are set before the range checks end, so callers
    // must test the pointer before using them.
    stride = view.byteStride ? view.byteStride : element;
    count = accessor.count;
    // The offset is compared with the buffer's size first, so the subtraction after it cannot wrap
    // round. A stride shorter than an element would make elements overlap.
    if (stride < element || view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset)
        return nullptr;
    // Refusing a count of 0 also keeps `count - 1` below from wrapping round.
    if (count == 0 || accessor.byteOffset > view.byteLength) return nullptr;
    const std::size_t room = view.byteLength - accessor.byteOffset;
    // Dividing rather than multiplying count by stride keeps a huge count from overflowing past
    // the check. The last element needs only its own bytes, not a full stride: with 44 bytes of
    // room, elements of 12 and a stride of 16, (44 - 12) / 16 = 2, so 3 elements fit, the last
    // ending at byte 44.
    if (room < element || (count - 1) > (room - element) / stride) return nullptr;
    componentType = accessor.componentType;
    // Points into the model's own buffer, so it holds only while the model lives and its buffers
    // are unchanged.
    return data.data() + view.byteOffset + accessor.byteOffset;
}

// Gathers an accessor's elements into one tight array, dropping whatever lies between them: at a
// stride of 32, element k of three floats moves from byte 32k to `out[3k]`. Only floats are
// accepted.
bool readFloats(const tinygltf::Model& model, int index, int components, std::vector<float>& out) {
    std::size_t stride = 0, count = 0;
    int type = 0;
    const unsigned char* at = elements(
        model, index, components, [](int t) { return t == TINYGLTF_COMPONENT_TYPE_FLOAT; }, stride, count, type);
    if (!at) return false;
    // The count has already been held against the buffer's size, so a false one in the file cannot
    // ask for a vast allocation here.
    out.resize(count * static_cast<std::size_t>(components));
    for (std::size_t k = 0; k < count; ++k)
        std::memcpy(&out[k * components], at + k * stride, sizeof(float) * static_cast<std::size_t>(components));
    return true;
}

// Widens triangle indices of one, two or four bytes to unsigned. On success there are whole
// triangles and each index is below `vertices`, which the triangle loop relies on when it looks up
// positions without a check. On failure `out` may be partly filled.
bool readIndices(const tinygltf::Model& model, int index, std::size_t vertices, std::vector<unsigned>& out) {
    std::size_t stride = 0, count = 0;
    int type = 0;
    const unsigned char* at = elements(
        model, index, 1, [](int t) { return t != TINYGLTF_COMPONENT_TYPE_FLOAT && bytesOf(t) > 0; }, stride, count,
        type);
    // Three indices make a triangle, so 7 of them would leave one over and the file is refused.
    if (!at || count % 3) return false;
    out.resize(count);
    for (std::size_t k = 0; k < count; ++k) {
        const unsigned char* e = at + k * stride;
        unsigned value = 0;
        if (type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE) {
            value = e[0];
        } else if (type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) {
            std::uint16_t v;
            // Copied rather than read through a cast pointer, since the file's offsets need not be
            // aligned for the type.
            std::memcpy(&v, e, sizeof v);
            value = v;
        } else {
            std::uint32_t v;
            std::memcpy(&v, e, sizeof v);
            value = v;
        }
        if (value >= vertices) return false;
        out[k] = value;
    }
    return true;
}

// A node's own transform: its matrix, or its translation, rotation and scale.
ofMatrix4x4 transformOf(const tinygltf::Node& node) {
    ofMatrix4x4 m;
    // glTF stores matrices column by column and the numbers are copied in that order, which is
    // also how the normal calculation below reads `m`. A matrix takes the place of the three
    // separate parts, so they are not looked at.
    if (node.matrix.size() == 16) {
        for (int k = 0; k < 16; ++k) m.m[k] = static_cast<float>(node.matrix[static_cast<std::size_t>(k)]);
        return m;
    }
    // glTF defines the transform as translation * rotation * scale, so a point is scaled first and
    // moved last. These steps must stay in this order. One the file leaves out has an empty list
    // and is skipped.
    if (node.translation.size() == 3)
        m.translate(static_cast<float>(node.translation[0]), static_cast<float>(node.translation[1]),
                    static_cast<float>(node.translation[2]));
    // glTF gives the quaternion as x, y, z, w. It is brought to unit length because only a unit
    // quaternion stands for a pure rotation.
    if (node.rotation.size() == 4)
        m.rotate(ofQuaternion(static_cast<float>(node.rotation[0]), static_cast<float>(node.rotation[1]),
                              static_cast<float>(node.rotation[2]), static_cast<float>(node.rotation[3]))
                     .normalized());
    if (node.scale.size() == 3)
        m.scale(static_cast<float>(node.scale[0]), static_cast<float>(node.scale[1]),
                static_cast<float>(node.scale[2]));
    return m;
}

// A buffer or image the file names, read whole where it is a regular file small enough.
bool readNamedFile(std::vector<unsigned char>* bytes, std::string* error, const std::string& path, void*) {
    // tinygltf calls this in place of its own file reader, so what a glTF names falls under the
    // same limits as the model file. The text added to `error` ends up in the log line for the
    // failed load.
    if (sparkfield::ofReadModelFile(path, *bytes)) return true;
    *error += "it names " + path + ", no regular file of at most " +
              std::to_string(sparkfield::mostModelFileBytes >> 20) + " MiB";
    return false;
}

// The file's own words on what is wrong, on one line.
std::string oneLine(std::string text) {
    // Breaks become spaces first, so that the trimming after it also removes a final break:
    // "a\nb\n" becomes "a b".
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

// Parses the file, turns its images into textures, then walks the scene's nodes from the roots
// down, adding one part for each triangle primitive met. A mesh held by two nodes therefore gives
// two sets of parts, each with its node's transform already worked into the vertices.
bool ofModel::loadGltf(const std::string& path, const std::vector<unsigned char>& bytes, bool binary) {
    tinygltf::TinyGLTF reader;
    // Only the reading of whole files is replaced; the other callbacks are tinygltf's own. They
    // must be set before the load call, which is when named buffers and images are read.
    reader.SetFsCallbacks(
        {tinygltf::FileExists, tinygltf::ExpandFilePath, readNamedFile, tinygltf::WriteWholeFile, nullptr});
    tinygltf::Model model;
    std::string error, warning;
    // The cast loses nothing, since `load` has already refused files above 256 MiB.
    const auto length = static_cast<unsigned>(bytes.size());
    const std::string folder = sparkfield::ofModelFolderOf(path);
    // The folder is where tinygltf looks for files named by relative paths. Buffers and images
    // embedded in the file do not need it.
    const bool read = binary ? reader.LoadBinaryFromMemory(&model, &error, &warning, bytes.data(), length, folder)
                             : reader.LoadASCIIFromString(&model, &error, &warning,
                                                          reinterpret_cast<const char*>(bytes.data()), length, folder);
    if (!read) {
        ofLogf(OF_ERROR, "ofModel::load: %s cannot be read as glTF (%s); the model is empty", path.c_str(),
               oneLine(error).c_str());
        return false;
    }
    // Each texture's image once, as the layer's image.
    std::vector<std::shared_ptr<ofImage>> images(model.images.size());
    for (std::size_t k = 0; k < model.images.size(); ++k) {
        const tinygltf::Image& image = model.images[k];
        // Negative sizes count as 0, as the cast would otherwise make them enormous.
        const std::size_t texels = static_cast<std::size_t>(std::max(image.width, 0)) * std::max(image.height, 0);
        // tinygltf expands images to four channels by default. The exact size test is what bounds
        // the copy below: a 2 by 2 image has 4 texels and must hold 16 bytes.
        if (image.bits != 8 || image.component != 4 || texels == 0 || image.image.size() != texels * 4) continue;
        auto made = std::make_shared<ofImage>();
        if (!made->allocate(image.width, image.height)) continue;
        std::memcpy(made->writablePixels(), image.image.data(), image.image.size());
        // Called after the copy, so that the image takes up the pixels just written.
        made->update();
        images[k] = made;
    }
    std::vector<Part> made;
    // Shared by the whole walk. `visit` returns nothing, so this flag is how a fault deep in the
    // tree stops the calls still waiting above it.
    bool lies = false;
    // Counts visits over all roots. The depth limit alone would not bound the work: nodes that
    // each list the next one twice double the visits at every level.
    int visited = 0;
    // The triangles of a node's mesh, moved by its transform and its parents', then its children's.
    const std::function<void(int, const ofMatrix4x4&, int)> visit = [&](int index, const ofMatrix4x4& parent,
                                                                        int depth) {
        if (lies) return;
        // Depths 0 to 64 pass, so nodes that hold each other are stopped at 65. The visit limit
        // grows with the file: 10 nodes allow 640 visits. The index is tested first, before the
        // node is looked up.
        if (index < 0 || static_cast<std::size_t>(index) >= model.nodes.size() || depth > deepestNode ||
            ++visited > static_cast<int>(model.nodes.size()) * deepestNode) {
            lies = true;
            return;
        }
        const tinygltf::Node& node = model.nodes[static_cast<std::size_t>(index)];
        // The parent stands on the left, so a point is moved by the node's own transform first and
        // by its ancestors' after.
        const ofMatrix4x4 transform = parent * transformOf(node);
        // Normals need the inverse transpose to stay at right angles to a surface that is scaled
        // unevenly. Stretching x by 2 turns the edge (1, -1, 0) into (2, -1, 0) and the normal (1,
        // 1, 0) into (0.5, 1, 0), and 2 * 0.5 - 1 is still 0.
        const ofMatrix4x4 normals = transform.inverse().transposed();  // its turning part turns normals
        if (node.mesh >= 0) {
            if (static_cast<std::size_t>(node.mesh) >= model.meshes.size()) {
                lies = true;
                return;
            }
            for (const tinygltf::Primitive& primitive : model.meshes[static_cast<std::size_t>(node.mesh)].primitives) {
                if (primitive.mode != TINYGLTF_MODE_TRIANGLES) continue;  // points and lines: not drawn as a model
                // Gives the accessor's index, or -1 where the primitive lacks the attribute.
                const auto attribute = [&](const char* name) {
                    const auto found = primitive.attributes.find(name);
                    return found == primitive.attributes.end() ? -1 : found->second;
                };
                std::vector<float> positions, normalValues, texCoords;
                std::vector<unsigned> indices;
                // Positions are required, so a missing one fails in `readFloats`. Normals and
                // texture coordinates may be absent, leaving their lists empty, but if named they
                // must be readable.
                if (!readFloats(model, attribute("POSITION"), 3, positions) ||
                    (attribute("NORMAL") >= 0 && !readFloats(model, attribute("NORMAL"), 3, normalValues)) ||
                    (attribute("TEXCOORD_0") >= 0 && !readFloats(model, attribute("TEXCOORD_0"), 2, texCoords))) {
                    lies = true;
                    return;
                }
                const std::size_t vertices = positions.size() / 3;
                // All attributes are looked up with the same vertex number, so a list that is
                // present must have one entry for each position.
                if ((!normalValues.empty() && normalValues.size() != positions.size()) ||
                    (!texCoords.empty() && texCoords.size() / 2 != vertices)) {
                    lies = true;
                    return;
                }
                if (primitive.indices >= 0) {
                    if (!readIndices(model, primitive.indices, vertices, indices)) {
                        lies = true;
                        return;
                    }
                } else {
                    // Without indices, each three vertices in a row are a triangle, so none may be
                    // left over.
                    if (vertices % 3) {
                        lies = true;
                        return;
                    }
                    // Counting 0, 1, 2 and so on lets the loop below treat both kinds of primitive
                    // alike.
                    for (std::size_t k = 0; k < vertices; ++k) indices.push_back(static_cast<unsigned>(k));
                }
                made.emplace_back();
                // The reference stays good because nothing is added to `made` until this primitive
                // is finished; the children are visited later.
                Part& part = made.back();
                const auto point = [&](std::size_t k) {
                    return transform * ofPoint(positions[3 * k], positions[3 * k + 1], positions[3 * k + 2]);
                };
                // Shared vertices are written out again for each triangle, so a square of 4
                // vertices and 6 indices becomes 6 mesh vertices. This is what lets each face have
                // a normal of its own.
                for (std::size_t k = 0; k < indices.size(); k += 3) {
                    const std::size_t corners[3] = {indices[k], indices[k + 1], indices[k + 2]};
                    // The corners are moved before the face normal is taken from them, so that
                    // normal is already turned and must not go through `normals` again.
                    const ofPoint placed[3] = {point(corners[0]), point(corners[1]), point(corners[2])};
                    // The face's own normal where the file gives none.
                    const ofPoint faceNormal = (placed[1] - placed[0]).cross(placed[2] - placed[0]).normalized();
                    for (int corner = 0; corner < 3; ++corner) {
                        const std::size_t v = corners[corner];
                        part.mesh.addVertex(placed[corner]);
                        if (normalValues.empty()) {
                            part.mesh.addNormal(faceNormal);
                        } else {
                            // Only the upper three by three numbers are used, since a direction is
                            // not moved by a translation. Scaling changes the length, hence the
                            // normalizing at the end.
                            const float* n = &normalValues[3 * v];
                            const float* m = normals.m;
                            part.mesh.addNormal(ofPoint(m[0] * n[0] + m[4] * n[1] + m[8] * n[2],
                                                        m[1] * n[0] + m[5] * n[1] + m[9] * n[2],
                                                        m[2] * n[0] + m[6] * n[1] + m[10] * n[2])
                                                    .normalized());
                        }
                        // glTF's v grows downwards from the top of the image, as a mesh's does, so
                        // it is not turned over as it is for an OBJ.
                        part.mesh.addTexCoord(texCoords.empty() ? 0.0f : texCoords[2 * v],
                                              texCoords.empty() ? 0.0f : texCoords[2 * v + 1]);
                    }
                }
                // A primitive without a usable material keeps `coloured` false and is drawn in the
                // colour current at the time.
                if (primitive.material >= 0 && static_cast<std::size_t>(primitive.material) < model.materials.size()) {
                    const tinygltf::PbrMetallicRoughness& pbr =
                        model.materials[static_cast<std::size_t>(primitive.material)].pbrMetallicRoughness;
                    if (pbr.baseColorFactor.size() == 4) {
                        // The factors run from 0 to 1 and the colour from 0 to 255, so an alpha of
                        // 0.5 becomes 127.5.
                        part.coloured = true;
                        part.colour = ofColor(static_cast<float>(pbr.baseColorFactor[0] * 255.0),
                                              static_cast<float>(pbr.baseColorFactor[1] * 255.0),
                                              static_cast<float>(pbr.baseColorFactor[2] * 255.0),
                                              static_cast<float>(pbr.baseColorFactor[3] * 255.0));
                    }
                    // A material names a texture and the texture names an image, so two lookups
                    // are needed, each checked. An index outside its list here only leaves the
                    // part untextured; it does not refuse the file.
                    const int texture = pbr.baseColorTexture.index;
                    if (texture >= 0 && static_cast<std::size_t>(texture) < model.textures.size()) {
                        const int source = model.textures[static_cast<std::size_t>(texture)].source;
                        if (source >= 0 && static_cast<std::size_t>(source) < images.size())
                            part.texture = images[static_cast<std::size_t>(source)];
                    }
                }
            }
        }
        // Children are visited even where the node has no mesh, since such a node may serve only
        // to move them. They start from this node's full transform.
        for (const int child : node.children) visit(child, transform, depth + 1);
    };
    // tinygltf leaves a negative number where the file names no default scene, and the first scene
    // is then taken.
    const int scene = model.defaultScene >= 0 ? model.defaultScene : 0;
    if (static_cast<std::size_t>(scene) < model.scenes.size()) {
        for (const int node : model.scenes[static_cast<std::size_t>(scene)].nodes) visit(node, ofMatrix4x4(), 0);
    } else {
        for (std::size_t node = 0; node < model.nodes.size(); ++node) visit(static_cast<int>(node), ofMatrix4x4(), 0);
    }
    // Reported once, after the walk has wound down. The parts gathered so far go with the local
    // list, so nothing of a refused file reaches the model.
    if (lies) {
        ofLogf(OF_ERROR,
               "ofModel::load: %s names data it does not hold (an accessor, buffer, node or index past what it "
               "has); the model is empty",
               path.c_str());
        return false;
    }
    // Also catches a file that parses well but holds no triangles, which is logged and refused
    // there.
    return adopt(std::move(made), path);
}
