// Meshes drawn in one call, read back from a real GL context: every primitive mode, colours per vertex, texture
// coordinates, indices, and the meshes that cannot be drawn as given.
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/graphics/ofImage.h>
#include <sparkfield/graphics/ofMesh.h>

#include <string>
#include <vector>

#include "support/CaptureStdout.h"
#include "support/GlTestWindow.h"

namespace {

const Rgba black{0, 0, 0, 255};
const Rgba white{255, 255, 255, 255};
const Rgba red{255, 0, 0, 255};
const Rgba green{0, 255, 0, 255};

ofMesh meshOf(ofPrimitiveMode mode, const std::vector<ofPoint>& vertices) {
    ofMesh mesh(mode);
    mesh.addVertices(vertices);
    return mesh;
}

}  // namespace

TEST_F(GlTest, EveryPrimitiveModeDrawsWhatItsVerticesMake) {
    struct Case {
        const char* name;
        ofMesh mesh;
        std::vector<std::pair<int, int>> lit, dark;
    };
    const Case cases[] = {
        {"points", meshOf(OF_PRIMITIVE_POINTS, {{10.5f, 10.5f}, {20.5f, 30.5f}}), {{10, 10}, {20, 30}}, {{11, 10}}},
        {"lines: each pair",
         meshOf(OF_PRIMITIVE_LINES, {{10, 20.5f}, {50, 20.5f}, {10, 40.5f}, {50, 40.5f}}),
         {{10, 20}, {49, 20}, {30, 40}},
         {{30, 30}, {50, 20}}},
        {"a line strip: through all",
         meshOf(OF_PRIMITIVE_LINE_STRIP, {{10, 20.5f}, {50.5f, 20.5f}, {50.5f, 60}}),
         {{30, 20}, {50, 40}},
         {{30, 40}}},
        {"triangles: each three",
         meshOf(OF_PRIMITIVE_TRIANGLES, {{10, 10}, {50, 10}, {10, 50}, {60, 10}, {100, 10}, {100, 50}}),
         {{15, 15}, {95, 15}},
         {{45, 45}, {65, 45}}},
        {"a triangle strip: a square of four",
         meshOf(OF_PRIMITIVE_TRIANGLE_STRIP, {{10, 10}, {10, 50}, {50, 10}, {50, 50}}),
         {{12, 12}, {48, 48}, {30, 30}},
         {{52, 30}}},
        {"a triangle fan: a square about a corner",
         meshOf(OF_PRIMITIVE_TRIANGLE_FAN, {{10, 10}, {50, 10}, {50, 50}, {10, 50}}),
         {{12, 48}, {48, 12}},
         {{30, 52}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startFrame();
        ofSetColorHex(0xffffff);
        c.mesh.draw();
        for (const auto& [x, y] : c.lit) EXPECT_EQ(pixelAt(x, y), white) << x << ", " << y;
        for (const auto& [x, y] : c.dark) EXPECT_EQ(pixelAt(x, y), black) << x << ", " << y;
    }
}

TEST_F(GlTest, VertexColoursColourTheMeshAndTheCurrentColourComesBack) {
    ofMesh quad = meshOf(OF_PRIMITIVE_TRIANGLE_FAN, {{10, 10}, {60, 10}, {60, 60}, {10, 60}});
    quad.addColors({ofColor::red, ofColor::red, ofColor::red, ofColor::red});
    ofSetColorRGBA(ofColor::green);
    quad.draw();
    EXPECT_EQ(pixelAt(35, 35), red);
    ofDrawRect(70, 10, 10, 10);  // in the current colour again
    EXPECT_EQ(pixelAt(75, 15), green);

    // Colours mix across a triangle: red at one corner, blue at the others.
    startFrame();
    ofMesh mixed = meshOf(OF_PRIMITIVE_TRIANGLES, {{0, 0}, {150, 0}, {0, 150}});
    mixed.addColors({ofColor::red, ofColor::blue, ofColor::blue});
    mixed.draw();
    EXPECT_GT(pixelAt(2, 2).r, 240);
    EXPECT_GT(pixelAt(100, 5).b, pixelAt(100, 5).r);
}

TEST_F(GlTest, IndicesReuseVerticesAndTextureCoordinatesPlaceTheImage) {
    // A square of two triangles from four vertices.
    ofMesh square = meshOf(OF_PRIMITIVE_TRIANGLES, {{20, 20}, {40, 20}, {40, 30}, {20, 30}});
    square.addIndices({0, 1, 2, 0, 2, 3});
    ofSetColorHex(0xffffff);
    square.draw();
    EXPECT_EQ(pixelAt(21, 21), white);
    EXPECT_EQ(pixelAt(39, 29), white);
    EXPECT_EQ(pixelAt(41, 25), black);

    // The image's right half (a green pixel) over the square, crisp: texture coordinates are fractions of it.
    ofImage halves;
    ASSERT_TRUE(halves.allocate(2, 1));
    halves.setColor(0, 0, ofColor::red);
    halves.setColor(1, 0, ofColor::green);
    halves.setSmoothing(false);
    for (const auto& [u, v] : std::vector<std::pair<float, float>>{{0.5f, 0}, {1, 0}, {1, 1}, {0.5f, 1}})
        square.addTexCoord(u, v);
    startFrame();
    square.draw(halves);
    EXPECT_EQ(pixelAt(21, 21), green);
    EXPECT_EQ(pixelAt(39, 29), green);
    // Untextured drawing afterwards is not tinted by the texture.
    ofDrawRect(60, 60, 5, 5);
    EXPECT_EQ(pixelAt(62, 62), white);
}

TEST_F(GlTest, MeshesThatCannotBeDrawnAsGivenAreOneLineAndReadNothingOutOfBounds) {
    ofSetColorHex(0xffffff);
    ofMesh empty;
    ofMesh pastTheEnd = meshOf(OF_PRIMITIVE_TRIANGLES, {{0, 0}, {150, 0}, {0, 150}});
    pastTheEnd.addIndices({0, 1, 3000000000u});
    ofMesh fewColours = meshOf(OF_PRIMITIVE_TRIANGLES, {{0, 0}, {150, 0}, {0, 150}});
    fewColours.addColor(ofColor::red);
    const std::string written = captureStdout([&] {
        empty.draw();
        pastTheEnd.draw();
        pastTheEnd.draw();  // said once, until the mesh changes
        fewColours.draw();
        EXPECT_EQ(empty.getVertex(0), ofPoint());
        empty.setVertex(-1, ofPoint(1, 2));
        empty.setMode(static_cast<ofPrimitiveMode>(42));
    });
    EXPECT_EQ(written,
              "OF_ERROR: ofMesh::draw: index 3000000000 is past the last of 3 vertices; the mesh is not drawn\n"
              "OF_ERROR: ofMesh::draw: 1 colours for 3 vertices; the mesh is drawn without them\n"
              "OF_ERROR: ofMesh::getVertex: 0 is no vertex of the 0\n"
              "OF_ERROR: ofMesh::setVertex: -1 is no vertex of the 0\n"
              "OF_ERROR: ofMesh::setMode: 42 is no primitive mode; the mode stays as it was\n");
    EXPECT_EQ(empty.getMode(), OF_PRIMITIVE_TRIANGLES);
    EXPECT_EQ(pixelAt(10, 10), white);  // the mesh of too few colours, in the current colour
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // Mended, it draws.
    startFrame();
    fewColours.addColors({ofColor::red, ofColor::red});
    fewColours.draw();
    EXPECT_EQ(pixelAt(10, 10), red);
}

TEST_F(GlTest, AMeshChangedBetweenDrawsDrawsAsItIsNow) {
    ofMesh moving = meshOf(OF_PRIMITIVE_POINTS, {{10.5f, 10.5f}});
    ofSetColorHex(0xffffff);
    moving.draw();
    EXPECT_EQ(pixelAt(10, 10), white);
    moving.setVertex(0, ofPoint(30.5f, 40.5f));
    EXPECT_EQ(moving.getVertex(0), ofPoint(30.5f, 40.5f));
    startFrame();
    moving.draw();
    EXPECT_EQ(pixelAt(10, 10), black);
    EXPECT_EQ(pixelAt(30, 40), white);
    moving.clear();
    EXPECT_EQ(moving.getNumVertices(), 0);
    EXPECT_EQ(moving.getMode(), OF_PRIMITIVE_POINTS);
}
