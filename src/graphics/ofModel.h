#pragma once
/// @file
/// Models read from files: a Wavefront OBJ with its materials (the MTL file it names, each material's diffuse colour
/// and texture), or glTF 2.0 (.gltf with its buffers and images, or .glb: the triangles of the meshes its scene's
/// nodes hold, moved by the nodes' transforms, with each material's base colour and texture), as meshes of triangles
/// with normals (computed for each face where the file gives none) and texture coordinates, kept on the GPU and
/// drawn under the current transform. A file that cannot be read, or that lies (an index past what it defines, data
/// past its buffer's end, nodes that hold each other), is one OF_ERROR line, and the model is empty.
#include <memory>
#include <string>
#include <vector>

#include "../core/ofPoint.h"
#include "ofColor.h"
#include "ofImage.h"
#include "ofMesh.h"

/// \headerfile ofModel.h <sparkfield/sparkfield.h>
/// A model: its meshes, each with the colour and texture of its material. Models copy as values (the textures
/// shared).
class ofModel {
public:
    /// Reads the model at `path`: glTF for a name ending in .gltf or .glb, OBJ for any other (and what it names,
    /// beside it); false, one line and an empty model where it cannot. A file of more than 256 MiB is refused.
    bool load(const std::string& path);
    /// Draws every mesh in its material's diffuse colour (the current colour where it has no material) and texture.
    void draw() const;
    /// The meshes, one for each material of each object in the file.
    int getNumMeshes() const { return static_cast<int>(parts.size()); }
    /// The mesh `index`; an empty one and one OF_ERROR line for an index that is no mesh.
    const ofMesh& getMesh(int index) const;
    /// The corners of the box that holds every vertex ((0, 0, 0) for an empty model).
    ofPoint getBoundsMin() const { return least; }
    /// The far corner of that box.
    ofPoint getBoundsMax() const { return most; }
    /// No meshes any more.
    void clear();

private:
    struct Part {
        ofVboMesh mesh;
        bool coloured = false;
        ofColor colour;
        std::shared_ptr<ofImage> texture;
    };
    bool loadObj(const std::string& path, const std::vector<unsigned char>& bytes);
    bool loadGltf(const std::string& path, const std::vector<unsigned char>& bytes, bool binary);
    // Takes `made` as the model's meshes; false and one line where there are none.
    bool adopt(std::vector<Part> made, const std::string& path);

    std::vector<Part> parts;
    ofPoint least, most;
};
