// Frame pacing of the demo's own testApp in the real runner on the GLUT or the GLFW window, timed by a listener on
// the draw event, and the start-up time to the first completed frame. Runs from bin/ for SECONDS seconds (default
// 20), then prints one row of a table (window, frames, median/p95/p99/max period, CPU per frame, rate shown,
// start-up) and writes every frame period (ms) to PERIODS_FILE, one per line. Given a RATE, the demo is paced at
// that rate from its first frame instead of its own 30, and the row is the rate asked, the frames, the rate they
// came at over the run and its ratio to the rate asked.
//   bench_pacing glut|glfw PERIODS_FILE [SECONDS [RATE]]   (SPARKFIELD_LAUNCH_NS: the launch time, CLOCK_REALTIME
//   in ns)
#include <Poco/Delegate.h>
#include <sparkfield/core/ofEvents.h>
#include <sparkfield/runner/ofRunner.h>
#include <sparkfield/window/ofAppGlfwWindow.h>
#include <sparkfield/window/ofAppGlutWindow.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/testApp.h"

namespace {

using Clock = std::chrono::steady_clock;

double cpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

double realtimeNanos() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1e9 + now.tv_nsec;
}

struct PacingListener {
    const char* window = nullptr;
    const char* periodsFile = nullptr;
    double seconds = 20;
    float rateAsked = 0;
    std::vector<Clock::time_point> frameEnds;
    double startupMs = -1;
    double cpuAtFirstFrame = 0;

    void onDraw(const void*, ofEventArgs&) {
        frameEnds.push_back(Clock::now());
        if (frameEnds.size() == 1) {
            if (rateAsked > 0) ofSetTargetFrameRate(rateAsked);
            cpuAtFirstFrame = cpuSeconds();
            if (const char* launch = std::getenv("SPARKFIELD_LAUNCH_NS"))
                startupMs = (realtimeNanos() - std::strtod(launch, nullptr)) / 1e6;
        }
        if (frameEnds.back() - frameEnds.front() >= std::chrono::duration<double>(seconds)) report();
    }

    void report() {
        std::vector<double> periods;
        for (std::size_t i = 1; i < frameEnds.size(); ++i)
            periods.push_back(std::chrono::duration<double, std::milli>(frameEnds[i] - frameEnds[i - 1]).count());
        if (FILE* file = std::fopen(periodsFile, "w")) {
            for (const double p : periods) std::fprintf(file, "%.3f\n", p);
            std::fclose(file);
        }
        if (rateAsked > 0) {
            // The first period is still the demo's own rate.
            const double run = std::chrono::duration<double>(frameEnds.back() - frameEnds[1]).count();
            const double rate = (frameEnds.size() - 2) / run;
            std::printf("| %s | %.0f | %zu | %.2f | %.4f |\n", window, rateAsked, periods.size() - 1, rate,
                        rate / rateAsked);
            std::fflush(stdout);
            std::exit(0);
        }
        const double cpuPerFrame = (cpuSeconds() - cpuAtFirstFrame) * 1000 / periods.size();
        std::sort(periods.begin(), periods.end());
        const auto at = [&](double q) {
            return periods[std::min(periods.size() - 1, std::size_t(q * periods.size()))];
        };
        std::printf("| %s | %zu | %.2f | %.2f | %.2f | %.2f | %.2f | %.2f | %.0f |\n", window, periods.size(), at(0.5),
                    at(0.95), at(0.99), periods.back(), cpuPerFrame, ofMeasuredFrameRate(), startupMs);
        std::fflush(stdout);
        std::exit(0);
    }
};

PacingListener listener;

}  // namespace

int main(int argc, char** argv) {
    const std::string window = argc > 1 ? argv[1] : "";
    if (argc < 3 || (window != "glut" && window != "glfw")) {
        std::fprintf(stderr, "usage: bench_pacing glut|glfw PERIODS_FILE [SECONDS [RATE]]\n");
        return 2;
    }
    listener.window = argv[1];
    listener.periodsFile = argv[2];
    if (argc > 3) listener.seconds = std::atof(argv[3]);
    if (argc > 4) listener.rateAsked = static_cast<float>(std::atof(argv[4]));
    appEvents.drawEvent += Poco::delegate(&listener, &PacingListener::onDraw);
    ofAppGlutWindow glutWindow;
    ofAppGlfwWindow glfwWindow;
    ofSetupWindow(window == "glfw" ? static_cast<ofAppBaseWindow*>(&glfwWindow) : &glutWindow, 1280, 720,
                  OF_MODE_WINDOW);
    ofStartApp(new testApp);
    return 0;
}
