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

std::string base64(const std::vector<unsigned char>& bytes) {
    static const char* const digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t k = 0; k < bytes.size(); k += 3) {
        const unsigned n =
            bytes[k] << 16 | (k + 1 < bytes.size() ? bytes[k + 1] << 8 : 0) | (k + 2 < bytes.size() ? bytes[k + 2] : 0);
        text += digits[n >> 18 & 63];
        text += digits[n >> 12 & 63];
        text += k + 1 < bytes.size() ? digits[n >> 6 & 63] : '=';
        text += k + 2 < bytes.size() ? digits[n & 63] : '=';
    }
    return text;
}

// A square of side 60 facing +z, in a buffer of its four corners (floats) and six 16-bit indices, held by a node moved
// by `translation`; `accessors`, `nodes` and `indices` as given (the file's lies go there).
std::string gltf(const std::string& translation = "[0, 0, 0]", int positionCount = 4, unsigned lastIndex = 3,
                 const std::string& children = "") {
    std::vector<unsigned char> buffer;
    const float corners[] = {-30, -30, 0, 30, -30, 0, 30, 30, 0, -30, 30, 0};
    const unsigned short indices[] = {0, 1, 2, 0, 2, static_cast<unsigned short>(lastIndex)};
    buffer.insert(buffer.end(), reinterpret_cast<const unsigned char*>(corners),
                  reinterpret_cast<const unsigned char*>(corners) + sizeof corners);
    buffer.insert(buffer.end(), reinterpret_cast<const unsigned char*>(indices),
                  reinterpret_cast<const unsigned char*>(indices) + sizeof indices);
    return R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
"nodes": [{"mesh": 0, "translation": )" +
           translation + children + R"(}],
"meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "indices": 1, "material": 0}]}],
"materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0, 1, 0, 1]}}],
"buffers": [{"byteLength": 60, "uri": "data:application/octet-stream;base64,)" +
           base64(buffer) + R"("}],
"bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 48}, {"buffer": 0, "byteOffset": 48, "byteLength": 12}],
"accessors": [{"bufferView": 0, "componentType": 5126, "count": )" +
           std::to_string(positionCount) + R"(, "type": "VEC3"},
              {"bufferView": 1, "componentType": 5123, "count": 6, "type": "SCALAR"}]}
)";
}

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
    // The model drawn in green by the default camera, in a new frame.
    static void drawnInGreen(const ofModel& model) {
        startFrame();
        ofCamera camera;
        camera.begin();
        ofSetColorRGBA(ofColor::green);
        model.draw();
        camera.end();
    }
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
    drawnInGreen(model);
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

TEST_F(ModelGlTest, AGltfSquareIsDrawnWhereItsNodePutsItInItsMaterialsColour) {
    ofModel model;
    ASSERT_TRUE(model.load(write("square.gltf", gltf("[40, 0, 0]"))));
    ASSERT_EQ(model.getNumMeshes(), 1);
    EXPECT_EQ(model.getMesh(0).getNumVertices(), 6);
    EXPECT_EQ(model.getMesh(0).getNormal(0), ofPoint(0, 0, 1));  // computed: the file has none
    EXPECT_EQ(model.getBoundsMin(), ofPoint(10, -30, 0));
    startFrame();
    ofCamera camera;
    camera.begin();
    model.draw();
    camera.end();
    EXPECT_EQ(pixelAt(100 + 40, 75), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(pixelAt(100 - 40, 75), (Rgba{0, 0, 0, 255}));
}

TEST_F(ModelGlTest, GltfFilesThatLieAreOneLineAndAnEmptyModel) {
    const std::string lies =
        "names data it does not hold (an accessor, buffer, node or index past what it has); the model is empty\n";
    struct Case {
        const char* name;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"an accessor past its buffer's end", gltf("[0, 0, 0]", 1000)},
        {"an index past the vertices", gltf("[0, 0, 0]", 4, 9)},
        {"a node that holds itself", gltf("[0, 0, 0]", 4, 3, R"(, "children": [0])")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = write("lying.gltf", c.text);
        ofModel model;
        EXPECT_EQ(captureStdout([&] { EXPECT_FALSE(model.load(path)); }),
                  "OF_ERROR: ofModel::load: " + path + " " + lies);
        EXPECT_EQ(model.getNumMeshes(), 0);
    }
    const std::string notJson = write("not.gltf", "{ this is not JSON");
    ofModel model;
    EXPECT_EQ(captureStdout([&] {
                  EXPECT_FALSE(model.load(notJson));
              }).rfind("OF_ERROR: ofModel::load: " + notJson + " cannot be read as glTF (", 0),
              0u);
}

// What a model names beside it is read only where it is a regular file of at most 256 MiB: a glTF's buffer that is a
// device or a huge file makes one line and an empty model, an OBJ's materials that are a device none (the model is
// drawn in the drawing colour); neither is read on without end.
TEST_F(ModelGlTest, WhatAModelNamesBesideItIsReadOnlyWhereItIsARegularFileOfAtMost256MiB) {
    std::filesystem::create_symlink("/dev/zero", folder / "zero.bin");
    std::filesystem::resize_file(write("huge.bin", ""), 300L << 20);  // sparse: nothing written
    for (const std::string name : {"zero.bin", "huge.bin"}) {
        SCOPED_TRACE(name);
        std::string text = gltf();
        const std::size_t uri = text.find("data:application");
        text.replace(uri, text.find('"', uri) - uri, name);
        const std::string path = write("outside.gltf", text);
        ofModel model;
        const std::string said = captureStdout([&] { EXPECT_FALSE(model.load(path)); });
        EXPECT_EQ(said.rfind("OF_ERROR: ofModel::load: " + path + " cannot be read as glTF (", 0), 0u) << said;
        EXPECT_NE(said.find("no regular file of at most 256 MiB"), std::string::npos) << said;
        EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
        EXPECT_EQ(model.getNumMeshes(), 0);
    }
    std::filesystem::create_symlink("/dev/zero", folder / "cube.mtl");
    ofModel model;
    EXPECT_EQ(captureStdout([&] { EXPECT_TRUE(model.load(write("cube.obj", cube))); }), "");
    ASSERT_EQ(model.getNumMeshes(), 1);
    drawnInGreen(model);
    EXPECT_EQ(pixelAt(100, 75), (Rgba{0, 255, 0, 255}));
}
