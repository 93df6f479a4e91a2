// A program of the tests' for the Windows build: started in a folder the test names (in any characters), it loads
// data/picture.png through the data folder's absolute path, writes what it loaded from where, draws it over the
// window, and runs until Escape.
#include <sparkfield/sparkfield.h>

#include <cstdio>

class PathsApp : public ofBaseApp {
public:
    void setup() override {
        const std::string path = ofDataPath("picture.png", true);
        const bool loaded = picture.load(path);
        std::printf("%s %s %dx%d\n", loaded ? "loaded" : "not loaded", path.c_str(), picture.width(), picture.height());
        std::fflush(stdout);
    }
    void draw() override { picture.draw(0, 0, 320, 240); }

private:
    ofImage picture;
};

int main() {
    ofSetupWindow(320, 240, OF_MODE_WINDOW);
    ofStartApp(new PathsApp);
}
