#pragma once
// The points of the mesh benches: N points circling the middle of a 1280 x 720 window, each at its own radius and
// speed, each in a colour of its own, moved on the CPU every frame; and a mesh of them, moved and drawn.
#include <sparkfield/graphics/ofColor.h>
#include <sparkfield/graphics/ofMesh.h>
#include <sparkfield/utils/ofRandom.h>

#include <cmath>
#include <cstddef>
#include <vector>

namespace bench {

struct Orbits {
    explicit Orbits(int count) {
        for (int k = 0; k < count; ++k) {
            radius.push_back(ofRandom(10.0f, 340.0f));
            angle.push_back(ofRandom(6.28f));
        }
    }
    void step() {
        for (std::size_t k = 0; k < angle.size(); ++k) angle[k] += 0.01f + 1.0f / radius[k];
    }
    std::size_t size() const { return angle.size(); }
    float x(std::size_t k) const { return 640.0f + radius[k] * std::cos(angle[k]); }
    float y(std::size_t k) const { return 360.0f + radius[k] * std::sin(angle[k]); }
    std::vector<float> radius, angle;
};

inline ofColor colourOf(std::size_t point) { return ofColor::fromHsb(static_cast<float>(point % 360), 0.8f, 1.0f); }

template <typename Mesh>
Mesh pointsOf(const Orbits& orbits) {
    Mesh mesh(OF_PRIMITIVE_POINTS);
    for (std::size_t k = 0; k < orbits.size(); ++k) {
        mesh.addVertex(ofPoint(orbits.x(k), orbits.y(k)));
        mesh.addColor(colourOf(k));
    }
    return mesh;
}

template <typename Mesh>
void moveAndDraw(Mesh& mesh, const Orbits& orbits) {
    for (std::size_t k = 0; k < orbits.size(); ++k)
        mesh.setVertex(static_cast<int>(k), ofPoint(orbits.x(k), orbits.y(k)));
    mesh.draw();
}

}  // namespace bench
