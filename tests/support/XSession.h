#pragma once
// Runs a program as a user meets it on the test display: started in a working directory with its standard output
// captured, found by its process id, driven with real X input through xdotool, looked at through screenshots of
// the root window, and closed with the window manager's close request or by destroying its window.
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // row 0 at the top

    struct Pixel {
        int r, g, b;
        bool operator==(const Pixel& other) const { return r == other.r && g == other.g && b == other.b; }
    };
    // Off the screen, a pixel of no colour (-1, -1, -1).
    Pixel at(int x, int y) const;
};

struct WindowGeometry {
    int x, y, width, height;
    bool operator==(const WindowGeometry& other) const {
        return x == other.x && y == other.y && width == other.width && height == other.height;
    }
};

// A screenshot read in a window's own pixel coordinates.
struct WindowView {
    Screenshot shot;
    WindowGeometry where;
    Screenshot::Pixel at(int x, int y) const { return shot.at(where.x + x, where.y + y); }
};

// Runs a command to completion and returns its exit status (-1 when it could not be started).
int runCommand(const std::vector<std::string>& command);

class ProgramRun {
public:
    // environment: "NAME=value" sets a variable for the program, a bare "NAME" removes it.
    ProgramRun(const std::string& program, const std::string& workingDirectory,
               const std::vector<std::string>& arguments = {}, const std::vector<std::string>& environment = {});
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // Waits for the program's mapped top-level window; false after the timeout.
    bool waitForWindow(std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // The same for a window of the size (Wine makes other windows of the program's beside its own).
    bool waitForWindowOfSize(int width, int height, std::chrono::milliseconds timeout);
    unsigned long window() const { return windowId; }
    WindowGeometry geometry() const;
    // The window's property `name` of 32-bit items (CARDINAL), empty where it has none.
    std::vector<unsigned long> cardinals(const std::string& name) const;

    // xdotool input. The pointer is moved over the window first: without a window manager the focus follows it.
    void key(const std::string& keys);
    void moveMouse(int x, int y);  // window coordinates
    void mouseDown(int button);
    void mouseUp(int button);
    // Runs `meanwhile` with the keyboard focus on no window (as switching to another program takes it from this
    // one), then gives the display its focus back: on the window under the pointer.
    void withFocusAway(const std::function<void()>& meanwhile) const;

    Screenshot screenshot() const;
    WindowView look() const { return {screenshot(), geometry()}; }
    // The window manager's close request (WM_DELETE_WINDOW): through the window manager itself (wmctrl -c) when
    // scripts/with-display started one, else sent to the window directly as a manager would.
    void sendCloseRequest() const;
    void destroyWindow() const;

    // Sends the program a signal (SIGTERM, say).
    void signal(int number) const;
    // Waits for the program to end and returns its exit status (128 + the signal's number where a signal ended it),
    // or -1 after the timeout (the program is killed).
    int waitForExit(std::chrono::milliseconds timeout = std::chrono::seconds(20));
    // Once it has ended: whether a signal ended it, rather than its own exit.
    bool endedBySignal() const;
    bool running();
    // Everything the program wrote to standard output, and to standard error, so far.
    std::string output() const;
    std::string errorOutput() const;
    // Polls the standard output until it holds the text.
    bool saysEventually(const std::string& text);

private:
    pid_t pid = -1;
    int status = -1;
    unsigned long windowId = 0;
    std::string outputPath;
    std::string errorPath;
};

bool endsWith(const std::string& text, const std::string& end);

// Polls a condition until it holds or the timeout passes.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(10));
