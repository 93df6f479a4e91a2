// A million points in one mesh, drawn in one call: a disc of points circling its centre, the inner ones faster,
// coloured by ring and by the eighth of the circle they start in, so that the rings turn visibly against each other.
// Each frame moves every vertex on the CPU and draws the mesh, kept in OpenGL's buffers (an ofVboMesh: one upload a
// frame, of the vertices as they are now). In the corner, a label: four vertices shared by two triangles through
// indices, textured with a two-pixel image.
#include <sparkfield/sparkfield.h>

#include <cmath>
#include <vector>

class MeshPointsApp : public ofBaseApp {
public:
    void setup() override {
        ofSetTargetFrameRate(60);
        ofSetBackground(ofColor(10, 10, 20));
        const ofColor bands[] = {ofColor::fromHex(0xffd040), ofColor::fromHex(0xff7040), ofColor::fromHex(0xd040a0),
                                 ofColor::fromHex(0x6040ff), ofColor::fromHex(0x40c0ff)};
        for (int k = 0; k < count; ++k) {
            // Uniform over the disc's area: the radius goes as the square root of a uniform draw.
            const float radius = 200.0f * std::sqrt(ofRandom(1.0f)), degrees = ofRandom(360.0f);
            rings.push_back({radius, degrees, 60.0f / (radius + 20.0f)});
            points.addVertex(ofPoint(320, 240));
            // The innermost ring is one colour; the others change colour every eighth of the circle.
            const int ring = static_cast<int>(radius / 40.0f), eighth = static_cast<int>(degrees / 45.0f);
            points.addColor(bands[ring == 0 ? 0 : (ring + eighth) % 5]);
        }

        swatch.allocate(2, 1);
        swatch.setColor(0, 0, bands[0]);
        swatch.setColor(1, 0, bands[3]);
        swatch.setSmoothing(false);
        label.addVertices({{10, 10}, {90, 10}, {90, 30}, {10, 30}});
        for (const ofPoint& corner : {ofPoint(0, 0), ofPoint(1, 0), ofPoint(1, 1), ofPoint(0, 1)})
            label.addTexCoord(corner.x, corner.y);
        label.addIndices({0, 1, 2, 0, 2, 3});
    }

    void update() override {
        for (int k = 0; k < count; ++k) {
            Ring& ring = rings[k];
            ring.degrees += ring.speed;
            const float radians = ofDegToRad(ring.degrees);
            points.setVertex(k, ofPoint(320 + ring.radius * std::cos(radians), 240 + ring.radius * std::sin(radians)));
        }
    }

    void draw() override {
        points.draw();
        label.draw(swatch);
    }

private:
    struct Ring {
        float radius, degrees, speed;
    };
    static constexpr int count = 1000000;
    std::vector<Ring> rings;
    ofVboMesh points{OF_PRIMITIVE_POINTS};
    ofMesh label;
    ofImage swatch;
};

int main() {
    ofSetupWindow(640, 480, OF_MODE_WINDOW);
    ofStartApp(new MeshPointsApp);
}
