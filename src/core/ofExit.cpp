#include "ofExit.h"

#include <atomic>
#include <cstdlib>
#include <thread>

#include "../platform/platformEndSignals.h"
#include "../platform/platformProcessEnd.h"
#include "ofBaseApp.h"
#include "ofCurrentWindow.h"
#include "ofEvents.h"
#include "ofExitPath.h"
#include "ofRunnerAccess.h"

namespace {

bool escapeQuits = true;

// The loop's own thread, once ofStartApp runs; before, any thread is the program's only one.
std::atomic<bool> loopStarted{false};
std::thread::id loopThread;

// Set on the loop's thread once the exit path has begun; the status the process ends with.
bool ending = false;
bool shutdownDone = false;
int endingStatus = 0;

// What the exit path does before the application's exit.
constexpr int mostFirstSteps = 8;
void (*firstSteps[mostFirstSteps])() = {};
int firstStepCount = 0;

// A request from another thread: its status, published by the flag.
std::atomic<bool> askedElsewhere{false};
std::atomic<int> askedStatus{0};

bool onLoopThread() { return !loopStarted.load() || std::this_thread::get_id() == loopThread; }

}  // namespace

void sparkfield::ofShutdownHandler() {
    if (shutdownDone) return;
    shutdownDone = true;
    ending = true;
    for (int k = 0; k < firstStepCount; ++k) firstSteps[k]();
    ofBaseApp* app = ofRunningApp();
    if (app) app->exit();
    static ofEventArgs exitArgs;
    notifyEvent(appEvents.exitEvent, exitArgs);
    sparkfield::ofSetRunningApp(nullptr);
    delete app;
}

void sparkfield::ofAddFirstExitStep(void (*step)()) {
    for (int k = 0; k < firstStepCount; ++k)
        if (firstSteps[k] == step) return;
    if (firstStepCount < mostFirstSteps) firstSteps[firstStepCount++] = step;
}

void ofExit(int status) {
    if (!onLoopThread()) {
        askedStatus.store(status);
        askedElsewhere.store(true);
        return;
    }
    // Inside the exit path (the application's exit, a listener, a destructor): the path goes on to its end, which
    // then takes this status.
    endingStatus = status;
    if (ending) return;
    ending = true;
    sparkfield::ofShutdownHandler();
    sparkfield::platformEndProcess(endingStatus);
}

void sparkfield::ofStartExitPath() {
    loopThread = std::this_thread::get_id();
    loopStarted.store(true);
    std::atexit(sparkfield::ofShutdownHandler);
    sparkfield::platformCatchEndSignals();
}

void sparkfield::ofEndIfAsked() {
    if (const int signal = sparkfield::platformEndSignalCaught()) ofExit(128 + signal);
    if (askedElsewhere.load()) ofExit(askedStatus.load());
}

void ofSetEscapeQuitsApp(bool quits) { escapeQuits = quits; }

bool ofEscapeQuitsApp() { return escapeQuits; }
