// A fixed scene of meshes, offscreen targets and shaders, for the tests to look at on the desktop and, as a page, in
// the browser: the same pixels (gpu_scene_checks.txt) must show in both. Everything is made in setup and drawn each
// frame on black:
//  row 1: a mesh of each primitive mode in white (points 4 pixels wide);
//  row 2: a mesh coloured per vertex, an indexed mesh textured with a red | green image, an ofVboMesh;
//  row 3: a blue target with a red one nested in it, drawn at its size and at half; a target holding text and an
//         image;
//  row 4: one shader drawn twice with its uniform changed between, a shader swapping red and blue over the image;
//  above the window, a strip of 100 000 vertices (more than a draw takes in the browser).
#include <sparkfield/sparkfield.h>

#include <vector>

namespace {

ofMesh meshOf(ofPrimitiveMode mode, const std::vector<ofPoint>& vertices) {
    ofMesh mesh(mode);
    mesh.addVertices(vertices);
    return mesh;
}

const char* const tinted = "uniform vec4 tint;\nvoid main() { fragColor = colorVarying * tint; }\n";
const char* const swapped = R"(uniform sampler2D image;
void main() {
    vec4 colour = texture(image, texcoordVarying);
    fragColor = vec4(colour.b, colour.g, colour.r, colour.a);
}
)";

}  // namespace

class GpuScene : public ofBaseApp {
public:
    void setup() override {
        ofSetBackground(ofColor(0, 0, 0));
        modes = {meshOf(OF_PRIMITIVE_POINTS, {{30, 30}}),
                 meshOf(OF_PRIMITIVE_LINES, {{70, 20.5f}, {110, 20.5f}, {70, 40.5f}, {110, 40.5f}}),
                 meshOf(OF_PRIMITIVE_LINE_STRIP, {{130, 20.5f}, {170.5f, 20.5f}, {170.5f, 50}}),
                 meshOf(OF_PRIMITIVE_TRIANGLES, {{190, 10}, {230, 10}, {190, 50}}),
                 meshOf(OF_PRIMITIVE_TRIANGLE_STRIP, {{250, 10}, {250, 50}, {290, 10}, {290, 50}}),
                 meshOf(OF_PRIMITIVE_TRIANGLE_FAN, {{310, 10}, {350, 10}, {350, 50}, {310, 50}})};

        coloured = meshOf(OF_PRIMITIVE_TRIANGLES, {{10, 70}, {60, 70}, {10, 120}});
        coloured.addColors({ofColor::red, ofColor::red, ofColor::red});
        halves.allocate(2, 1);
        halves.setColor(0, 0, ofColor::red);
        halves.setColor(1, 0, ofColor::green);
        halves.setSmoothing(false);
        textured = meshOf(OF_PRIMITIVE_TRIANGLES, {{70, 70}, {130, 70}, {130, 110}, {70, 110}});
        for (const ofPoint& corner : {ofPoint(0, 0), ofPoint(1, 0), ofPoint(1, 1), ofPoint(0, 1)})
            textured.addTexCoord(corner.x, corner.y);
        textured.addIndices({0, 1, 2, 0, 2, 3});
        buffered = ofVboMesh(meshOf(OF_PRIMITIVE_TRIANGLES, {{150, 70}, {200, 70}, {150, 120}}));
        buffered.addColors({ofColor::blue, ofColor::blue, ofColor::blue});

        // Above the window: a strip larger than a batch, drawn on its own.
        for (int vertex = 0; vertex < 100000; ++vertex) {
            largeStrip.addVertex(ofPoint(static_cast<float>(vertex % 640), -10.0f - static_cast<float>(vertex % 2)));
            largeStrip.addColor(ofColor::white);
        }

        smooth.allocate(20, 20, 4);
        outer.allocate(100, 100);
        inner.allocate(20, 20);
        writing.allocate(100, 40);
        tint.loadFromSource("", tinted);
        swap.loadFromSource("", swapped);
    }

    void draw() override {
        ofSetColorRGBA(ofColor::white);
        ofSetPointSize(4);
        for (const ofMesh& mesh : modes) mesh.draw();
        ofSetPointSize(1);
        coloured.draw();
        textured.draw(halves);
        buffered.draw();
        largeStrip.draw();

        outer.clear(ofColor::blue);
        inner.clear(ofColor::red);
        outer.begin();
        inner.draw(40, 40);
        outer.end();
        outer.draw(10, 150);
        outer.draw(130, 150, 50, 50);
        // A multisampled target: white above y = 10.5, its row 10 half covered by each of its four samples' places.
        smooth.clear(ofColor(0, 0, 0, 255));
        smooth.begin();
        ofSetColorRGBA(ofColor::white);
        ofDrawRect(0, 0, 20, 10.5f);
        smooth.end();
        smooth.draw(400, 150);
        writing.clear(ofColor(40, 40, 40, 255));
        writing.begin();
        ofDrawText("Hi", 5, 20);
        halves.draw(60, 10, 30, 20);
        writing.end();
        writing.draw(200, 150);

        tint.begin();
        tint.setUniform4f("tint", 1, 0, 0, 1);
        ofDrawRect(10, 280, 40, 40);
        tint.setUniform4f("tint", 0, 1, 0, 1);
        ofDrawRect(60, 280, 40, 40);
        tint.end();
        swap.begin();
        halves.draw(110, 280, 40, 40);
        swap.end();
    }

private:
    std::vector<ofMesh> modes;
    ofMesh coloured, textured;
    ofMesh largeStrip{OF_PRIMITIVE_TRIANGLE_STRIP};
    ofImage halves;
    ofVboMesh buffered;
    ofFbo outer, inner, writing, smooth;
    ofShader tint, swap;
};

int main() {
    ofSetupWindow(640, 480, OF_MODE_WINDOW);
    ofStartApp(new GpuScene);
}
