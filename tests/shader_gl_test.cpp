// Shaders, read back from a real GL context: a fragment stage over shapes and images, a vertex stage of the
// program's own, uniforms changing the output, textures on further units, shaders over meshes and into offscreen
// targets, nesting, and the sources that do not compile or link.
#include <sparkfield/graphics/ofFbo.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/graphics/ofImage.h>
#include <sparkfield/graphics/ofMesh.h>
#include <sparkfield/graphics/ofShader.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/CaptureStdout.h"
#include "support/GlTestWindow.h"
#include "support/TemporaryDataFolder.h"

namespace {

// Draws small shapes through shader programs in a real GL context and compares single pixels read
// back with exact colours. The usual path is source text into `loadFromSource`, uniforms set
// before or after `begin`, a draw between `begin` and `end`, then `pixelAt` on a point well inside
// the shape. Failure cases instead capture standard output and check the log line, often only its
// start, because the rest is the GL driver's own wording. Several tests finish with `glGetError`,
// so a GL error left behind by the shader calls fails them even when the pixels are right.
const Rgba black{0, 0, 0, 255};
const Rgba white{255, 255, 255, 255};
const Rgba red{255, 0, 0, 255};
const Rgba green{0, 255, 0, 255};
const Rgba blue{0, 0, 255, 255};

// Uses `fragColor` and `colorVarying` without declaring them, so loading has to supply the
// declarations. With a white draw colour the output is exactly the tint.
const char* const tinted = R"(uniform vec4 tint;
void main() {
    fragColor = colorVarying * tint;
}
)";

// Red and blue swapped in the drawn image.
const char* const swapped = R"(uniform sampler2D image;
void main() {
    vec4 colour = texture(image, texcoordVarying);
    fragColor = vec4(colour.b, colour.g, colour.r, colour.a);
}
)";

const char* const plain = "void main() { fragColor = colorVarying; }\n";

// All four pixels get the same colour, so the result does not depend on which texel is sampled or
// how texels are filtered.
ofImage imageOf(const ofColor& colour) {
    ofImage image;
    image.allocate(2, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) image.setColor(x, y, colour);
    return image;
}

}  // namespace

TEST_F(GlTest, AFragmentStageColoursShapesAndItsUniformChangesTheOutput) {
    ofShader shader;
    ASSERT_TRUE(shader.loadFromSource("", tinted));
    ofSetColorRGBA(ofColor::white);
    shader.begin();
    shader.setUniform4f("tint", 1, 0, 0, 1);
    ofDrawRect(10, 10, 20, 20);
    // The uniform changes between two draws inside one begin. The first rectangle must stay red,
    // so its draw has to take the value that was set when it was issued.
    shader.setUniform4f("tint", 0, 1, 0, 1);
    ofDrawRect(40, 10, 20, 20);
    shader.end();
    ofDrawRect(70, 10, 20, 20);  // the fixed stages again
    EXPECT_EQ(pixelAt(15, 15), red);
    EXPECT_EQ(pixelAt(45, 15), green);
    EXPECT_EQ(pixelAt(75, 15), white);
    // A uniform set while the shader is not in use is kept for its next begin.
    shader.setUniform4f("tint", 0, 0, 1, 1);
    shader.begin();
    ofDrawRect(100, 10, 20, 20);
    shader.end();
    EXPECT_EQ(pixelAt(105, 15), blue);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlTest, AFragmentStageOverAnImageReadsItOnUnitZeroAndFurtherTexturesOnTheirUnits) {
    ofImage redImage = imageOf(ofColor::red);
    ofShader shader;
    ASSERT_TRUE(shader.loadFromSource("", swapped));
    shader.begin();
    // The `image` sampler is not set here: a sampler uniform starts at 0, so it reads the unit the
    // image's own draw binds. Red (1, 0, 0) with red and blue exchanged is (0, 0, 1), blue.
    redImage.draw(10, 10, 20, 20);
    shader.end();
    EXPECT_EQ(pixelAt(20, 20), blue);

    // A rectangle sampling an image put on unit 1.
    ofImage greenImage = imageOf(ofColor::green);
    ofShader sampling;
    // Samples a fixed point instead of `texcoordVarying`, so a plain rectangle can show the
    // texture without texture coordinates of its own.
    ASSERT_TRUE(sampling.loadFromSource("", R"(uniform sampler2D other;
void main() { fragColor = texture(other, vec2(0.5, 0.5)); }
)"));
    sampling.setUniformTexture("other", greenImage, 1);
    sampling.begin();
    ofDrawRect(50, 10, 20, 20);
    sampling.end();
    EXPECT_EQ(pixelAt(60, 20), green);
    // An offscreen target's texture likewise.
    ofFbo target;
    ASSERT_TRUE(target.allocate(4, 4));
    target.clear(ofColor::blue);
    // The same sampler moves from unit 1 to unit 2. Had it stayed on the earlier unit, the
    // rectangle would come out green.
    sampling.setUniformTexture("other", target, 2);
    sampling.begin();
    ofDrawRect(80, 10, 20, 20);
    sampling.end();
    EXPECT_EQ(pixelAt(90, 20), blue);
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlTest, AVertexStageOfTheProgramsOwnMovesWhatIsDrawn) {
    ofShader shader;
    // The shift is added before the matrix, so it is in drawing units: with 50, a rectangle from x
    // 10 to 30 lands at 60 to 80. `colorVarying` has to be written here because the fragment stage
    // reads it.
    ASSERT_TRUE(shader.loadFromSource(R"(uniform float shift;
void main() {
    gl_Position = modelViewProjectionMatrix * (position + vec4(shift, 0.0, 0.0, 0.0));
    colorVarying = color;
}
)",
                                      plain));
    shader.setUniform1f("shift", 50.0f);
    ofSetColorRGBA(ofColor::red);
    shader.begin();
    ofDrawRect(10, 10, 20, 20);
    shader.end();
    // The unshifted place must still be background; this would fail if the built-in vertex stage
    // were used instead.
    EXPECT_EQ(pixelAt(15, 15), black);
    EXPECT_EQ(pixelAt(65, 15), red);
}

TEST_F(GlTest, MeshesPassThroughAShaderWithTheirColoursAndDrawingIntoATargetDoesToo) {
    ofMesh mesh(OF_PRIMITIVE_TRIANGLES);
    mesh.addVertices({{10, 10}, {50, 10}, {10, 50}});
    mesh.addColors({ofColor::green, ofColor::green, ofColor::green});
    ofShader shader;
    ASSERT_TRUE(shader.loadFromSource("", tinted));
    // A white tint leaves the mesh's own vertex colours unchanged, so green in the result can only
    // have come from the mesh.
    shader.setUniform4f("tint", 1, 1, 1, 1);
    ofFbo target;
    ASSERT_TRUE(target.allocate(60, 60));
    target.begin();
    shader.begin();
    mesh.draw();
    shader.end();
    target.end();
    ofSetColorRGBA(ofColor::white);
    // The target is drawn 100 to the right, so window pixel (115, 15) is the target's (15, 15),
    // inside the triangle.
    target.draw(100, 0);
    EXPECT_EQ(pixelAt(115, 15), green);
    // The target's (55, 55) is outside the triangle, as 55 + 55 is more than 60. The expected
    // alpha is 0, unlike the opaque `black` of the bare window.
    EXPECT_EQ(pixelAt(155, 55), (Rgba{0, 0, 0, 0}));
}

// A mesh's normals reach a fragment stage in the eye's space, turned with the model-view, from the client arrays and
// from buffers alike.
TEST_F(GlTest, NormalsReachTheFragmentStageTurnedByTheModelView) {
    ofShader shader;
    // Maps each component from -1..1 to 0..1 so that a direction can be read as a colour: 1
    // becomes 255, 0 becomes about 128 and -1 becomes 0.
    ASSERT_TRUE(
        shader.loadFromSource("", "void main() { fragColor = vec4(normalize(normalVarying) * 0.5 + 0.5, 1.0); }\n"));
    ofMesh square(OF_PRIMITIVE_TRIANGLE_FAN);
    square.addVertices({{-10, -10}, {10, -10}, {10, 10}, {-10, 10}});
    square.addNormals({{1, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 0, 0}});
    ofVboMesh buffered(square);
    shader.begin();
    ofPushTransform();
    ofTranslateBy(20, 20, 0);
    square.draw();
    ofTranslateBy(40, 0, 0);
    ofRotateBy(90);  // x into the window's y, which grows downwards: the eye's -y
    square.draw();
    // This moves along the rotated axes: after the quarter turn, -40 in y is +40 in the window's
    // x, so the centre goes from (60, 20) to (100, 20).
    ofTranslateBy(0, -40, 0);
    buffered.draw();
    ofPopTransform();
    shader.end();
    // 0.5 * 255 is 127.5, which may round either way, hence the tolerance of 1. Alpha is not
    // compared.
    const auto near = [](Rgba seen, Rgba wanted) {
        return std::abs(seen.r - wanted.r) <= 1 && std::abs(seen.g - wanted.g) <= 1 && std::abs(seen.b - wanted.b) <= 1;
    };
    EXPECT_TRUE(near(pixelAt(20, 20), {255, 128, 128, 255})) << pixelAt(20, 20);
    // The normal (1, 0, 0) has become (0, -1, 0) in the eye's space, which the shader writes as
    // (128, 0, 128).
    EXPECT_TRUE(near(pixelAt(60, 20), {128, 0, 128, 255})) << pixelAt(60, 20);
    EXPECT_TRUE(near(pixelAt(100, 20), {128, 0, 128, 255})) << pixelAt(100, 20);
    const std::string said = captureStdout([&] {
        ofMesh short_(OF_PRIMITIVE_TRIANGLES);
        short_.addVertices({{0, 0}, {1, 0}, {0, 1}});
        short_.addNormal({0, 0, 1});
        short_.draw();
    });
    EXPECT_EQ(said, "OF_ERROR: ofMesh::draw: 1 normals for 3 vertices; the mesh is drawn without them\n");
}

TEST_F(GlTest, ShadersNestAndTheOuterOneComesBack) {
    ofShader outer, inner;
    ASSERT_TRUE(outer.loadFromSource("", tinted));
    ASSERT_TRUE(inner.loadFromSource("", tinted));
    outer.setUniform4f("tint", 1, 0, 0, 1);
    inner.setUniform4f("tint", 0, 1, 0, 1);
    ofSetColorRGBA(ofColor::white);
    outer.begin();
    inner.begin();
    ofDrawRect(10, 10, 10, 10);
    inner.end();
    // Drawn after the inner end but before the outer one: red shows that the outer program came
    // back, where the fixed stages would give white.
    ofDrawRect(30, 10, 10, 10);
    outer.end();
    EXPECT_EQ(pixelAt(15, 15), green);
    EXPECT_EQ(pixelAt(35, 15), red);

    // The same shader begun inside itself needs both its ends; a third end is said, the fixed stages back.
    outer.begin();
    outer.begin();
    outer.end();
    // One of the two begins is still open, so this rectangle is tinted red; the next one, after
    // the second end, is white.
    ofDrawRect(50, 10, 10, 10);
    outer.end();
    ofDrawRect(70, 10, 10, 10);
    EXPECT_EQ(captureStdout([&] { outer.end(); }),
              "OF_ERROR: ofShader::end: the shader is not in use (an end without its begin)\n");
    EXPECT_EQ(pixelAt(55, 15), red);
    EXPECT_EQ(pixelAt(75, 15), white);
    // Ends out of order: each shader's end takes away its own begin, the one begun before it comes back.
    outer.begin();
    inner.begin();
    // Removes the outer begin from beneath the inner one, which stays in use, so the next
    // rectangle is green. After the inner end nothing is left to return to.
    outer.end();
    ofDrawRect(90, 10, 10, 10);
    inner.end();
    ofDrawRect(110, 10, 10, 10);
    EXPECT_EQ(pixelAt(95, 15), green);
    EXPECT_EQ(pixelAt(115, 15), white);
}

TEST_F(GlTest, ShaderFilesLoadFromTheirPathsAndALoadThatFailsKeepsTheProgram) {
    const TemporaryDataFolder folder;
    const std::filesystem::path fragment = std::filesystem::path(folder.directory()) / "data" / "tint.frag";
    // The temporary stream is destroyed at the end of the statement, so the file is flushed and
    // closed before `load` reads it.
    std::ofstream(fragment) << tinted;
    ofShader shader;
    ASSERT_TRUE(shader.load("", fragment.string()));
    // `rfind(text, 0)` equal to 0 means "starts with"; what follows the line number is the
    // driver's text and differs between machines.
    EXPECT_EQ(captureStdout([&] {
                  EXPECT_FALSE(shader.loadFromSource("", "void main() { nonsense }\n"));
              }).rfind("OF_ERROR: ofShader::load: fragment source does not compile: fragment source:1", 0),
              0u);
    EXPECT_TRUE(shader.isLoaded());
    // The uniform is set after the failed load, so a blue rectangle proves that the earlier
    // program still runs, not just that `isLoaded` says so.
    shader.setUniform4f("tint", 0, 0, 1, 1);
    ofSetColorRGBA(ofColor::white);
    shader.begin();
    ofDrawRect(10, 10, 10, 10);
    shader.end();
    EXPECT_EQ(pixelAt(15, 15), blue);

    std::ofstream(fragment, std::ios::trunc) << "void main() {\n    fragColor = vec4(1.0);\n    oops\n}\n";
    const std::string log = captureStdout([&] { EXPECT_FALSE(shader.load("", fragment.string())); });
    EXPECT_EQ(
        log.rfind("OF_ERROR: ofShader::load: " + fragment.string() + " does not compile: " + fragment.string() + ":4",
                  0),
        0u)
        << log;
    EXPECT_EQ(log.find('\n'), log.size() - 1) << "one line";
}

TEST_F(GlTest, ShadersThatCannotBeAreOneLineAndNoProgram) {
    // An empty vertex source selects the built-in vertex stage, while a fragment source of white
    // space alone counts as empty. In the link case each stage compiles by itself, but `shade` is
    // a vec2 in one and a float in the other. The NUL is appended as a character because a string
    // built from a plain literal would end at it.
    const struct {
        const char* what;
        std::string vertex, fragment;
        std::string line;
    } cases[] = {
        {"an empty fragment source", "", " \n",
         "OF_ERROR: ofShader::load: fragment source is empty; a shader needs a fragment stage\n"},
        {"a vertex stage that does not compile", "void main() { gl_Position = 1; }", plain,
         "OF_ERROR: ofShader::load: vertex source does not compile: vertex source:1"},
        {"stages that do not link",
         "uniform vec2 shade; void main() { gl_Position = position + vec4(shade, 0.0, 0.0); }",
         "uniform float shade; void main() { fragColor = vec4(shade); }",
         "OF_ERROR: ofShader::load: vertex source and fragment source do not link: "},
        // GL would read such a source only up to the NUL: what comes after it would silently be lost.
        {"a NUL byte in the fragment source", "", std::string(plain) + '\0' + "garbage",
         "OF_ERROR: ofShader::load: fragment source holds a NUL byte; there is no program\n"},
        {"a NUL byte in the vertex source", std::string("void main() {}") + '\0', plain,
         "OF_ERROR: ofShader::load: vertex source holds a NUL byte; there is no program\n"},
    };
    for (const auto& c : cases) {
        ofShader shader;
        const std::string log = captureStdout([&] { EXPECT_FALSE(shader.loadFromSource(c.vertex, c.fragment)); });
        EXPECT_EQ(log.rfind(c.line, 0), 0u) << c.what << ": " << log;
        // The first newline must be the last character. An empty log would also satisfy this, so
        // the check of its start is what shows that a line was written.
        EXPECT_EQ(log.find('\n'), log.size() - 1) << c.what << ": one line";
        EXPECT_FALSE(shader.isLoaded()) << c.what;
    }
    // The driver's lines of several errors are joined on the one line, each at its place in the source.
    ofShader twoErrors;
    const std::string both = captureStdout(
        [&] { EXPECT_FALSE(twoErrors.loadFromSource("", "void main() {\n    x = 1.0;\n    y = 2.0;\n}\n")); });
    EXPECT_EQ(both.rfind("OF_ERROR: ofShader::load: fragment source does not compile: fragment source:2", 0), 0u)
        << both;
    EXPECT_NE(both.find("; fragment source:3"), std::string::npos) << both;
    EXPECT_EQ(both.find('\n'), both.size() - 1) << both;
    ofShader shader;
    EXPECT_EQ(captureStdout([&] { EXPECT_FALSE(shader.load("", "/nonexistent/grade.frag")); }).rfind("OF_ERROR: ", 0),
              0u);
    // A begin without a program is refused and not counted, which is why the end after it reports
    // that the shader is not in use.
    EXPECT_EQ(captureStdout([&] { shader.begin(); }),
              "OF_ERROR: ofShader::begin: no program is loaded; drawing stays as it is\n");
    EXPECT_EQ(captureStdout([&] { shader.end(); }),
              "OF_ERROR: ofShader::end: the shader is not in use (an end without its begin)\n");
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

TEST_F(GlTest, AUniformTheProgramHasNotGotIsOneWarningAndAnOutOfRangeUnitOneError) {
    ofShader shader;
    ASSERT_TRUE(shader.loadFromSource("", tinted));
    // Two sets of the same misspelt name give one warning, so a program setting a uniform each
    // frame does not flood the log.
    EXPECT_EQ(captureStdout([&] {
                  shader.setUniform1f("tnit", 1.0f);
                  shader.setUniform1f("tnit", 2.0f);
              }),
              "OF_WARNING: ofShader: fragment source has no uniform \"tnit\" (or nothing uses it); setting it does "
              "nothing\n");
    const ofImage image = imageOf(ofColor::red);
    // 8 is the first value past the last unit, 7. `tint` is no sampler, yet the unit's error is
    // the only line expected.
    EXPECT_EQ(captureStdout([&] { shader.setUniformTexture("tint", image, 8); }),
              "OF_ERROR: ofShader::setUniformTexture: 8 is no texture unit (0 to 7)\n");
    EXPECT_EQ(captureStdout([&] { shader.setUniformMatrix4f("tint", nullptr); }),
              "OF_ERROR: ofShader::setUniformMatrix4f: no matrix given for \"tint\"\n");
}
