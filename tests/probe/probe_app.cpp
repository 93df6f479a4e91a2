// A probe program for the runner: an application and a listener on every core event that write each call they
// see, with its arguments, to standard output, one line each. Options:
//   --no-app        run with a null application (only the listeners write)
//   --fps N         ofSetTargetFrameRate(N) in setup
//   --mode M        open the window in mode M (0 window, 1 full screen, 2 game mode)
//   --quiet-frames  do not write update and draw lines (for long runs)
//   --timing        write "idle <ms>" with ofElapsedMillis at every update (for pacing checks)
//   --vsync         ofSetVSync(true) in setup
//   --setup-waits-for PATH  setup returns only once the file PATH exists (the test holds the first frame back)
//   --trail         auto-clear off, and each frame draws a white 10x10 square 20 pixels right of the last one
//   --leak N        lose N bytes of its own in setup (the memory checker's own test)
//   --size WxH      open a window of that size instead of 640x480
//   --escape-kept   ofSetEscapeQuitsApp(false): Escape is a key like any other
//   --glfw          run on the GLFW window instead of the GLUT window
//   --host-loop     (with --glfw) a loop of the probe's own drives the window's frame steps
//   --held          at each update, writes "held ..." when what ofKeyIsDown and ofMouseButtonIsDown say has changed
//   --tone          in setup, a sound stream of two channels at 44100 Hz (writes "sound setup 1", or 0 and the
//                   layer's line where it fails) playing a 440 Hz sine on the left and 660 Hz on the right at half
//                   of full scale; "audioOut after exit" at the end if a buffer came once exit had begun
//   --tone-throws   (with --tone) audioOut throws after filling each buffer
//   --listen N      in setup, a sound stream of two input channels at 44100 Hz ("sound setup 1"); once N frames have
//                   come from the first that is not silence, writes "heard N exact" if they are the input test's
//                   pattern (support/SoundPattern.h) sample for sample, else "heard mismatch at F"
//   --gpu-drawing   each frame draws a green ofVboMesh triangle over (20,20)-(60,60), a red multisampled ofFbo at
//                   (100,20) 40x40 and a white rectangle at (180,20) 40x40 through a shader that paints it blue; the
//                   three are made in setup and let go only as the process ends, after the window's last frame
// Careless programs, each doing what its option says:
//   --target-left-open  each frame draws a white square 10x10 at (10 + 20 n, 10) for its n-th frame (n at most 20),
//                       then begins an offscreen target and never ends it
//   --log-channel      in setup, a log channel with a captured prefix writes "channel <line>"; exit logs a line
//   --watchdog N       a thread of its own calls ofExit(N) once three frames have been drawn
//   --exit-in-exit N   the application's exit calls ofExit(N)
//   --slow-exit        the application's exit blocks for a minute
//   --start-again      setup calls ofStartApp again
//   --clear-draw-event setup clears every drawEvent listener
//   --before-window    calls window functions and draws text before ofSetupWindow
//   --no-window        calls ofStartApp without ofSetupWindow
//   --bad-numbers      NaN, infinite and huge numbers to the frame rate and to drawing
//   --draw-before-window  loads a red 2x2 image and DejaVu Sans at 64 pixels and draws both before ofSetupWindow;
//                      each frame then draws the image stretched over (100,100)-(140,140) and "o" at (300, 200)
//   --block-in-update  the first update after a frame writes "blocked" and opens a pipe that no one writes to, which
//   blocks
//   --app-on-stack     hands ofStartApp an application on the stack
// Keys the application acts on after writing them: f ofFlipFullscreen, g ofUseFullscreen(true),
// h ofUseFullscreen(false), r ofReshapeWindow(300, 200), m writes the window mode, t ofFlipFullscreen twice
// (two presses of F within one frame), a turns auto-clear off or on, e ofExit(3), n writes "frames N" (the frames
// drawn so far), z ofReshapeWindow(0, 70000).
#include <Poco/Delegate.h>
#include <fcntl.h>
#include <sparkfield/core/ofBaseApp.h>
#include <sparkfield/core/ofEvents.h>
#include <sparkfield/core/ofExit.h>
#include <sparkfield/core/ofKeys.h>
#include <sparkfield/core/ofLog.h>
#include <sparkfield/graphics/ofBitmapText.h>
#include <sparkfield/graphics/ofFbo.h>
#include <sparkfield/graphics/ofGraphics.h>
#include <sparkfield/graphics/ofImage.h>
#include <sparkfield/graphics/ofMesh.h>
#include <sparkfield/graphics/ofScreen.h>
#include <sparkfield/graphics/ofShader.h>
#include <sparkfield/graphics/ofTrueTypeFont.h>
#include <sparkfield/runner/ofRunner.h>
#include <sparkfield/sound/ofSoundStream.h>
#include <sparkfield/utils/ofElapsedTime.h>
#include <sparkfield/window/ofAppGlfwWindow.h>
#include <sparkfield/window/ofAppGlutWindow.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

#include "support/SoundPattern.h"

namespace {

int targetFps = 0;
bool quietFrames = false;
bool timing = false;
bool vsync = false;
const char* setupWaitsFor = nullptr;
bool trail = false;
int leakBytes = 0;
// Written and overwritten, so that the block is allocated and then lost for certain.
void* volatile lostBlock = nullptr;
bool logChannel = false;
int watchdogStatus = -1;
int exitStatusInExit = -1;
bool slowExit = false;
bool startAgain = false;
bool clearDrawEvent = false;
bool badNumbers = false;
bool reportHeld = false;
bool blockInUpdate = false;
bool setIcon = false;
ofImage earlyImage;
ofTrueTypeFont earlyFont;
bool tone = false;
bool toneThrows = false;
long listenFrames = 0;
std::atomic<bool> exitBegun{false};
std::atomic<int> buffersAfterExit{0};
bool gpuDrawing = false;
bool targetLeftOpen = false;
ofFbo leftOpen;
ofVboMesh gpuMesh(OF_PRIMITIVE_TRIANGLES);
ofFbo gpuTarget;
ofShader gpuShader;
std::atomic<int> framesDrawn{0};

void say(const char* format, ...) __attribute__((format(printf, 1, 2)));
void say(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::putchar('\n');
    std::fflush(stdout);
}

void makeGpuDrawing() {
    gpuMesh.addVertices({{20, 20}, {60, 20}, {20, 60}});
    gpuMesh.addColors({ofColor::green, ofColor::green, ofColor::green});
    if (!gpuTarget.allocate(40, 40, 4)) say("no target");
    gpuTarget.clear(ofColor::red);
    if (!gpuShader.loadFromSource("", "void main() { gl_FragColor = vec4(0.0, 0.0, 1.0, 1.0); }")) say("no shader");
}

void drawOnTheGpu() {
    gpuMesh.draw();
    ofSetColorHex(0xffffff);
    gpuTarget.draw(100, 20);
    gpuShader.begin();
    ofDrawRect(180, 20, 40, 40);
    gpuShader.end();
}

class ProbeApp : public ofBaseApp {
public:
    ~ProbeApp() override {
        if (buffersAfterExit.load()) say("audioOut after exit");
        say("app destroyed");
    }
    void setup() override {
        say("app setup");
        if (targetFps) {
            say("rate before target %.1f", ofMeasuredFrameRate());
            ofSetTargetFrameRate(targetFps);
            say("rate after target %.1f", ofMeasuredFrameRate());
        }
        if (vsync) ofSetVSync(true);
        if (trail) ofSetBackgroundAutoClear(false);
        if (gpuDrawing) makeGpuDrawing();
        if (targetLeftOpen) leftOpen.allocate(40, 40);
        // The tests measure the stream's tones and input, not how soon they are heard: the device holds enough
        // ahead that a busy machine's scheduling leaves no gap.
        if (tone || listenFrames) ofSoundStreamSetBuffersAhead(32);
        if (tone) say("sound setup %d", ofSoundStreamSetup(2, 0, 44100, 256) ? 1 : 0);
        if (listenFrames) say("sound setup %d", ofSoundStreamSetup(0, 2, 44100, 256) ? 1 : 0);
        if (setIcon) {
            // Two pixels across, three down: red, green / blue, half-transparent white / black, clear.
            ofImage icon;
            icon.allocate(2, 3);
            icon.setColor(0, 0, ofColor::red);
            icon.setColor(1, 0, ofColor::green);
            icon.setColor(0, 1, ofColor::blue);
            icon.setColor(1, 1, ofColor(255, 128));
            icon.setColor(0, 2, ofColor::black);
            ofSetWindowIcon(icon);
            say("icon set");
        }
        while (setupWaitsFor && access(setupWaitsFor, F_OK) != 0) ofPauseMillis(5);
        if (leakBytes) {
            lostBlock = std::malloc(static_cast<std::size_t>(leakBytes));
            lostBlock = nullptr;
        }
        if (logChannel)
            ofSetLogChannel([prefix = std::string("channel ")](int, const std::string& line) {
                say("%s%s", prefix.c_str(), line.c_str());
            });
        if (watchdogStatus >= 0)
            std::thread([] {
                while (framesDrawn.load() < 3) std::this_thread::yield();
                ofExit(watchdogStatus);
            }).detach();
        if (startAgain) ofStartApp(new ProbeApp);
        if (clearDrawEvent) appEvents.drawEvent.clear();
        if (badNumbers)
            for (const float rate : {NAN, INFINITY, -5.0f}) {
                ofSetTargetFrameRate(rate);
                say("rate %.1f", ofMeasuredFrameRate());
            }
    }
    void update() override {
        if (blockInUpdate && ofFrameCount() > 0) {
            blockInUpdate = false;
#ifdef _WIN32
            say("blocked: Windows has no pipe of that kind to wait on");
#else
            const std::string pipe = "/tmp/sparkfield-probe-pipe-" + std::to_string(getpid());
            mkfifo(pipe.c_str(), 0600);
            say("blocked");
            const int opened = open(pipe.c_str(), O_RDONLY);
            say("open ended %s", opened == -1 && errno == EINTR ? "by a signal" : "otherwise");
            unlink(pipe.c_str());
#endif
        }
        if (timing) say("idle %d", ofElapsedMillis());
        if (reportHeld) sayWhatIsHeld();
        if (!quietFrames) say("app update");
    }
    void draw() override {
        ++framesDrawn;
        if (!quietFrames) say("app draw");
        if (badNumbers) {
            ofDrawText("no number", NAN, NAN);
            ofDrawText("far away", -1e30f, 1e30f);
            ofDrawText("far away", 1e30f, -1e30f);
            ofDrawCircle(NAN, INFINITY, 1e30f);
            ofDrawRect(-1e30f, NAN, INFINITY, -INFINITY);
        }
        if (earlyFont.isLoaded()) {
            ofSetColorHex(0xffffff);
            earlyImage.draw(100, 100, 40, 40);
            earlyFont.drawString("o", 300, 200);
        }
        if (trail) {
            ofDrawRect(10.0f + 20.0f * (ofFrameCount() % 30), 10.0f, 10.0f, 10.0f);
        }
        if (gpuDrawing) drawOnTheGpu();
        if (targetLeftOpen) {
            ofSetColorHex(0xffffff);
            ofDrawRect(10.0f + 20.0f * static_cast<float>(std::min(ofFrameCount(), 20)), 10.0f, 10.0f, 10.0f);
            leftOpen.begin();
        }
    }
    void audioOut(float* output, int frames, int channels) override {
        if (exitBegun.load()) ++buffersAfterExit;
        for (int frame = 0; frame < frames; ++frame) {
            output[frame * channels] = 0.5f * static_cast<float>(std::sin(leftPhase));
            output[frame * channels + 1] = 0.5f * static_cast<float>(std::sin(rightPhase));
            leftPhase = std::fmod(leftPhase + 2 * M_PI * 440 / 44100, 2 * M_PI);
            rightPhase = std::fmod(rightPhase + 2 * M_PI * 660 / 44100, 2 * M_PI);
        }
        if (toneThrows) throw std::runtime_error("a fault in audioOut");
    }
    void audioIn(float* input, int frames, int channels) override {
        for (int frame = 0; frame < frames && heardFrames < listenFrames; ++frame) {
            const float* sample = input + frame * channels;
            if (heardFrames == 0 && sample[0] == 0.0f) continue;  // the silence before the pattern
            if (!mismatchSaid &&
                (sample[0] != patternSample(heardFrames, 0) || sample[1] != patternSample(heardFrames, 1))) {
                say("heard mismatch at %ld", heardFrames);
                mismatchSaid = true;
            }
            if (++heardFrames == listenFrames && !mismatchSaid) say("heard %ld exact", heardFrames);
        }
    }
    void exit() override {
        exitBegun.store(true);
        say("app exit");
        if (logChannel) ofLogText(OF_ERROR, "from exit");
        if (exitStatusInExit >= 0) ofExit(exitStatusInExit);
        if (slowExit) ofPauseMillis(60000);
    }
    void windowResized(int w, int h) override { say("app windowResized %d %d", w, h); }
    void keyPressed(int key) override {
        say("app keyPressed %d", key);
        if (key == 'f') ofFlipFullscreen();
        if (key == 'g') ofUseFullscreen(true);
        if (key == 'h') ofUseFullscreen(false);
        if (key == 'r') ofReshapeWindow(300, 200);
        if (key == 'm') say("mode %d", ofCurrentWindowMode());
        if (key == 't') {
            ofFlipFullscreen();
            ofFlipFullscreen();
        }
        if (key == 'a') ofSetBackgroundAutoClear(!ofBackgroundAutoClear());
        if (key == 'e') ofExit(3);
        if (key == 'n') say("frames %d", ofFrameCount());
        if (key == 'z') ofReshapeWindow(0, 70000);
    }
    void keyReleased(int key) override { say("app keyReleased %d", key); }
    void mouseMoved(int x, int y) override { say("app mouseMoved %d %d mouse %d %d", x, y, mouseX, mouseY); }
    void mouseDragged(int x, int y, int b) override { say("app mouseDragged %d %d %d", x, y, b); }
    void mousePressed(int x, int y, int b) override { say("app mousePressed %d %d %d", x, y, b); }
    void mouseReleased() override { say("app mouseReleased"); }
    void mouseReleasedAt(int x, int y, int b) override { say("app mouseReleasedAt %d %d %d", x, y, b); }
    void mouseScrolled(float dx, float dy) override {
        say("app mouseScrolled %.1f %.1f mouse %d %d", dx, dy, mouseX, mouseY);
    }

private:
    void sayWhatIsHeld() {
        char held[96];
        std::snprintf(held, sizeof held, "held shift %d control %d alt %d A %d a %d left %d button %d%d%d",
                      ofKeyIsDown(OF_KEY_SHIFT), ofKeyIsDown(OF_KEY_CONTROL), ofKeyIsDown(OF_KEY_ALT), ofKeyIsDown('A'),
                      ofKeyIsDown('a'), ofKeyIsDown(OF_KEY_LEFT), ofMouseButtonIsDown(0), ofMouseButtonIsDown(1),
                      ofMouseButtonIsDown(2));
        if (lastHeld != held) say("%s", held);
        lastHeld = held;
    }
    std::string lastHeld = "held shift 0 control 0 alt 0 A 0 a 0 left 0 button 000";
    double leftPhase = 0, rightPhase = 0;  // the tone's, on the sound stream's thread
    long heardFrames = 0;                  // the input test's, likewise
    bool mismatchSaid = false;
};

struct Listener {
    void onSetup(const void* sender, ofEventArgs&) { say("event setup%s", sender ? " sender" : ""); }
    void onUpdate(const void*, ofEventArgs&) {
        if (!quietFrames) say("event update");
    }
    void onDraw(const void*, ofEventArgs&) {
        if (!quietFrames) say("event draw");
    }
    void onExit(const void*, ofEventArgs&) { say("event exit"); }
    void onResize(const void*, ofResizeEventArgs& a) { say("event resize %d %d", a.width, a.height); }
    void onKeyDown(const void*, ofKeyEventArgs& a) { say("event keyDown %d", a.key); }
    void onKeyUp(const void*, ofKeyEventArgs& a) { say("event keyUp %d", a.key); }
    void onMove(const void*, ofMouseEventArgs& a) { say("event mouseMove %d %d %d", a.x, a.y, a.button); }
    void onDrag(const void*, ofMouseEventArgs& a) { say("event mouseDrag %d %d %d", a.x, a.y, a.button); }
    void onDown(const void*, ofMouseEventArgs& a) { say("event mouseDown %d %d %d", a.x, a.y, a.button); }
    void onUp(const void*, ofMouseEventArgs& a) { say("event mouseUp %d %d %d", a.x, a.y, a.button); }
    void onScroll(const void*, ofScrollEventArgs& a) { say("event mouseScroll %d %d %.1f %.1f", a.x, a.y, a.dx, a.dy); }
};

Listener listener;

// A host that drives the frame loop itself, as a browser's animation frames do: it polls, asks whether a step is
// due and runs it; the waiting is its own.
class HostDrivenGlfwWindow : public ofAppGlfwWindow {
public:
    void runLoop(ofBaseApp* app) override {
        beginFrames(app);
        for (;;) {
            pollEvents();
            if (millisUntilFrameDue() == 0) {
                stepFrame();
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }
};

// Loads an image and a font and draws them while there is no window (and so no OpenGL) yet.
void drawBeforeWindow() {
    const char png[] =
        "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x02\x08\x06\0\0\0\x72\xb6\x0d\x24\0\0\0\x11"
        "IDAT\x78\xda\x63\xf8\xcf\xc0\xf0\x1f\x84\x19\x60\x0c\x00\x47\xca\x07\xf9\x1a\xb6\xf1\xa9\0\0\0\0"
        "IEND\xae\x42\x60\x82";
    const std::string path = "/tmp/sparkfield-probe-" + std::to_string(getpid()) + ".png";
    FILE* file = std::fopen(path.c_str(), "wb");
    std::fwrite(png, 1, sizeof png - 1, file);
    std::fclose(file);
    if (!earlyImage.load(path)) say("no image");
    std::remove(path.c_str());
    if (!earlyFont.load("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 64)) say("no font");
    earlyImage.draw(0, 0);
    earlyFont.drawString("o", 0, 50);
}

void listen() {
    appEvents.setupEvent += Poco::delegate(&listener, &Listener::onSetup);
    appEvents.updateEvent += Poco::delegate(&listener, &Listener::onUpdate);
    appEvents.drawEvent += Poco::delegate(&listener, &Listener::onDraw);
    appEvents.exitEvent += Poco::delegate(&listener, &Listener::onExit);
    appEvents.resizeEvent += Poco::delegate(&listener, &Listener::onResize);
    appEvents.keyDownEvent += Poco::delegate(&listener, &Listener::onKeyDown);
    appEvents.keyUpEvent += Poco::delegate(&listener, &Listener::onKeyUp);
    appEvents.mouseMoveEvent += Poco::delegate(&listener, &Listener::onMove);
    appEvents.mouseDragEvent += Poco::delegate(&listener, &Listener::onDrag);
    appEvents.mouseDownEvent += Poco::delegate(&listener, &Listener::onDown);
    appEvents.mouseUpEvent += Poco::delegate(&listener, &Listener::onUp);
    appEvents.mouseScrollEvent += Poco::delegate(&listener, &Listener::onScroll);
}

}  // namespace

int main(int argc, char** argv) {
    bool withApp = true;
    bool glfw = false;
    bool beforeWindow = false;
    bool hostLoop = false;
    bool noWindow = false;
    bool appOnStack = false;
    int mode = OF_MODE_WINDOW;
    int width = 640, height = 480;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--no-app")) withApp = false;
        if (!std::strcmp(argv[i], "--quiet-frames")) quietFrames = true;
        if (!std::strcmp(argv[i], "--timing")) timing = true;
        if (!std::strcmp(argv[i], "--vsync")) vsync = true;
        if (!std::strcmp(argv[i], "--trail")) trail = true;
        if (!std::strcmp(argv[i], "--escape-kept")) ofSetEscapeQuitsApp(false);
        if (!std::strcmp(argv[i], "--glfw")) glfw = true;
        if (!std::strcmp(argv[i], "--log-channel")) logChannel = true;
        if (!std::strcmp(argv[i], "--slow-exit")) slowExit = true;
        if (!std::strcmp(argv[i], "--start-again")) startAgain = true;
        if (!std::strcmp(argv[i], "--clear-draw-event")) clearDrawEvent = true;
        if (!std::strcmp(argv[i], "--before-window")) beforeWindow = true;
        if (!std::strcmp(argv[i], "--no-window")) noWindow = true;
        if (!std::strcmp(argv[i], "--host-loop")) hostLoop = true;
        if (!std::strcmp(argv[i], "--held")) reportHeld = true;
        if (!std::strcmp(argv[i], "--gpu-drawing")) gpuDrawing = true;
        if (!std::strcmp(argv[i], "--target-left-open")) targetLeftOpen = true;
        if (!std::strcmp(argv[i], "--tone")) tone = true;
        if (!std::strcmp(argv[i], "--tone-throws")) toneThrows = true;
        if (!std::strcmp(argv[i], "--bad-numbers")) badNumbers = true;
        if (!std::strcmp(argv[i], "--draw-before-window")) drawBeforeWindow();
        if (!std::strcmp(argv[i], "--block-in-update")) blockInUpdate = true;
        if (!std::strcmp(argv[i], "--app-on-stack")) appOnStack = true;
        if (!std::strcmp(argv[i], "--icon")) setIcon = true;
        if (i + 1 < argc && !std::strcmp(argv[i], "--watchdog")) watchdogStatus = std::atoi(argv[i + 1]);
        if (i + 1 < argc && !std::strcmp(argv[i], "--listen")) listenFrames = std::atol(argv[i + 1]);
        if (i + 1 < argc && !std::strcmp(argv[i], "--exit-in-exit")) exitStatusInExit = std::atoi(argv[i + 1]);
        if (i + 1 < argc && !std::strcmp(argv[i], "--fps")) targetFps = std::atoi(argv[i + 1]);
        if (i + 1 < argc && !std::strcmp(argv[i], "--mode")) mode = std::atoi(argv[i + 1]);
        if (i + 1 < argc && !std::strcmp(argv[i], "--setup-waits-for")) setupWaitsFor = argv[i + 1];
        if (i + 1 < argc && !std::strcmp(argv[i], "--leak")) leakBytes = std::atoi(argv[i + 1]);
        if (i + 1 < argc && !std::strcmp(argv[i], "--size")) std::sscanf(argv[i + 1], "%dx%d", &width, &height);
    }
    listen();
    if (beforeWindow) {
        say("width %d", ofWindowWidth());
        ofFlipFullscreen();
        ofSetTargetFrameRate(30);
        ofDrawText("early", 10, 10);
    }
    ofAppGlutWindow glutWindow;
    ofAppGlfwWindow glfwWindow;
    HostDrivenGlfwWindow hostDrivenWindow;
    ofAppBaseWindow* window = &glutWindow;
    if (glfw) window = hostLoop ? &hostDrivenWindow : &glfwWindow;
    if (!noWindow) ofSetupWindow(window, width, height, mode);
    if (appOnStack) {
        ProbeApp app;
        ofStartApp(&app);
    }
    ofStartApp(withApp ? new ProbeApp : nullptr);
    return 0;
}
