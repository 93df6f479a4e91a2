// Writes every key and button the program receives, one line each, for the page tests that drive the browser's
// input: "pressed CODE" with the modifiers held ("pressed 65 shift right-shift"), "released CODE", "down BUTTON X Y",
// "dragged BUTTON X Y", "up BUTTON X Y" and "scrolled DX DY". Escape is a key like any other here.
#include <sparkfield/sparkfield.h>

#include <cstdio>

class InputCodesApp : public ofBaseApp {
public:
    void setup() override { ofSetEscapeQuitsApp(false); }

    void keyPressed(int key) override {
        std::printf("pressed %d", key);
        const struct {
            int code;
            const char* name;
        } modifiers[] = {{OF_KEY_SHIFT, "shift"},     {OF_KEY_RIGHT_SHIFT, "right-shift"},
                         {OF_KEY_CONTROL, "control"}, {OF_KEY_RIGHT_CONTROL, "right-control"},
                         {OF_KEY_ALT, "alt"},         {OF_KEY_SUPER, "super"}};
        for (const auto& modifier : modifiers)
            if (ofKeyIsDown(modifier.code)) std::printf(" %s", modifier.name);
        std::printf("\n");
    }
    void keyReleased(int key) override { std::printf("released %d\n", key); }
    void mousePressed(int x, int y, int button) override { std::printf("down %d %d %d\n", button, x, y); }
    void mouseDragged(int x, int y, int button) override { std::printf("dragged %d %d %d\n", button, x, y); }
    void mouseReleasedAt(int x, int y, int button) override { std::printf("up %d %d %d\n", button, x, y); }
    void mouseScrolled(float dx, float dy) override { std::printf("scrolled %g %g\n", dx, dy); }
};

int main() {
    ofSetupWindow(320, 240, OF_MODE_WINDOW);
    ofStartApp(new InputCodesApp);
}
