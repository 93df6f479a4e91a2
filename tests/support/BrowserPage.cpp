/*
 * Drives a web page from a test through helper processes: one Python file server shared by the
 * whole test process, and one node driver per BrowserPage, reached over a pair of pipes. Commands
 * go out one a line through send; ask then reads the driver's lines until one starts with the
 * expected prefix, filing console lines away as they pass. The input and query methods go through
 * ask, so each command is answered before the next is sent. Console text is therefore gathered
 * only while some command waits for its answer.
 */
#include "support/BrowserPage.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sparkfield/graphics/ofImage.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

const std::string sourceRoot = SPARKFIELD_SOURCE_DIR;

// One static file server for the whole test process, on a port the system picks.
class PageServer {
public:
    // Returns only once the server's first output line has named its port, so address is complete
    // before a page uses it.
    PageServer() {
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe");
        pid = fork();
        if (pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDERR_FILENO);
            // Port 0 lets the system choose, and -u keeps Python from buffering the line the
            // parent waits for.
            execlp("python3", "python3", "-u", "-m", "http.server", "0", "--bind", "127.0.0.1", "--directory",
                   (sourceRoot + "/build-web").c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        // With the parent's write end closed, a child that fails to start ends the read loop below
        // instead of blocking it.
        close(out[1]);
        // "Serving HTTP on 127.0.0.1 port 45678 (http://127.0.0.1:45678/) ..."
        std::string line;
        char c;
        while (read(out[0], &c, 1) == 1 && c != '\n') line += c;
        const auto at = line.find("port ");
        if (at == std::string::npos) throw std::runtime_error("no page server: " + line);
        // In the example line, +5 skips "port " and atoi stops at the space after 45678.
        address = "http://127.0.0.1:" + std::to_string(std::atoi(line.c_str() + at + 5)) + "/";
        close(out[0]);
    }
    ~PageServer() {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    std::string address;

private:
    pid_t pid = -1;
};

// The server starts at the first call and is stopped at process exit; a page given with its own
// scheme doesn't need it.
const std::string& serverAddress() {
    static PageServer server;
    return server.address;
}

}  // namespace

BrowserPage::BrowserPage(const std::string& page, const std::string& firstState, const std::string& downloadFolder) {
    const std::string url = page.find("://") == std::string::npos ? serverAddress() + page : page;
    int in[2], out[2];
    if (pipe(in) != 0 || pipe(out) != 0) throw std::runtime_error("pipe");
    pid = fork();
    if (pid == 0) {
        dup2(in[0], STDIN_FILENO);
        dup2(out[1], STDOUT_FILENO);
        close(in[1]);
        close(out[0]);
        // The argument list ends at the first null, so with an empty downloadFolder the driver
        // gets the address alone.
        execlp("node", "node", (sourceRoot + "/web/drive.mjs").c_str(), url.c_str(),
               downloadFolder.empty() ? static_cast<char*>(nullptr) : downloadFolder.c_str(),
               static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    toDriver = in[1];
    fromDriver = out[0];
    // A prefix test: a firstState of "ended" accepts "ended with status 0".
    if (ask("untilstarts " + firstState, "state ").rfind(firstState, 0) != 0)
        ADD_FAILURE() << page << " did not reach " << firstState << ": " << state();
}

BrowserPage::~BrowserPage() {
    send("quit");
    close(toDriver);
    // The driver closes the browser and ends once its input ends.
    while (!readLine(pageTimeout).empty()) {
    }
    close(fromDriver);
    waitpid(pid, nullptr, 0);
}

void BrowserPage::send(const std::string& command) {
    const std::string line = command + "\n";
    if (write(toDriver, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        ADD_FAILURE() << "the page driver took no command: " << command;
}

// Returns the next line without its newline, or an empty string on timeout, end of input or a read
// error. The timeout bounds each wait for more bytes, not the whole line.
std::string BrowserPage::readLine(std::chrono::seconds timeout) {
    for (;;) {
        const auto end = pending.find('\n');
        if (end != std::string::npos) {
            std::string line = pending.substr(0, end);
            // One read may bring several lines: from "a\nb\nc" this returns "a" and keeps "b\nc"
            // for later calls.
            pending.erase(0, end + 1);
            return line;
        }
        pollfd ready{fromDriver, POLLIN, 0};
        if (poll(&ready, 1, static_cast<int>(timeout.count() * 1000)) <= 0) return {};
        char buffer[4096];
        const ssize_t got = read(fromDriver, buffer, sizeof buffer);
        if (got <= 0) return {};
        pending.append(buffer, static_cast<std::size_t>(got));
    }
}

// Sends a command and returns the rest of its answer (the line starting with answerPrefix), collecting the console
// lines that come before it.
std::string BrowserPage::ask(const std::string& command, const std::string& answerPrefix) {
    send(command);
    for (;;) {
        const std::string line = readLine(pageTimeout);
        if (line.empty()) {
            ADD_FAILURE() << "no answer to " << command;
            return {};
        }
        // The offsets are the prefixes' lengths. Complaints lose only "console " and so keep their
        // kind, and a page error goes into both uncaught and complaints.
        if (line.rfind("console log ", 0) == 0) programOutput += line.substr(12) + "\n";
        if (line.rfind("console pageerror ", 0) == 0) uncaught += line.substr(18) + "\n";
        const bool complaint = line.rfind("console error ", 0) == 0 || line.rfind("console warn ", 0) == 0 ||
                               line.rfind("console pageerror ", 0) == 0;
        if (complaint && line.find("GL Driver Message (OpenGL, Performance") == std::string::npos &&
            line.find("The ScriptProcessorNode is deprecated") == std::string::npos)
            complaints += line.substr(8) + "\n";
        if (line.rfind(answerPrefix, 0) == 0) return line.substr(answerPrefix.size());
    }
}

void BrowserPage::moveMouse(int x, int y) { ask("move " + std::to_string(x) + " " + std::to_string(y), "done"); }
void BrowserPage::mouseDown(int button) { ask("down " + std::to_string(button), "done"); }
void BrowserPage::mouseUp(int button) { ask("up " + std::to_string(button), "done"); }
void BrowserPage::wheel(int deltaY) { ask("wheel " + std::to_string(deltaY), "done"); }
void BrowserPage::key(const std::string& name) { ask("key " + name, "done"); }
void BrowserPage::keyDown(const std::string& name) { ask("keydown " + name, "done"); }
void BrowserPage::keyUp(const std::string& name) { ask("keyup " + name, "done"); }

WindowView BrowserPage::look() {
    char path[] = "/tmp/sparkfield-page-XXXXXX.png";
    const int fd = mkstemps(path, 4);
    close(fd);
    // The driver's answer is awaited before the file is loaded, and the file is removed once its
    // pixels are in memory.
    ask(std::string("shot ") + path, "shot");
    ofImage image;
    image.load(path);
    std::remove(path);
    WindowView view;
    view.shot.width = image.width();
    view.shot.height = image.height();
    const auto& rgba = image.pixels();
    // Copies three bytes of every four, dropping alpha; at + 3 must stay in range because it is
    // the end of the copied run.
    for (std::size_t at = 0; at + 3 < rgba.size(); at += 4)
        view.shot.rgb.insert(view.shot.rgb.end(), &rgba[at], &rgba[at + 3]);
    view.where = {0, 0, image.width(), image.height()};
    return view;
}

std::string BrowserPage::state() { return ask("state", "state "); }

// Here the whole text must match, unlike the prefix test in the constructor.
bool BrowserPage::stateBecomes(const std::string& text) { return ask("until " + text, "state ") == text; }

bool BrowserPage::fullScreen() { return ask("fullscreen", "fullscreen ") == "yes"; }

std::string BrowserPage::runScript(const std::string& script) { return ask("eval " + script, "value "); }

// The script stays on one line because a newline ends a command. With a count of 2, next requests
// a frame at 2 and at 1, then resolves at 0, inside the second frame.
void BrowserPage::animationFramesGoBy(int count) {
    runScript("new Promise(function (done) { var left = " + std::to_string(count) +
              "; (function next() { if (left-- > 0) requestAnimationFrame(next); else done(); })(); })");
}

std::string BrowserPage::output() {
    state();  // the console lines written so far come before its answer
    return programOutput;
}

std::string BrowserPage::consoleComplaints() {
    state();  // the console lines written so far come before its answer
    return complaints;
}

std::string BrowserPage::pageErrors() {
    state();  // the console lines written so far come before its answer
    return uncaught;
}
