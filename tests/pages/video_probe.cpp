// A page that plays a clip of three seconds at 10 frames a second, red, then green, then blue, and writes each new
// frame it shows as "frame N RRGGBB" (its number and the colour at its centre) once the page knows the frame rate;
// "done" at the end; then seeks to frame 15 and writes "sought N RRGGBB" for the frame that shows.
#include <sparkfield/sparkfield.h>

#include <cstdio>

class VideoProbe : public ofBaseApp {
public:
    explicit VideoProbe(const char* clipPath) : path(clipPath) {}

    void setup() override {
        if (!clip.load(path)) return;
        clip.play();
    }

    void update() override {
        clip.update();
        if (clip.isFrameNew() && clip.getFrameRate() > 0) say(sought ? "sought" : "frame");
        if (!sought && clip.getIsMovieDone()) {
            std::printf("done\n");
            std::fflush(stdout);
            clip.setFrame(15);
            sought = true;
        }
    }

    void draw() override { clip.draw(0, 0, ofWindowWidth(), ofWindowHeight()); }

private:
    void say(const char* what) {
        const ofImage& frame = clip.getImage();
        const ofColor centre = frame.getColor(frame.width() / 2, frame.height() / 2);
        std::printf("%s %d %02x%02x%02x\n", what, clip.getCurrentFrame(), static_cast<int>(centre.r),
                    static_cast<int>(centre.g), static_cast<int>(centre.b));
        std::fflush(stdout);
    }

    const char* path;
    ofVideoPlayer clip;
    bool sought = false;
};

int main() {
    ofSetupWindow(160, 120, OF_MODE_WINDOW);
    ofStartApp(new VideoProbe(SPARKFIELD_VIDEO_PROBE_CLIP));
}
