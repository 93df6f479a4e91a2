// Meshes drawn in one call, read back from a real GL context: every primitive mode, colours per vertex, texture
// coordinates, indices, and the meshes that cannot be drawn as given; each from client arrays (ofMesh) and from
// OpenGL's buffers (ofVboMesh).
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/graphics/ofImage.h>
#include <sparkfield/graphics/ofMesh.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/CaptureStdout.h"
#include "support/GlTestWindow.h"

namespace {

// Black is what a pixel must be where a mesh has drawn nothing, so the dark points of the tests
// compare with it.
const Rgba black{0, 0, 0, 255};
const Rgba white{255, 255, 255, 255};
const Rgba red{255, 0, 0, 255};
const Rgba green{0, 255, 0, 255};

// The kind of mesh cannot be deduced from the arguments, so callers name it. One list of vertices
// then serves both kinds.
template <typename Mesh>
Mesh meshOf(ofPrimitiveMode mode, const std::vector<ofPoint>& vertices) {
    Mesh mesh(mode);
    mesh.addVertices(vertices);
    return mesh;
}

// Each typed test is compiled once for ofMesh and once for ofVboMesh. The fixture is a template,
// so test bodies must reach its members through this->.
template <typename Mesh>
class MeshGlTest : public GlTest {};
using MeshKinds = ::testing::Types<ofMesh, ofVboMesh>;
TYPED_TEST_SUITE(MeshGlTest, MeshKinds);

}  // namespace

TYPED_TEST(MeshGlTest, EveryPrimitiveModeDrawsWhatItsVerticesMake) {
    // lit holds pixels that must be white and dark those that must stay black, chosen where a
    // wrong mode or a shape grown too large would draw.
    struct Case {
        const char* name;
        TypeParam mesh;
        std::vector<std::pair<int, int>> lit, dark;
    };
    // Coordinates ending in .5 run through pixel centres, so it is clear which row or column a
    // line fills. Pixel (30, 30) lies on the join that a strip would add between the two separate
    // lines, and (30, 40) on the edge that would close the line strip into a loop. The line to x =
    // 50 ends before pixel 50, so 49 is its last.
    const Case cases[] = {
        {"points",
         meshOf<TypeParam>(OF_PRIMITIVE_POINTS, {{10.5f, 10.5f}, {20.5f, 30.5f}}),
         {{10, 10}, {20, 30}},
         {{11, 10}}},
        {"lines: each pair",
         meshOf<TypeParam>(OF_PRIMITIVE_LINES, {{10, 20.5f}, {50, 20.5f}, {10, 40.5f}, {50, 40.5f}}),
         {{10, 20}, {49, 20}, {30, 40}},
         {{30, 30}, {50, 20}}},
        {"a line strip: through all",
         meshOf<TypeParam>(OF_PRIMITIVE_LINE_STRIP, {{10, 20.5f}, {50.5f, 20.5f}, {50.5f, 60}}),
         {{30, 20}, {50, 40}},
         {{30, 40}}},
        {"triangles: each three",
         meshOf<TypeParam>(OF_PRIMITIVE_TRIANGLES, {{10, 10}, {50, 10}, {10, 50}, {60, 10}, {100, 10}, {100, 50}}),
         {{15, 15}, {95, 15}},
         {{45, 45}, {65, 45}}},
        {"a triangle strip: a square of four",
         meshOf<TypeParam>(OF_PRIMITIVE_TRIANGLE_STRIP, {{10, 10}, {10, 50}, {50, 10}, {50, 50}}),
         {{12, 12}, {48, 48}, {30, 30}},
         {{52, 30}}},
        {"a triangle fan: a square about a corner",
         meshOf<TypeParam>(OF_PRIMITIVE_TRIANGLE_FAN, {{10, 10}, {50, 10}, {50, 50}, {10, 50}}),
         {{12, 48}, {48, 12}},
         {{30, 52}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh frame for each case, or the shapes of earlier cases would light the dark pixels
        // of later ones.
        this->startFrame();
        ofSetColorHex(0xffffff);
        c.mesh.draw();
        for (const auto& [x, y] : c.lit) EXPECT_EQ(this->pixelAt(x, y), white) << x << ", " << y;
        for (const auto& [x, y] : c.dark) EXPECT_EQ(this->pixelAt(x, y), black) << x << ", " << y;
    }
}

TYPED_TEST(MeshGlTest, VertexColoursColourTheMeshAndTheCurrentColourComesBack) {
    TypeParam quad = meshOf<TypeParam>(OF_PRIMITIVE_TRIANGLE_FAN, {{10, 10}, {60, 10}, {60, 60}, {10, 60}});
    quad.addColors({ofColor::red, ofColor::red, ofColor::red, ofColor::red});
    // Green is set so that a mesh ignoring its vertex colours would show: (35, 35) would then be
    // green and not red.
    ofSetColorRGBA(ofColor::green);
    quad.draw();
    EXPECT_EQ(this->pixelAt(35, 35), red);
    ofDrawRect(70, 10, 10, 10);  // in the current colour again
    EXPECT_EQ(this->pixelAt(75, 15), green);

    // Colours mix across a triangle: red at one corner, blue at the others.
    this->startFrame();
    TypeParam mixed = meshOf<TypeParam>(OF_PRIMITIVE_TRIANGLES, {{0, 0}, {150, 0}, {0, 150}});
    mixed.addColors({ofColor::red, ofColor::blue, ofColor::blue});
    mixed.draw();
    // Red fades with the distance from the corner at (0, 0): at the centre of pixel (2, 2) its
    // share is 1 - 5/150, about 246 of 255. At (100, 5) it is about 0.29, so blue outweighs it.
    EXPECT_GT(this->pixelAt(2, 2).r, 240);
    EXPECT_GT(this->pixelAt(100, 5).b, this->pixelAt(100, 5).r);

    // A component that is no number is 0 here as for the current colour: a NaN red is no red, not full red.
    this->startFrame();
    TypeParam none = meshOf<TypeParam>(OF_PRIMITIVE_TRIANGLE_FAN, {{10, 10}, {60, 10}, {60, 60}, {10, 60}});
    // Green is full, so a NaN taken as full red would show yellow instead of green.
    const ofColor noRed(NAN, 255, 0);
    none.addColors({noRed, noRed, noRed, noRed});
    none.draw();
    // The same colour goes through the current colour too; both ways of drawing must agree on the
    // NaN.
    ofSetColorRGBA(noRed);
    ofDrawRect(70, 10, 10, 10);
    EXPECT_EQ(this->pixelAt(35, 35), green);
    EXPECT_EQ(this->pixelAt(75, 15), green);
}

TYPED_TEST(MeshGlTest, IndicesReuseVerticesAndTextureCoordinatesPlaceTheImage) {
    // A square of two triangles from four vertices.
    TypeParam square = meshOf<TypeParam>(OF_PRIMITIVE_TRIANGLES, {{20, 20}, {40, 20}, {40, 30}, {20, 30}});
    // The triangles share the diagonal from vertex 0 to vertex 2. Pixel (21, 21) lies in the
    // second and (39, 29) in the first, so the two checks below show that both were drawn.
    square.addIndices({0, 1, 2, 0, 2, 3});
    ofSetColorHex(0xffffff);
    square.draw();
    EXPECT_EQ(this->pixelAt(21, 21), white);
    EXPECT_EQ(this->pixelAt(39, 29), white);
    EXPECT_EQ(this->pixelAt(41, 25), black);

    // The image's right half (a green pixel) over the square, crisp: texture coordinates are fractions of it.
    ofImage halves;
    ASSERT_TRUE(halves.allocate(2, 1));
    halves.setColor(0, 0, ofColor::red);
    halves.setColor(1, 0, ofColor::green);
    // Smoothing would blend the red pixel into the left part of the square, where (21, 21) is
    // read.
    halves.setSmoothing(false);
    // One pair for each vertex, in the order of the vertices: top left, top right, bottom right,
    // bottom left.
    for (const auto& [u, v] : std::vector<std::pair<float, float>>{{0.5f, 0}, {1, 0}, {1, 1}, {0.5f, 1}})
        square.addTexCoord(u, v);
    this->startFrame();
    square.draw(halves);
    EXPECT_EQ(this->pixelAt(21, 21), green);
    EXPECT_EQ(this->pixelAt(39, 29), green);
    // Untextured drawing afterwards is not tinted by the texture.
    ofDrawRect(60, 60, 5, 5);
    EXPECT_EQ(this->pixelAt(62, 62), white);
}

TYPED_TEST(MeshGlTest, MeshesThatCannotBeDrawnAsGivenAreOneLineAndReadNothingOutOfBounds) {
    ofSetColorHex(0xffffff);
    // Drawing a mesh without vertices is no error: the expected text below has no line for it.
    TypeParam empty;
    TypeParam pastTheEnd = meshOf<TypeParam>(OF_PRIMITIVE_TRIANGLES, {{0, 0}, {150, 0}, {0, 150}});
    // This index does not fit a signed 32-bit int, so a check made in int could take it for a
    // negative number. The message must also print it whole.
    pastTheEnd.addIndices({0, 1, 3000000000u});
    TypeParam fewColours = meshOf<TypeParam>(OF_PRIMITIVE_TRIANGLES, {{0, 0}, {150, 0}, {0, 150}});
    fewColours.addColor(ofColor::red);
    // The whole output is compared at once: the calls must stay in the order of the expected
    // lines, and one line too many fails the test.
    const std::string written = captureStdout([&] {
        empty.draw();
        pastTheEnd.draw();
        pastTheEnd.draw();  // said once, until the mesh changes
        fewColours.draw();
        // Reading a missing vertex gives a default point, and writing one changes nothing; each
        // leaves its line.
        EXPECT_EQ(empty.getVertex(0), ofPoint());
        empty.setVertex(-1, ofPoint(1, 2));
        // The casts make values that are no mode. setMode keeps the mode it had, while the
        // constructor has none to keep and falls back to triangles.
        empty.setMode(static_cast<ofPrimitiveMode>(42));
        const TypeParam made(static_cast<ofPrimitiveMode>(-1));
        EXPECT_EQ(made.getMode(), OF_PRIMITIVE_TRIANGLES);
    });
    EXPECT_EQ(written,
              "OF_ERROR: ofMesh::draw: index 3000000000 is past the last of 3 vertices; the mesh is not drawn\n"
              "OF_ERROR: ofMesh::draw: 1 colours for 3 vertices; the mesh is drawn without them\n"
              "OF_ERROR: ofMesh::getVertex: 0 is no vertex of the 0\n"
              "OF_ERROR: ofMesh::setVertex: -1 is no vertex of the 0\n"
              "OF_ERROR: ofMesh::setMode: 42 is no primitive mode; the mode stays as it was\n"
              "OF_ERROR: ofMesh: -1 is no primitive mode; the mesh makes triangles\n");
    // A mesh made without a mode makes triangles, and the refused 42 has not changed that.
    EXPECT_EQ(empty.getMode(), OF_PRIMITIVE_TRIANGLES);
    EXPECT_EQ(this->pixelAt(10, 10), white);  // the mesh of too few colours, in the current colour
    // glGetError reports an error recorded by an earlier call, so this covers the draws above as
    // well.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));

    // Mended, it draws.
    this->startFrame();
    // With these two there are three colours for three vertices, and the mesh is drawn in them.
    fewColours.addColors({ofColor::red, ofColor::red});
    fewColours.draw();
    EXPECT_EQ(this->pixelAt(10, 10), red);
}

TYPED_TEST(MeshGlTest, AMeshChangedBetweenDrawsDrawsAsItIsNow) {
    TypeParam moving = meshOf<TypeParam>(OF_PRIMITIVE_POINTS, {{10.5f, 10.5f}});
    ofSetColorHex(0xffffff);
    moving.draw();
    EXPECT_EQ(this->pixelAt(10, 10), white);
    // The change comes after a draw, when a buffered mesh may already hold the old position in its
    // buffers; the next draw must not use that.
    moving.setVertex(0, ofPoint(30.5f, 40.5f));
    EXPECT_EQ(moving.getVertex(0), ofPoint(30.5f, 40.5f));
    this->startFrame();
    moving.draw();
    EXPECT_EQ(this->pixelAt(10, 10), black);
    EXPECT_EQ(this->pixelAt(30, 40), white);
    // Clearing drops the vertices but keeps the mode, so the mesh can be filled again as the same
    // kind.
    moving.clear();
    EXPECT_EQ(moving.getNumVertices(), 0);
    EXPECT_EQ(moving.getMode(), OF_PRIMITIVE_POINTS);
}

// Not a typed test, as only ofVboMesh has buffers to copy or move.
TEST_F(GlTest, ABufferedMeshCopiesAsAValueAndDrawsWhatItHoldsNow) {
    ofVboMesh original(meshOf<ofMesh>(OF_PRIMITIVE_POINTS, {{10.5f, 10.5f}}));
    ofSetColorHex(0xffffff);
    original.draw();  // uploaded
    // Copied after the upload on purpose: if the two shared a buffer, moving the copy's point to
    // (20, 20) would move the original's as well, and (10, 10) would be black.
    ofVboMesh copy = original;
    copy.setVertex(0, ofPoint(20.5f, 20.5f));
    startFrame();
    original.draw();
    copy.draw();
    EXPECT_EQ(pixelAt(10, 10), white);
    EXPECT_EQ(pixelAt(20, 20), white);
    // Assigned another mesh's data, it uploads that at its next draw; moved, its buffers go along.
    copy = ofVboMesh(meshOf<ofMesh>(OF_PRIMITIVE_POINTS, {{30.5f, 30.5f}}));
    ofVboMesh moved = std::move(original);
    // original has been moved from and is not drawn again; its point must now come from moved, and
    // the copy's old point at (20, 20) must be gone.
    startFrame();
    copy.draw();
    moved.draw();
    EXPECT_EQ(pixelAt(30, 30), white);
    EXPECT_EQ(pixelAt(10, 10), white);
    EXPECT_EQ(pixelAt(20, 20), black);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlTest, PointsFollowThePointSizeWhichTheStyleSavesAndRestores) {
    // The vertex sits on a corner between pixels, so a point of even size spreads equally to both
    // sides.
    const ofMesh point = meshOf<ofMesh>(OF_PRIMITIVE_POINTS, {{20, 20}});
    ofSetColorHex(0xffffff);
    // Pushed before the size changes, so that the pop has the size 1 to go back to.
    ofPushStyle();
    ofSetPointSize(6);
    EXPECT_EQ(ofCurrentStyle().pointSize, 6.0f);
    point.draw();
    ofPopStyle();
    EXPECT_EQ(ofCurrentStyle().pointSize, 1.0f);
    EXPECT_EQ(pixelAt(17, 17), white);  // six pixels about (20, 20): 17 to 22
    EXPECT_EQ(pixelAt(22, 22), white);
    EXPECT_EQ(pixelAt(23, 23), black);
    startFrame();
    point.draw();
    // At size 6 this pixel would be lit; black shows that the restored size reaches the drawing
    // and not only the style's record.
    EXPECT_EQ(pixelAt(19, 19), black);
    // A size of 0 is refused, and the line names the size kept.
    EXPECT_EQ(captureStdout([] { ofSetPointSize(0); }),
              "OF_ERROR: ofSetPointSize: 0 is no point size; the size stays 1\n");
}
