// The mesh makers of 3-D: boxes, spheres (by latitude and longitude, and from an icosahedron), planes, cylinders,
// cones and tori, each with normals and texture coordinates.
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "ofMesh.h"

namespace {

constexpr float pi = 3.14159265358979f;

int clamped(int value, int least, int most) { return std::min(std::max(value, least), most); }

// A grid of (columns + 1) x (rows + 1) vertices made by `at` (which gives a vertex's position and normal from its
// place, u and v from 0 to 1), as triangles wound counter-clockwise where `at` walks u to the right and v downwards
// on the side seen.
template <typename At>
void addGrid(ofMesh& mesh, int columns, int rows, At at) {
    const auto first = static_cast<unsigned>(mesh.getNumVertices());
    for (int row = 0; row <= rows; ++row)
        for (int column = 0; column <= columns; ++column) {
            const float u = static_cast<float>(column) / columns, v = static_cast<float>(row) / rows;
            ofPoint position, normal;
            at(u, v, position, normal);
            mesh.addVertex(position);
            mesh.addNormal(normal);
            mesh.addTexCoord(u, v);
        }
    const auto index = [&](int column, int row) { return first + static_cast<unsigned>(row * (columns + 1) + column); };
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column)
            mesh.addIndices({index(column, row), index(column, row + 1), index(column + 1, row + 1), index(column, row),
                             index(column + 1, row + 1), index(column + 1, row)});
}

// A disc of `segments` facing `up` (+y, or -y), at height y, its texture's middle at the centre.
void addCap(ofMesh& mesh, float radius, float y, int segments, bool up) {
    const auto centre = static_cast<unsigned>(mesh.getNumVertices());
    const ofPoint normal(0.0f, up ? 1.0f : -1.0f, 0.0f);
    mesh.addVertex(ofPoint(0.0f, y, 0.0f));
    mesh.addNormal(normal);
    mesh.addTexCoord(0.5f, 0.5f);
    for (int k = 0; k <= segments; ++k) {
        const float angle = 2.0f * pi * k / segments;
        const float x = std::sin(angle), z = std::cos(angle);
        mesh.addVertex(ofPoint(radius * x, y, radius * z));
        mesh.addNormal(normal);
        mesh.addTexCoord(0.5f + 0.5f * x, 0.5f - 0.5f * z);
    }
    for (int k = 0; k < segments; ++k) {
        const unsigned a = centre + 1 + static_cast<unsigned>(k), b = a + 1;
        if (up)
            mesh.addIndices({centre, a, b});
        else
            mesh.addIndices({centre, b, a});
    }
}

}  // namespace

ofMesh ofMesh::box(float width, float height, float depth) {
    const float w = std::fabs(width) / 2, h = std::fabs(height) / 2, d = std::fabs(depth) / 2;
    ofMesh mesh(OF_PRIMITIVE_TRIANGLES);
    // Each face by its normal and the directions of its texture's u (right) and v (down) seen from outside.
    struct Face {
        ofPoint normal, right, down;
    };
    const Face faces[] = {{{0, 0, 1}, {1, 0, 0}, {0, -1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, -1, 0}},
                          {{1, 0, 0}, {0, 0, -1}, {0, -1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
                          {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},   {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}}};
    const auto scaled = [&](const ofPoint& p) { return ofPoint(p.x * w, p.y * h, p.z * d); };
    for (const Face& face : faces)
        addGrid(mesh, 1, 1, [&](float u, float v, ofPoint& position, ofPoint& normal) {
            position = scaled(face.normal + face.right * (2 * u - 1) + face.down * (2 * v - 1));
            normal = face.normal;
        });
    return mesh;
}

ofMesh ofMesh::sphere(float radius, int segments, int rings) {
    const float r = std::fabs(radius);
    ofMesh mesh(OF_PRIMITIVE_TRIANGLES);
    // u around from +z towards +x (counter-clockwise seen from above), v from the north pole down.
    addGrid(mesh, clamped(segments, 3, 256), clamped(rings, 2, 256),
            [&](float u, float v, ofPoint& position, ofPoint& normal) {
                const float around = 2 * pi * u, down = pi * v;
                // The poles exactly on the axis, where the float sine of pi is not 0.
                const float across = v == 0.0f || v == 1.0f ? 0.0f : std::sin(down);
                normal = ofPoint(across * std::sin(around), std::cos(down), across * std::cos(around));
                position = normal * r;
            });
    return mesh;
}

ofMesh ofMesh::icosphere(float radius, int iterations) {
    const float r = std::fabs(radius);
    const float t = (1.0f + std::sqrt(5.0f)) / 2.0f;
    std::vector<ofPoint> points = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                   {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (ofPoint& point : points) point = point.normalized();
    std::vector<unsigned> faces = {0, 11, 5,  0, 5,  1, 0, 1, 7, 0, 7,  10, 0, 10, 11, 1, 5, 9, 5, 11,
                                   4, 11, 10, 2, 10, 7, 6, 7, 1, 8, 3,  9,  4, 3,  4,  2, 3, 2, 6, 3,
                                   6, 8,  3,  8, 9,  4, 9, 5, 2, 4, 11, 6,  2, 10, 8,  6, 7, 9, 8, 1};
    for (int pass = 0; pass < clamped(iterations, 0, 6); ++pass) {
        std::map<std::pair<unsigned, unsigned>, unsigned> middles;
        const auto middle = [&](unsigned a, unsigned b) {
            const auto key = std::minmax(a, b);
            const auto found = middles.find(key);
            if (found != middles.end()) return found->second;
            points.push_back((points[a] + points[b]).normalized());
            const auto made = static_cast<unsigned>(points.size() - 1);
            middles.emplace(key, made);
            return made;
        };
        std::vector<unsigned> split;
        for (std::size_t k = 0; k < faces.size(); k += 3) {
            const unsigned a = faces[k], b = faces[k + 1], c = faces[k + 2];
            const unsigned ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
            split.insert(split.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
        }
        faces = std::move(split);
    }
    ofMesh mesh(OF_PRIMITIVE_TRIANGLES);
    for (const ofPoint& point : points) {
        mesh.addVertex(point * r);
        mesh.addNormal(point);
        mesh.addTexCoord(0.5f + std::atan2(point.x, point.z) / (2 * pi), std::acos(point.y) / pi);
    }
    mesh.addIndices(faces);
    return mesh;
}

ofMesh ofMesh::plane(float width, float height, int columns, int rows) {
    const float w = std::fabs(width), h = std::fabs(height);
    ofMesh mesh(OF_PRIMITIVE_TRIANGLES);
    addGrid(mesh, clamped(columns, 1, 256), clamped(rows, 1, 256),
            [&](float u, float v, ofPoint& position, ofPoint& normal) {
                position = ofPoint((u - 0.5f) * w, (0.5f - v) * h, 0.0f);
                normal = ofPoint(0.0f, 0.0f, 1.0f);
            });
    return mesh;
}

ofMesh ofMesh::cylinder(float radius, float height, int segments) {
    const float r = std::fabs(radius), h = std::fabs(height) / 2;
    const int around = clamped(segments, 3, 256);
    ofMesh mesh(OF_PRIMITIVE_TRIANGLES);
    addGrid(mesh, around, 1, [&](float u, float v, ofPoint& position, ofPoint& normal) {
        const float angle = 2 * pi * u;
        normal = ofPoint(std::sin(angle), 0.0f, std::cos(angle));
        position = ofPoint(normal.x * r, h - 2 * h * v, normal.z * r);
    });
    addCap(mesh, r, h, around, true);
    addCap(mesh, r, -h, around, false);
    return mesh;
}

ofMesh ofMesh::cone(float radius, float height, int segments) {
    const float r = std::fabs(radius), h = std::fabs(height);
    const int around = clamped(segments, 3, 256);
    // The side's normals lean up by the slope: (h, r) across and up, normalised.
    const float across = h / std::sqrt(h * h + r * r), up = r / std::sqrt(h * h + r * r);
    ofMesh mesh(OF_PRIMITIVE_TRIANGLES);
    addGrid(mesh, around, 1, [&](float u, float v, ofPoint& position, ofPoint& normal) {
        const float angle = 2 * pi * u;
        const float x = std::sin(angle), z = std::cos(angle);
        normal = ofPoint(x * across, up, z * across);
        position = ofPoint(x * r * v, h / 2 - h * v, z * r * v);
    });
    addCap(mesh, r, -h / 2, around, false);
    return mesh;
}

ofMesh ofMesh::torus(float radius, float tubeRadius, int segments, int tubeSegments) {
    const float r = std::fabs(radius), tube = std::fabs(tubeRadius);
    ofMesh mesh(OF_PRIMITIVE_TRIANGLES);
    // u around the y axis, v around the tube from its outer side down under it (downwards where it is seen).
    addGrid(mesh, clamped(segments, 3, 256), clamped(tubeSegments, 3, 256),
            [&](float u, float v, ofPoint& position, ofPoint& normal) {
                const float around = 2 * pi * u, turn = 2 * pi * v;
                const ofPoint out(std::sin(around), 0.0f, std::cos(around));
                normal = out * std::cos(turn) - ofPoint(0.0f, std::sin(turn), 0.0f);
                position = out * r + normal * tube;
            });
    return mesh;
}
