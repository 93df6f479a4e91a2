/*
 * Draws solids from meshes of unit size. Each shape function owns one static Kept and hands
 * drawKept the recipe for its mesh and the scale that stretches it to the asked size. drawKept
 * runs the recipe at the first draw and reuses the result for later places and sizes; curved
 * shapes also depend on the shared resolution and are made again once it has changed.
 */
#include "of3dShapes.h"

#include <cmath>
#include <memory>
#include <set>
#include <utility>

#include "../core/ofCurrentWindow.h"
#include "../core/ofLog.h"
#include "ofGraphics.h"
#include "ofMesh.h"

namespace {

int resolution = 20;

// A shape's unit mesh kept on the GPU, and the edges of its triangles, made at the first draw after a change of
// resolution.
struct Kept {
    std::unique_ptr<ofVboMesh> filled, edges;
    // The resolution in force when the meshes were made; drawKept compares it for curved shapes
    // only.
    int madeAt = 0;
};

// The edges of `mesh`'s triangles, each once.
ofVboMesh edgesOf(const ofMesh& mesh) {
    ofVboMesh edges(OF_PRIMITIVE_LINES);
    for (int k = 0; k < mesh.getNumVertices(); ++k) edges.addVertex(mesh.getVertex(k));
    std::set<std::pair<unsigned, unsigned>> seen;
    const std::vector<unsigned>& indices = mesh.getIndices();
    for (std::size_t k = 0; k + 2 < indices.size(); k += 3)
        for (int side = 0; side < 3; ++side) {
            const unsigned a = indices[k + side], b = indices[k + (side + 1) % 3];
            // minmax puts the smaller index first, so a side that two triangles run in opposite
            // directions is found again: the indices 0 1 2 0 2 3 give five lines, with 0-2 once.
            if (seen.insert(std::minmax(a, b)).second) edges.addIndices({a, b});
        }
    return edges;
}

template <typename Make>
void drawKept(Kept& kept, bool curved, const ofPoint& centre, const ofPoint& scale, Make make) {
    if (!kept.filled || (curved && kept.madeAt != resolution)) {
        const ofMesh mesh = make();
        kept.filled = std::make_unique<ofVboMesh>(mesh);
        // Both forms are made together, so switching between filled and outlined needs no
        // rebuilding.
        kept.edges = std::make_unique<ofVboMesh>(edgesOf(mesh));
        kept.madeAt = resolution;
    }
    ofPushTransform();
    // Translating before scaling keeps the centre itself unscaled; the mesh is stretched about its
    // own origin.
    ofTranslateBy(centre.x, centre.y, centre.z);
    ofScaleBy(scale.x, scale.y, scale.z);
    (ofCurrentStyle().fill ? kept.filled : kept.edges)->draw();
    ofPopTransform();
}

}  // namespace

void ofDrawBox(const ofPoint& centre, float width, float height, float depth) {
    static Kept box;
    drawKept(box, false, centre, ofPoint(width, height, depth), [] { return ofMesh::box(1, 1, 1); });
}

void ofDrawBox(const ofPoint& centre, float size) { ofDrawBox(centre, size, size, size); }

void ofDrawSphere(const ofPoint& centre, float radius) {
    static Kept sphere;
    drawKept(sphere, true, centre, ofPoint(radius, radius, radius),
             [] { return ofMesh::sphere(1, resolution, resolution / 2); });
}

void ofDrawCylinder(const ofPoint& centre, float radius, float height) {
    static Kept cylinder;
    drawKept(cylinder, true, centre, ofPoint(radius, height, radius),
             [] { return ofMesh::cylinder(1, 1, resolution); });
}

void ofDrawCone(const ofPoint& centre, float radius, float height) {
    static Kept cone;
    drawKept(cone, true, centre, ofPoint(radius, height, radius), [] { return ofMesh::cone(1, 1, resolution); });
}

void ofDrawPlane(const ofPoint& centre, float width, float height) {
    static Kept plane;
    drawKept(plane, false, centre, ofPoint(width, height, 1), [] { return ofMesh::plane(1, 1); });
}

void ofSetPrimitiveResolution(int segments) {
    if (segments < 3 || segments > 256) {
        ofLogf(OF_ERROR, "ofSetPrimitiveResolution: %d is no resolution (3 to 256 segments); it stays %d", segments,
               resolution);
        return;
    }
    // Nothing is rebuilt here: each curved shape notices the change at its next draw.
    resolution = segments;
}
