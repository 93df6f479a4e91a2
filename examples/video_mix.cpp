// Video under drawing: a clip (data/videos/clip.webm, VP9 with its sound) played in a loop across the window, sparks
// rising over it in additive light, and the rates of both: the video's frames a second and the window's. Space
// pauses the clip, the left and right arrows seek by a second.
#include <sparkfield/sparkfield.h>

#include <algorithm>

#include <cstdio>
#include <vector>

class VideoMixApp : public ofBaseApp {
public:
    void setup() override {
        ofSetTargetFrameRate(60);
        ofSetBackground(ofColor::black);
        if (clip.load(ofDataPath("videos/clip.webm"))) {
            clip.setLoop(true);
            clip.play();
        }
    }

    void update() override {
        clip.update();
        if (clip.isFrameNew()) ++framesShown;
        const float seconds = ofElapsedSeconds();
        if (seconds - countedSince >= 1) {
            videoRate = framesShown / (seconds - countedSince);
            framesShown = 0;
            countedSince = seconds;
        }
        if (sparks.size() < 160) sparks.push_back({ofRandom(120, 520), 360, ofRandom(-0.4f, 0.4f), ofRandom(1, 3)});
        for (Spark& spark : sparks) {
            spark.x += spark.drift;
            spark.y -= spark.rise;
            if (spark.y < 40) spark.y = 360, spark.x = ofRandom(120, 520);
        }
    }

    void draw() override {
        clip.draw(0, 0, ofWindowWidth(), ofWindowHeight());
        ofPushStyle();
        ofEnableBlendMode(OF_BLENDMODE_ADD);
        for (const Spark& spark : sparks) {
            ofSetColorRGBA(255, 160, 60, 90);
            ofDrawCircle(spark.x, spark.y, 6);
            ofSetColorRGBA(255, 230, 180, 200);
            ofDrawCircle(spark.x, spark.y, 2);
        }
        ofPopStyle();
        char line[96];
        std::snprintf(line, sizeof line, "video %.1f fps  window %.1f fps  %s", videoRate, ofMeasuredFrameRate(),
                      clip.isPaused() ? "paused" : "");
        ofSetColorRGBA(ofColor(240, 240, 230));
        ofDrawText(line, 40, 16);
    }

    void keyPressed(int key) override {
        if (key == ' ') clip.setPaused(!clip.isPaused());
        const float second = clip.getDuration() > 0 ? 1 / clip.getDuration() : 0;
        if (key == OF_KEY_RIGHT) clip.setPosition(std::min(clip.getPosition() + second, 1.0f));
        if (key == OF_KEY_LEFT) clip.setPosition(std::max(clip.getPosition() - second, 0.0f));
    }

private:
    struct Spark {
        float x, y, drift, rise;
    };
    ofVideoPlayer clip;
    std::vector<Spark> sparks;
    int framesShown = 0;
    float countedSince = 0;
    float videoRate = 0;
};

int main() {
    ofSetupWindow(640, 360, OF_MODE_WINDOW);
    ofStartApp(new VideoMixApp);
}
