// A small game from a sprite sheet: a ship that the arrow keys turn and push (held keys), coins it collects (a
// rectangle against circles), and the score centred at the top. The sheet is painted pixel by pixel at the start;
// each sprite is drawn from it about its centre, turned and scaled, and the spare ships in the corner mirrored.
#include <sparkfield/sparkfield.h>

#include <cmath>
#include <vector>

class SpritesApp : public ofBaseApp {
public:
    void setup() override {
        ofSetTargetFrameRate(60);
        ofSetBackground(ofColor(16, 24, 40));
        paintSheet();
        sheet.setSmoothing(false);           // pixel art stays crisp when scaled
        sheet.setAnchorPercent(0.5f, 0.5f);  // sprites are placed, turned and scaled about their centres
        for (int i = 0; i < 6; ++i) coins.push_back(randomPlace());
    }

    void update() override {
        if (ofKeyIsDown(OF_KEY_LEFT)) heading -= 4;
        if (ofKeyIsDown(OF_KEY_RIGHT)) heading += 4;
        if (ofKeyIsDown(OF_KEY_UP)) velocity += ofxVec2f(0, -0.3f).rotated(heading);
        velocity *= 0.97f;
        ship += velocity;
        ship.x = ofWrap(ship.x, 0, static_cast<float>(ofWindowWidth()));
        ship.y = ofWrap(ship.y, 60, static_cast<float>(ofWindowHeight()));

        const ofRectangle hull = ofRectangle::fromCenter(ship, 28, 28);
        for (ofxVec2f& coin : coins)
            if (hull.intersectsCircle(coin, 8)) {
                ++score;
                coin = randomPlace();
            }
    }

    void draw() override {
        ofSetColorRGBA(ofColor::white);  // sprites as they are painted
        for (const ofxVec2f& coin : coins) {
            ofPushTransform();
            ofTranslateBy(coin.x, coin.y, 0);
            ofScaleBy(1.0f + 0.15f * ofSignedNoise(ofElapsedMillis() / 300.0f + coin.x), 1.0f);  // a coin spins
            sheet.drawSubsection(0, 0, 16, 16, 16, 0, 16, 16);
            ofPopTransform();
        }

        ofPushTransform();
        ofTranslateBy(ship.x, ship.y, 0);
        ofRotateBy(heading);
        sheet.drawSubsection(0, 0, 32, 32, 0, 0, 16, 16);  // the ship at twice its size
        ofPopTransform();

        // Spare ships, mirrored (their shade on the left): a negative width draws the sprite flipped.
        for (int i = 0; i < 3; ++i) sheet.drawSubsection(24.0f + 40 * i, 30, -32, 32, 0, 0, 16, 16);

        const std::string text = "score " + ofIntToString(score);
        const ofRectangle box = ofTextBoundingBox(text, 0, 0);
        ofSetColorRGBA(ofColor::yellow);
        ofDrawText(text, (ofWindowWidth() - box.width) / 2, 36);
    }

private:
    // Two 16 x 16 sprites side by side: a ship (an arrow pointing up, its nose orange, its right side in shade) and a
    // coin.
    void paintSheet() {
        sheet.allocate(32, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const float across = std::abs(x - 7.5f);
                if (y >= 2 && y <= 14 && across <= (y - 2) * 0.55f) {
                    const ofColor body = x < 8 ? ofColor(90, 200, 255) : ofColor(40, 120, 200);  // lit from the left
                    sheet.setColor(x, y, y < 6 ? ofColor::orange : body);
                }
                if (ofDist(x + 0.5f, y + 0.5f, 8, 8) < 7)
                    sheet.setColor(16 + x, y, ofDist(x, y, 6, 6) < 3 ? ofColor(255, 250, 200) : ofColor(240, 190, 40));
            }
    }

    ofxVec2f randomPlace() const {
        return ofxVec2f(ofRandom(20, ofWindowWidth() - 20.0f), ofRandom(80, ofWindowHeight() - 20.0f));
    }

    ofImage sheet;
    ofxVec2f ship{320, 280}, velocity;
    float heading = 0;
    std::vector<ofxVec2f> coins;
    int score = 0;
};

int main() {
    ofSetupWindow(640, 480, OF_MODE_WINDOW);
    ofStartApp(new SpritesApp);
}
