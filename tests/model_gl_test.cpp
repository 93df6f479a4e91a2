// Models read from OBJ files the test writes, drawn into a real GL context: a cube of a material's colour where the
// camera sees it, its normals computed, and files that cannot be or that lie, one line each and an empty model.
#include <sparkfield/graphics/ofCamera.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/graphics/ofModel.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/CaptureStdout.h"
#include "support/GlTestWindow.h"

namespace {

// A cube of side 60 about the origin, its six faces as quads counter-clockwise from outside, in material "red".
const char* const cube = R"(mtllib cube.mtl
v -30 -30  30
v  30 -30  30
v  30  30  30
v -30  30  30
v -30 -30 -30
v  30 -30 -30
v  30  30 -30
v -30  30 -30
usemtl red
f 1 2 3 4
f 6 5 8 7
f 5 1 4 8
f 2 6 7 3
f 4 3 7 8
f 5 6 2 1
)";

class ModelGlTest : public GlTest {
protected:
    std::string write(const std::string& name, const std::string& text) {
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("sparkfield-model-" + std::to_string(::getpid()));
    void SetUp() override {
        GlTest::SetUp();
        std::filesystem::create_directories(folder);
    }
};

}  // namespace

TEST_F(ModelGlTest, AnObjCubeIsDrawnInItsMaterialsColourWhereTheCameraSeesIt) {
    write("cube.mtl", "newmtl red\nKd 1 0 0\n");
    ofModel model;
    ASSERT_TRUE(model.load(write("cube.obj", cube)));
    ASSERT_EQ(model.getNumMeshes(), 1);
    const ofMesh& mesh = model.getMesh(0);
    EXPECT_EQ(mesh.getNumVertices(), 36);
    EXPECT_EQ(mesh.getNormal(0), ofPoint(0, 0, 1));  // the front face's, computed
    EXPECT_EQ(model.getBoundsMin(), ofPoint(-30, -30, -30));
    EXPECT_EQ(model.getBoundsMax(), ofPoint(30, 30, 30));
    startFrame();
    ofCamera camera;
    camera.begin();
    ofSetColorRGBA(ofColor::green);
    model.draw();
    camera.end();
    EXPECT_EQ(pixelAt(100, 75), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(10, 10), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(ofCurrentStyle().color, ofColor::green);  // the drawing colour as it was
}

TEST_F(ModelGlTest, FilesThatCannotBeReadOrThatLieAreOneLineAndAnEmptyModel) {
    struct Case {
        const char* name;
        std::string text;
        std::string line;  // after "OF_ERROR: ofModel::load: <path> "
    };
    const std::vector<Case> cases = {
        {"an index past the vertices", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 9\n",
         "names a vertex, normal or texture coordinate it does not define; the model is empty\n"},
        {"a normal it does not define", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1//1 2//1 3//1\n",
         "names a vertex, normal or texture coordinate it does not define; the model is empty\n"},
        {"no faces", "just words\n\x01\x02\x03 and bytes\n", "has no faces; the model is empty\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = write("lying.obj", c.text);
        ofModel model;
        bool loaded = true;
        EXPECT_EQ(captureStdout([&] { loaded = model.load(path); }), "OF_ERROR: ofModel::load: " + path + " " + c.line);
        EXPECT_FALSE(loaded);
        EXPECT_EQ(model.getNumMeshes(), 0);
    }
    const std::string huge = (folder / "huge.obj").string();
    std::filesystem::resize_file(write("huge.obj", ""), 300L << 20);  // sparse: nothing written
    ofModel model;
    EXPECT_EQ(captureStdout([&] { EXPECT_FALSE(model.load(huge)); }),
              "OF_ERROR: ofModel::load: " + huge + " is larger than 256 MiB; the model is empty\n");
    EXPECT_EQ(captureStdout([&] {
                  EXPECT_FALSE(model.load((folder / "missing.obj").string()));
              }).rfind("OF_ERROR: ofModel::load: ", 0),
              0u);
}
