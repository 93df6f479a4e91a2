/*
 * Runs a program in a child process, finds its window on the X display, and drives and observes it
 * from outside. The constructor sends the program's output to temporary files, which the output
 * methods read again on each call. A wait for the window has to succeed before the methods that
 * use windowId, which is 0 until then. Xlib requests share the one connection of testDisplay(),
 * while pointer, button and key input goes through xdotool processes. running() reaps the program
 * and records its status, on which waitForExit(), endedBySignal() and the destructor build.
 */
#include "support/XSession.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

// Xlib's default handler ends the process on a protocol error; with this one the failed call just
// reports its failure.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// Windows come and go while the helper walks and queries them (a window manager's frames, a program that just
// ended); a query about a vanished window simply finds nothing.
Display* testDisplay() {
    // Opened on the first call and kept for the life of the process. If the opening throws, the
    // next call tries again.
    static Display* display = [] {
        Display* opened = XOpenDisplay(nullptr);
        if (!opened) throw std::runtime_error("cannot open the test display");
        XSetErrorHandler(ignoreErrors);
        return opened;
    }();
    return display;
}

// Exec's the command in the child; never returns.
[[noreturn]] void execCommand(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const auto& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // The parent sees a failed exec as exit status 127. _exit keeps the forked copy from running
    // the test process's exit handlers or flushing its buffers.
    _exit(127);
}

// The process that owns a window, asked of the X server itself (the X-Resource extension): without a window
// manager freeglut sets no _NET_WM_PID.
long windowPid(Display* display, Window window) {
    XResClientIdSpec clientQuery{window, XRES_CLIENT_ID_PID_MASK};
    long count = 0;
    XResClientIdValue* ids = nullptr;
    long pid = -1;
    if (XResQueryClientIds(display, 1, &clientQuery, &count, &ids) == Success) {
        for (long i = 0; i < count; ++i)
            if (XResGetClientPid(&ids[i]) > 0) pid = XResGetClientPid(&ids[i]);
        XResClientIdsDestroy(count, ids);
    }
    return pid;
}

// The first viewable window of the process under `parent`, of the size given where one is (width above 0).
Window findWindowOf(Display* display, Window parent, pid_t pid, int width = 0, int height = 0) {
    // Searches depth first, because a window manager puts the program's window inside a frame of
    // its own. The frame has another pid, so the search goes on into its children; so it does
    // below a window of the program that is unmapped or of another size.
    Window root, parentOut, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &parentOut, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes;
        if (windowPid(display, children[i]) == pid && XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable &&
            (width == 0 || (attributes.width == width && attributes.height == height)))
            found = children[i];
        else
            found = findWindowOf(display, children[i], pid, width, height);
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

Screenshot::Pixel Screenshot::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {-1, -1, -1};
    // Three bytes a pixel, row by row: in a 1920 wide shot, (10, 2) starts at (2 * 1920 + 10) * 3
    // = 11550.
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
}

int runCommand(const std::vector<std::string>& command) {
    const pid_t child = fork();
    if (child == 0) execCommand(command);
    if (child < 0) return -1;
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool endsWith(const std::string& text, const std::string& end) {
    // The size check comes first, since the unsigned subtraction would wrap for a text shorter
    // than `end`.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    // The condition is tried at least once, even with a timeout of 0, and once more after the last
    // sleep. A slow condition can overrun the deadline, which is only looked at between calls.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

ProgramRun::ProgramRun(const std::string& program, const std::string& workingDirectory,
                       const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
    // mkstemp writes the chosen name into the array. With files instead of pipes, the program
    // never stalls on output nobody has read yet.
    char pattern[] = "/tmp/sparkfield-output-XXXXXX";
    const int outputFd = mkstemp(pattern);
    outputPath = pattern;
    char errorPattern[] = "/tmp/sparkfield-errors-XXXXXX";
    const int errorFd = mkstemp(errorPattern);
    errorPath = errorPattern;
    std::vector<std::string> command{program};
    command.insert(command.end(), arguments.begin(), arguments.end());
    pid = fork();
    if (pid == 0) {
        // The exec comes after this, so a relative program path is resolved from the working
        // directory.
        if (chdir(workingDirectory.c_str()) != 0) _exit(126);
        for (const auto& variable : environment) {
            const auto equals = variable.find('=');
            if (equals == std::string::npos) {
                unsetenv(variable.c_str());
            } else {
                setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
            }
        }
        // As a shell starts a program in the foreground: whatever the test runner ignores, the program does not.
        for (const int number : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) ::signal(number, SIG_DFL);
        dup2(outputFd, STDOUT_FILENO);
        dup2(errorFd, STDERR_FILENO);
        execCommand(command);
    }
    close(outputFd);
    close(errorFd);
}

ProgramRun::~ProgramRun() {
    if (running()) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    unlink(outputPath.c_str());
    unlink(errorPath.c_str());
}

// Reaps the program as a side effect. Clearing `pid` then keeps later calls from signalling a
// process that was given the same number, while `status` still tells how the program ended.
bool ProgramRun::running() {
    if (pid <= 0) return false;
    int childStatus = 0;
    const pid_t result = waitpid(pid, &childStatus, WNOHANG);
    if (result == 0) return true;
    if (result == pid) status = childStatus;
    pid = -1;
    return false;
}

bool ProgramRun::waitForWindow(std::chrono::milliseconds timeout) { return waitForWindowOfSize(0, 0, timeout); }

bool ProgramRun::waitForWindowOfSize(int width, int height, std::chrono::milliseconds timeout) {
    const pid_t programPid = pid;
    return eventually(
        [&] {
            // Each try overwrites windowId, so after a timeout it is 0, even if an earlier wait
            // had found a window.
            windowId = findWindowOf(testDisplay(), DefaultRootWindow(testDisplay()), programPid, width, height);
            return windowId != 0;
        },
        timeout);
}

WindowGeometry ProgramRun::geometry() const {
    Display* display = testDisplay();
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, windowId, &attributes);
    int x = 0, y = 0;
    Window child;
    // The attributes' own x and y are relative to the parent, which may be a window manager's
    // frame. Translating the window's corner to the root gives the screen position that WindowView
    // adds to its coordinates.
    XTranslateCoordinates(display, windowId, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

std::vector<unsigned long> ProgramRun::cardinals(const std::string& name) const {
    Display* display = testDisplay();
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<unsigned long> items;
    // A missing property comes back with format 0 and one of another type with no items, so both
    // give an empty list.
    if (XGetWindowProperty(display, windowId, XInternAtom(display, name.c_str(), False), 0, 1 << 20, False, XA_CARDINAL,
                           &type, &format, &count, &after, &data) == Success &&
        format == 32) {
        // Xlib hands 32-bit items over as longs, sign-extended.
        for (unsigned long k = 0; k < count; ++k)
            items.push_back(reinterpret_cast<unsigned long*>(data)[k] & 0xffffffffUL);
    }
    if (data) XFree(data);
    return items;
}

void ProgramRun::moveMouse(int x, int y) {
    runCommand({"xdotool", "mousemove", "--window", std::to_string(windowId), std::to_string(x), std::to_string(y)});
}

void ProgramRun::key(const std::string& keys) {
    const WindowGeometry where = geometry();
    moveMouse(where.width / 2, where.height / 2);
    runCommand({"xdotool", "key", keys});
}

void ProgramRun::mouseDown(int button) { runCommand({"xdotool", "mousedown", std::to_string(button)}); }

void ProgramRun::mouseUp(int button) { runCommand({"xdotool", "mouseup", std::to_string(button)}); }

void ProgramRun::withFocusAway(const std::function<void()>& meanwhile) const {
    Display* display = testDisplay();
    // The XSync calls make sure the server has handled each focus change before other connections,
    // such as xdotool's, act on it. `meanwhile` has to return normally, as the focus is given back
    // after it.
    XSetInputFocus(display, None, RevertToNone, CurrentTime);
    XSync(display, False);
    meanwhile();
    XSetInputFocus(display, PointerRoot, RevertToPointerRoot, CurrentTime);
    XSync(display, False);
}

Screenshot ProgramRun::screenshot() const {
    Display* display = testDisplay();
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, root, &attributes);
    XImage* image = XGetImage(display, root, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
    Screenshot shot;
    shot.width = attributes.width;
    shot.height = attributes.height;
    shot.rgb.resize(static_cast<std::size_t>(shot.width) * shot.height * 3);
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            const unsigned long pixel = XGetPixel(image, x, y);
            const std::size_t i = (static_cast<std::size_t>(y) * shot.width + x) * 3;
            // Takes red from the high byte of a 24-bit pixel: 0x1E90FF becomes 30, 144, 255.
            shot.rgb[i] = (pixel >> 16) & 0xFF;
            shot.rgb[i + 1] = (pixel >> 8) & 0xFF;
            shot.rgb[i + 2] = pixel & 0xFF;
        }
    XDestroyImage(image);
    return shot;
}

void ProgramRun::sendCloseRequest() const {
    if (std::getenv("SPARKFIELD_WINDOW_MANAGER")) {
        runCommand({"wmctrl", "-i", "-c", std::to_string(windowId)});
        return;
    }
    Display* display = testDisplay();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = windowId;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask, the server delivers the event to the client that created the
    // window. The flush sends it off, as no reply is awaited here.
    XSendEvent(display, windowId, False, NoEventMask, &event);
    XFlush(display);
}

void ProgramRun::destroyWindow() const {
    Display* display = testDisplay();
    XDestroyWindow(display, windowId);
    XSync(display, False);
}

void ProgramRun::signal(int number) const {
    // `pid` is -1 once the program has been reaped, and kill(-1, ...) would signal every process
    // this user may signal.
    if (pid > 0) kill(pid, number);
}

bool ProgramRun::endedBySignal() const { return WIFSIGNALED(status); }

// An exit with 3 returns 3, and an end by SIGTERM, number 15, returns 143. After a timeout
// `status` holds the SIGKILL sent here, so endedBySignal() is true although this returned -1.
// Calling again after a normal end gives the same result.
int ProgramRun::waitForExit(std::chrono::milliseconds timeout) {
    if (!eventually([&] { return !running(); }, timeout)) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        pid = -1;
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

namespace {

std::string contentsOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

std::string ProgramRun::output() const { return contentsOf(outputPath); }

std::string ProgramRun::errorOutput() const { return contentsOf(errorPath); }

// Searches the whole output from its start, so text written before the call counts too; it cannot
// wait for a repeat of a line.
bool ProgramRun::saysEventually(const std::string& text) {
    return eventually([&] { return output().find(text) != std::string::npos; });
}
