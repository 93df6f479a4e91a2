// Parameters: widgets that change a drawing while it runs: sliders for the ring's count of circles and their size, a
// toggle for outlines, a colour and a caption typed in. A click on the canvas (not on the panel) moves the ring
// there. Dear ImGui's calls between ofGuiBegin and ofGuiEnd; CMake: Sparkfield::gui.
#include <sparkfield/ofGui.h>
#include <sparkfield/sparkfield.h>

#include <cmath>

class ParametersApp : public ofBaseApp {
public:
    void setup() override {
        ofSetTargetFrameRate(60);
        ofSetBackground(28, 30, 38);
        ofGuiSetup();
    }

    void mousePressed(int x, int y, int) override { centre = ofPoint(x, y); }

    void draw() override {
        ofSetColorRGBA(ofColor(colour[0] * 255, colour[1] * 255, colour[2] * 255));
        outlined ? ofOutlineShapes() : ofFillShapes();
        for (int k = 0; k < count; ++k) {
            const float angle = 6.2831853f * k / count;
            ofDrawCircle(centre.x + 150 * std::cos(angle), centre.y + 150 * std::sin(angle), size / 2);
        }
        ofFillShapes();
        ofSetColorRGBA(ofColor::white);
        ofDrawText(caption, centre.x - 40, centre.y + 4);

        ofGuiBegin();
        ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_Once);
        ImGui::Begin("Parameters", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
        ImGui::SliderInt("count", &count, 1, 40);
        ImGui::SliderFloat("size", &size, 4, 100);
        ImGui::Checkbox("outlined", &outlined);
        ImGui::ColorEdit3("colour", colour);
        ImGui::InputText("caption", caption, sizeof caption);
        ImGui::End();
        ofGuiEnd();
    }

private:
    int count = 12;
    float size = 40;
    bool outlined = false;
    float colour[3] = {0.95f, 0.55f, 0.2f};
    char caption[64] = "Sparkfield";
    ofPoint centre{480, 330};
};

int main() {
    ofSetupWindow(800, 600, OF_MODE_WINDOW);
    ofStartApp(new ParametersApp);
}
