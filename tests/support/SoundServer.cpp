/*
 * Runs a private PulseAudio server as a child process and passes sound through it both ways.
 * start() forks the server, pactl and parec with the variables of environment(), and waitFor()
 * reaps them. The folder is made first, because those variables and the input pipe's path point
 * into it, and it is removed only after the server has ended. record() reads a parec child through
 * a pipe, feed() writes the named pipe behind the server's source, and the two functions at the
 * end measure interleaved samples such as record() returns.
 */
#include "support/SoundServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "support/XSession.h"

namespace {

// Runs `command` with the server's variables set; returns its pid, its standard output on `output` if asked.
pid_t start(const std::vector<std::string>& command, const std::vector<std::string>& environment, int* output) {
    int pipeEnds[2] = {-1, -1};
    if (output && pipe(pipeEnds) != 0) throw std::runtime_error("pipe");
    const pid_t pid = fork();
    if (pid == 0) {
        // A test process that dies (a sanitizer's report, a crash) takes its server and recorders with it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // putenv keeps the pointer instead of copying the string, so `environment` has to stay
        // alive until the exec replaces the process.
        for (const std::string& variable : environment) putenv(const_cast<char*>(variable.c_str()));
        // PULSE_SERVER takes precedence over the socket in the runtime folder, so an inherited one
        // would lead the child to another server.
        unsetenv("PULSE_SERVER");
        if (output) {
            dup2(pipeEnds[1], STDOUT_FILENO);
            close(pipeEnds[0]);
            close(pipeEnds[1]);
        }
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDERR_FILENO);
        if (!output) dup2(quiet, STDOUT_FILENO);
        std::vector<char*> argv;
        for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
        argv.push_back(nullptr);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    if (output) {
        // While the parent held a write end, read() in record() would never see the end of the
        // stream when the recorder ends.
        close(pipeEnds[1]);
        *output = pipeEnds[0];
    }
    return pid;
}

int waitFor(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

SoundServer::SoundServer() {
    std::string pattern = (std::filesystem::temp_directory_path() / "sparkfield-sound-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder for the sound server");
    folder = pattern;
    // Not daemonizing keeps the server the very process that was forked, so serverPid is the one
    // to signal and reap. The pipe's format has to match the bytes feed() writes.
    serverPid = start(
        {"pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--disallow-exit", "--use-pid-file=no",
         "--load=module-null-sink sink_name=test",
         "--load=module-pipe-source source_name=input file=" + folder + "/input format=float32le rate=44100 channels=2",
         "--load=module-native-protocol-unix"},
        environment(), nullptr);
    // It answers once its socket is up.
    const bool answers = eventually(
        [&] {
            return waitFor(start({"pactl", "info"}, environment(), nullptr)) == 0;
        },
        std::chrono::seconds(30));
    if (!answers) throw std::runtime_error("the private sound server does not answer");
    if (waitFor(start({"pactl", "set-default-source", "input"}, environment(), nullptr)) != 0)
        throw std::runtime_error("the private sound server has no input");
}

SoundServer::~SoundServer() {
    if (serverPid > 0) {
        kill(serverPid, SIGTERM);
        waitFor(serverPid);
    }
    std::filesystem::remove_all(folder);
}

std::vector<std::string> SoundServer::environment() const { return {"XDG_RUNTIME_DIR=" + folder, "HOME=" + folder}; }

void SoundServer::reachFromThisProcess() const {
    for (const std::string& variable : environment()) {
        const std::size_t equals = variable.find('=');
        setenv(variable.substr(0, equals).c_str(), variable.substr(equals + 1).c_str(), 1);
    }
    unsetenv("PULSE_SERVER");
}

std::vector<float> SoundServer::record(int frames, float threshold, int secondsHeard) const {
    int output = -1;
    const pid_t recorder = start({"parec", "-d", "test.monitor", "--format=float32le", "--rate=44100", "--channels=2",
                                  "--raw", "--latency-msec=20"},
                                 environment(), &output);
    std::vector<float> samples;
    const std::size_t wanted = static_cast<std::size_t>(frames) * 2;
    // The limit counts samples received, not time on a clock: 60 seconds allow 60 * 44100 * 2 =
    // 5292000.
    const std::size_t mostListened = static_cast<std::size_t>(secondsHeard) * 44100 * 2;
    std::size_t listened = 0;
    float block[512];
    std::size_t carried = 0;  // bytes of a sample split between reads
    while (samples.size() < wanted && listened < mostListened) {
        const ssize_t got = read(output, reinterpret_cast<char*>(block) + carried, sizeof block - carried);
        if (got <= 0) break;
        const std::size_t bytes = carried + static_cast<std::size_t>(got);
        // With 2047 bytes there are 511 full floats, so 510 make whole frames and 7 bytes are
        // carried to the front of the block. At most 7 are ever carried, so the next read always
        // has room.
        const std::size_t whole = bytes / sizeof(float) / 2 * 2;  // whole frames
        // Where the right sample is the first to reach the threshold, say at k = 5, block[4] goes
        // in before it, so even indexes stay left.
        for (std::size_t k = 0; k < whole && samples.size() < wanted; ++k)
            if (!samples.empty() || std::fabs(block[k]) >= threshold) {
                // Start at a frame's left sample.
                if (samples.empty() && k % 2) samples.push_back(block[k - 1]);
                samples.push_back(block[k]);
            }
        listened += whole;
        carried = bytes - whole * sizeof(float);
        std::memmove(block, reinterpret_cast<char*>(block) + whole * sizeof(float), carried);
    }
    kill(recorder, SIGTERM);
    close(output);
    waitFor(recorder);
    if (samples.size() < wanted) samples.clear();
    return samples;
}

void SoundServer::feed(const std::vector<float>& samples, const std::atomic<bool>& stop) const {
    // Without blocking, the open fails at once if nobody reads the pipe, and a full pipe gives
    // EAGAIN, which lets the loop look at `stop`.
    const int input = open((folder + "/input").c_str(), O_WRONLY | O_NONBLOCK);
    if (input < 0) throw std::runtime_error("the private sound server's input cannot be opened");
    const char* bytes = reinterpret_cast<const char*>(samples.data());
    std::size_t left = samples.size() * sizeof(float);
    while (left > 0 && !stop.load()) {
        const ssize_t written = write(input, bytes, left);
        if (written > 0) {
            // A write may take only some of the bytes, even part of a sample; going on from that
            // byte keeps the stream aligned.
            bytes += written;
            left -= static_cast<std::size_t>(written);
        } else if (errno == EAGAIN) {
            pollfd room{input, POLLOUT, 0};
            poll(&room, 1, 50);  // a look at `stop` while the server has no room
        } else {
            break;
        }
    }
    close(input);
}

// A step from below 0 to 0 or above counts once: 220 of them in 44100 samples, half a second of
// stereo, give 440. Empty input, as record() returns on a timeout, gives NaN.
double toneFrequency(const std::vector<float>& samples, int channel) {
    int crossings = 0;
    for (std::size_t k = channel + 2; k < samples.size(); k += 2) crossings += samples[k - 2] < 0 && samples[k] >= 0;
    return crossings / (samples.size() / 2 / 44100.0);
}

float peakOf(const std::vector<float>& samples, int channel) {
    float peak = 0;
    for (std::size_t k = channel; k < samples.size(); k += 2) peak = std::max(peak, std::fabs(samples[k]));
    return peak;
}
