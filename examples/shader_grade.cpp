// Shader grade: a fragment shader over an image. The image (bands of colour and a rainbow, made in code) is drawn
// as it is on the left and through a colour grade on the right: its saturation follows the mouse across the window
// (grey at the left edge, twice as vivid at the right) and a warm tint is added. The shader's one source runs on
// both renderers of the desktop and in the browser.
#include <sparkfield/sparkfield.h>

#include <string>

// The image being drawn is on texture unit 0, where the sampler points; colorVarying is the current colour.
const char* const grade = R"(uniform sampler2D image;
uniform float saturation;
void main() {
    vec4 colour = texture(image, texcoordVarying) * colorVarying;
    float grey = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
    vec3 graded = mix(vec3(grey), colour.rgb, saturation) * vec3(1.08, 1.0, 0.9);
    fragColor = vec4(clamp(graded, 0.0, 1.0), colour.a);
}
)";

class ShaderGradeApp : public ofBaseApp {
public:
    void setup() override {
        ofSetTargetFrameRate(60);
        ofSetBackground(ofColor(24, 24, 32));
        makeImage();
        // An empty vertex source: the layer's own vertex stage.
        if (!shader.loadFromSource("", grade)) ofExit(1);
    }

    void draw() override {
        ofSetColorRGBA(ofColor::white);
        image.draw(20, 90);
        shader.begin();
        shader.setUniform1f("saturation", saturation);
        image.draw(330, 90);
        shader.end();
        ofDrawText("as it is", 20, 70);
        ofDrawText("graded: saturation " + ofRealToString(saturation, 2), 330, 70);
        ofDrawText("Move the mouse across the window to change the saturation.", 20, 420);
    }

    void mouseMoved(int x, int) override { saturation = 2.0f * x / ofWindowWidth(); }

private:
    // Three bands of colour above a rainbow that darkens downwards.
    void makeImage() {
        image.allocate(290, 290);
        const ofColor bands[] = {ofColor(230, 60, 60), ofColor(60, 180, 90), ofColor(60, 110, 230)};
        for (int y = 0; y < 290; ++y)
            for (int x = 0; x < 290; ++x) {
                const ofColor rainbow = ofColor::fromHsb(360.0f * x / 290, 0.9f, 1.0f - (y - 150) / 200.0f);
                image.setColor(x, y, y < 150 ? bands[x * 3 / 290] : rainbow);
            }
    }

    ofImage image;
    ofShader shader;
    float saturation = 0.3f;
};

int main() {
    ofSetupWindow(640, 480, OF_MODE_WINDOW);
    ofStartApp(new ShaderGradeApp);
}
