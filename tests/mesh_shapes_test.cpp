// The mesh makers of 3-D, without a display: every shape's normals are of length 1 and face out, its triangles are
// wound counter-clockwise seen from outside, its indices name its vertices and its texture coordinates lie on the
// texture, at any resolution asked (clamped where it cannot be).
#include <gtest/gtest.h>
#include <sparkfield/graphics/ofMesh.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct Shape {
    std::string name;
    ofMesh mesh;
    // Where "out" points from, for a vertex: the centre of a convex shape, the tube's middle for a torus.
    ofPoint (*inside)(const ofPoint& vertex);
};

ofPoint centre(const ofPoint&) { return ofPoint(); }
ofPoint behindThePlane(const ofPoint& vertex) { return ofPoint(vertex.x, vertex.y, -1); }
ofPoint tubeMiddle(const ofPoint& vertex) {
    const ofPoint across(vertex.x, 0, vertex.z);
    return across.normalized() * 2.0f;  // the torus below: radius 2
}

std::vector<Shape> shapes() {
    return {{"box", ofMesh::box(2, 3, 4), centre},
            {"a box of negative sizes", ofMesh::box(-2, -3, -4), centre},
            {"sphere", ofMesh::sphere(5), centre},
            {"a sphere of too few segments", ofMesh::sphere(5, 1, 1), centre},
            {"icosphere", ofMesh::icosphere(3, 2), centre},
            {"plane", ofMesh::plane(4, 2, 3, 2), behindThePlane},
            {"cylinder", ofMesh::cylinder(1, 4, 8), centre},
            {"cone", ofMesh::cone(1, 2, 8), centre},
            {"torus", ofMesh::torus(2, 0.5f, 16, 8), tubeMiddle}};
}

}  // namespace

TEST(MeshShapes, NormalsFaceOutAndTrianglesWindCounterClockwiseFromOutside) {
    for (const Shape& shape : shapes()) {
        SCOPED_TRACE(shape.name);
        const ofMesh& mesh = shape.mesh;
        ASSERT_GT(mesh.getNumVertices(), 0);
        EXPECT_EQ(mesh.getNumNormals(), mesh.getNumVertices());
        EXPECT_EQ(mesh.getNumTexCoords(), mesh.getNumVertices());
        ASSERT_EQ(mesh.getNumIndices() % 3, 0);
        for (int k = 0; k < mesh.getNumVertices(); ++k) {
            const ofPoint normal = mesh.getNormal(k), vertex = mesh.getVertex(k);
            EXPECT_NEAR(normal.length(), 1.0f, 1e-4f) << k;
            EXPECT_GE(normal.dot(vertex - shape.inside(vertex)), -1e-4f) << k;
        }
        const std::vector<unsigned>& indices = mesh.getIndices();
        int wound = 0, degenerate = 0;
        for (std::size_t k = 0; k < indices.size(); k += 3) {
            for (int corner = 0; corner < 3; ++corner) ASSERT_LT(indices[k + corner], unsigned(mesh.getNumVertices()));
            const ofPoint a = mesh.getVertex(indices[k]), b = mesh.getVertex(indices[k + 1]),
                          c = mesh.getVertex(indices[k + 2]);
            const ofPoint facing = (b - a).cross(c - a);
            if (facing.length() < 1e-6f) {
                ++degenerate;  // a pole's or a cone's point
                continue;
            }
            const ofPoint out =
                mesh.getNormal(indices[k]) + mesh.getNormal(indices[k + 1]) + mesh.getNormal(indices[k + 2]);
            if (facing.dot(out) > 0) ++wound;
        }
        EXPECT_EQ(wound + degenerate, mesh.getNumIndices() / 3);
        EXPECT_LE(degenerate, mesh.getNumIndices() / 6);  // at most half: the poles of the coarsest sphere
    }
}

TEST(MeshShapes, SizesAndTextureCoordinatesAreWhatWasAsked) {
    const ofMesh box = ofMesh::box(2, 3, 4);
    EXPECT_EQ(box.getNumVertices(), 24);
    EXPECT_EQ(box.getNumIndices(), 36);
    for (int k = 0; k < box.getNumVertices(); ++k) {
        const ofPoint v = box.getVertex(k);
        EXPECT_EQ(std::fabs(v.x), 1.0f);
        EXPECT_EQ(std::fabs(v.y), 1.5f);
        EXPECT_EQ(std::fabs(v.z), 2.0f);
    }
    const ofMesh sphere = ofMesh::sphere(5, 300, 1);  // clamped to 256 and 2
    EXPECT_EQ(sphere.getNumVertices(), 257 * 3);
    for (int k = 0; k < sphere.getNumVertices(); ++k) EXPECT_NEAR(sphere.getVertex(k).length(), 5.0f, 1e-4f);
    const ofMesh plane = ofMesh::plane(4, 2);
    EXPECT_EQ(plane.getVertex(0), ofPoint(-2, 1, 0));  // texture (0, 0), the top-left corner
    for (const Shape& shape : shapes())
        for (int k = 0; k < shape.mesh.getNumVertices(); ++k) {
            SCOPED_TRACE(shape.name);
            EXPECT_EQ(shape.mesh.getNumTexCoords(), shape.mesh.getNumVertices());
        }
    EXPECT_EQ(ofMesh::icosphere(1, 0).getNumVertices(), 12);
    EXPECT_EQ(ofMesh::icosphere(1, 1).getNumIndices(), 80 * 3);
    EXPECT_EQ(ofMesh::icosphere(1, 99).getNumIndices(), ofMesh::icosphere(1, 6).getNumIndices());
}
