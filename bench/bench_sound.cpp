// What sound costs through the layer, how late it is heard, and whether it keeps up: prints a table each.
//   bench_sound mix                 64 playing voices mixed by the layer's mixer against a bare mixing loop doing the
//                                   same sums (no device needed)
//   bench_sound spectrum            ofSoundGetSpectrum(1024) once a buffer of 256 frames of music handed over as the
//                                   stream hands them, against the bare kissfft transform of the same 2048 frames
//                                   through the same Hann window, to the same amplitudes (no device needed)
//   bench_sound stream SECONDS      CPU time per second of audio of a 48 kHz stereo sine through ofSoundStream's
//                                   audioOut against RtAudio's bare callback writing the same sine, on the sound
//                                   server the environment names
//   bench_sound latency ROUNDS [AHEAD]  from audioOut handing over a buffer to a recorder of the sink's monitor
//                                   hearing it, the least, median and most of ROUNDS streams, the device holding
//                                   AHEAD buffers ahead (ofSoundStreamSetBuffersAhead; the layer's default without)
//   bench_sound load SECONDS [AHEAD]  the same stream with both cores kept busy beside it, what the server's sink
//                                   played recorded from its monitor "test.monitor" (a null sink at 48 kHz): the
//                                   gaps heard and the underruns the stream counted
#include <RtAudio.h>
#include <kiss_fftr.h>
#include <sparkfield/core/ofBaseApp.h>
#include <sparkfield/sound/ofSoundHeard.h>
#include <sparkfield/sound/ofSoundMixer.h>
#include <sparkfield/sound/ofSoundSpectrum.h>
#include <sparkfield/sound/ofSoundStream.h>
#include <time.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// One turn in radians, so tau * 440 * n / rate is the phase of a 440 Hz sine at frame n.
constexpr double tau = 6.283185307179586;
// Shared by every mode: one buffer is 256 / 48000 s, about 5.3 ms of sound.
constexpr int rate = 48000, frames = 256;

// CPU time of the whole process, summed over its threads: work done on an audio callback's thread
// counts even though the caller only sleeps, and the sleep itself adds next to nothing.
double processSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec + now.tv_nsec * 1e-9;
}

// ---- mix ----

struct BareVoice {
    // Borrowed interleaved left/right samples; the decoded sound has to outlive the voice.
    const std::vector<float>* stereo;
    // Both in source frames: where the voice stands, and how far it moves for each output frame.
    // The fraction of position becomes the interpolation weight.
    double position, step;
    float left, right;
};

// The same sums as the mixer's, written plainly: linear interpolation between frames, looped, two gains.
void bareMix(std::vector<BareVoice>& voices, float* output, int count) {
    // Adds onto what output already holds, so the caller clears the buffer first. The outer loop
    // goes by voice, and each voice keeps its position for the next buffer.
    for (BareVoice& voice : voices) {
        const std::vector<float>& stereo = *voice.stereo;
        const double length = static_cast<double>(stereo.size() / 2);
        for (int frame = 0; frame < count; ++frame) {
            // One subtraction is enough as long as step is below the sound's length. Here the
            // largest step is about 1.8 frames against 441000.
            if (voice.position >= length) voice.position -= length;
            const std::size_t first = static_cast<std::size_t>(voice.position);
            // The last frame is blended towards frame 0, so a looped sound has no break at the
            // join and no read goes past the end.
            const std::size_t second = first + 1 < stereo.size() / 2 ? first + 1 : 0;
            const float weight = static_cast<float>(voice.position - static_cast<double>(first));
            const float l = stereo[first * 2] + (stereo[second * 2] - stereo[first * 2]) * weight;
            const float r = stereo[first * 2 + 1] + (stereo[second * 2 + 1] - stereo[first * 2 + 1]) * weight;
            output[frame * 2] += l * voice.left;
            output[frame * 2 + 1] += r * voice.right;
            voice.position += voice.step;
        }
    }
}

// Sets up the same 64 voices twice, once in the layer's mixer and once as BareVoice entries, then
// times both over the same number of buffers without opening a device.
void mix() {
    constexpr int voiceCount = 64, audioSeconds = 60;
    auto sound = std::make_shared<sparkfield::DecodedSound>();
    sound->sampleRate = 44100;
    // Ten seconds of 440 Hz is 4400 whole periods, so the end meets the start when a voice loops.
    // The 44.1 kHz rate differs from the output's 48 kHz, which makes even a voice at speed 1
    // interpolate.
    for (int frame = 0; frame < 10 * 44100; ++frame) {
        const float sample = static_cast<float>(0.1 * std::sin(tau * 440 * frame / 44100));
        sound->stereo.insert(sound->stereo.end(), {sample, sample});
    }
    std::vector<BareVoice> bare;
    for (int voice = 0; voice < voiceCount; ++voice) {
        sparkfield::VoiceSettings settings;
        // Speeds run from 0.5 for voice 0 to about 1.98 for voice 63, and pans from -1 to about
        // 0.97, so the voices read different places of the sound with different gains.
        settings.speed = 0.5 + 1.5 * voice / voiceCount;
        settings.pan = -1.0f + 2.0f * voice / voiceCount;
        settings.volume = 0.8f;
        // Without looping, the ten-second sound would run out long before 60 s are mixed and there
        // would be fewer voices to pay for.
        settings.loop = true;
        sparkfield::mixerPlay(sparkfield::mixerNewPlayer(), sound, settings, false);
        // The step turns speed into source frames per output frame: speed 0.5 gives 0.5 * 44100 /
        // 48000, about 0.459. Panning only lowers the far side: pan -1 gives gains 0.8 and 0, pan
        // 0 gives 0.8 on both.
        bare.push_back({&sound->stereo, 0.0, settings.speed * 44100 / rate, 0.8f * std::min(1.0f, 1.0f - settings.pan),
                        0.8f * std::min(1.0f, 1.0f + settings.pan)});
    }
    std::vector<float> output(frames * 2);
    // 60 * 48000 / 256 = 11250 buffers for each side, shared out over the four rounds below.
    const int buffers = audioSeconds * rate / frames;
    double layer = 0, baseline = 0;
    // Alternating rounds, so that the machine's drift falls on both alike.
    for (int round = 0; round < 4; ++round) {
        double start = processSeconds();
        for (int buffer = 0; buffer < buffers / 4; ++buffer) {
            // Clearing is part of both timed loops, since both mixers add to the buffer.
            std::fill(output.begin(), output.end(), 0.0f);
            sparkfield::mixerAddVoices(output.data(), frames, 2, rate);
        }
        layer += processSeconds() - start;
        start = processSeconds();
        for (int buffer = 0; buffer < buffers / 4; ++buffer) {
            std::fill(output.begin(), output.end(), 0.0f);
            bareMix(bare, output.data(), frames);
        }
        baseline += processSeconds() - start;
    }
    std::printf(
        "Mixing %d playing voices (looped, each at its own speed and pan) into %d s of 48 kHz stereo, %d-frame "
        "buffers\n\n",
        voiceCount, audioSeconds, frames);
    std::printf("| voices | layer ms per s of audio | bare loop ms per s | layer / bare |\n|---:|---:|---:|---:|\n");
    std::printf("| %d | %.3f | %.3f | %.3f |\n", voiceCount, 1000 * layer / audioSeconds,
                1000 * baseline / audioSeconds, layer / baseline);
}

// ---- spectrum ----

// The bare transform: the last 2048 frames' channel means, windowed, transformed, to amplitudes.
struct BareSpectrum {
    static constexpr int size = 2048;
    // Allocated by kissfft and released in the destructor. The struct is therefore not to be
    // copied: two copies would free the same state.
    kiss_fftr_cfg state = kiss_fftr_alloc(size, 0, nullptr, nullptr);
    std::vector<float> window, last = std::vector<float>(size), weighed = std::vector<float>(size),
                               amplitudes = std::vector<float>(size / 2 + 1);
    // A real transform of 2048 samples yields 1025 bins, from 0 Hz up to and including half the
    // sample rate.
    std::vector<kiss_fft_cpx> bins = std::vector<kiss_fft_cpx>(size / 2 + 1);
    float scale = 0;
    BareSpectrum() {
        // Dividing by size rather than size - 1 gives the periodic Hann window: 0 at n = 0, 1 at n
        // = 1024, and no second zero at the end.
        for (int n = 0; n < size; ++n) window.push_back(static_cast<float>(0.5 - 0.5 * std::cos(tau * n / size)));
        for (const float weight : window) scale += weight;
        // A sine of amplitude A centred on a bin comes out as A times half the sum of the weights.
        // That sum is 1024 here, so a scale of 2 / 1024 brings the bin back to A.
        scale = 2 / scale;
    }
    ~BareSpectrum() { kiss_fftr_free(state); }
    void hear(const float* stereo, int count) {
        // Slides the history left to make room at its end; with 256 new frames, the newest 1792
        // old ones stay. The count has to lie between 1 and 2048.
        std::copy(last.begin() + count, last.end(), last.begin());
        for (int frame = 0; frame < count; ++frame)
            last[size - count + frame] = (stereo[2 * frame] + stereo[2 * frame + 1]) / 2;
    }
    void transform() {
        // The windowed samples go into a separate array because last has to stay unweighted for
        // the next buffer's slide.
        for (int n = 0; n < size; ++n) weighed[n] = last[n] * window[n];
        kiss_fftr(state, weighed.data(), bins.data());
        for (int k = 0; k <= size / 2; ++k)
            amplitudes[k] = std::sqrt(bins[k].r * bins[k].r + bins[k].i * bins[k].i) * scale;
    }
};

// Feeds a steady 440 Hz tone to both sides and asks for a fresh spectrum after each buffer, so
// successive spectra share seven eighths of their frames.
void spectrum() {
    constexpr int buffers = 20000;
    std::vector<float> music(frames * 2);
    BareSpectrum bare;
    double layer = 0, baseline = 0, sink = 0;
    // Counts on through both halves of each round, so the tone's phase carries over from buffer to
    // buffer within a half.
    long frame = 0;
    for (int round = 0; round < 4; ++round) {
        double start = processSeconds();
        for (int buffer = 0; buffer < buffers / 4; ++buffer, frame += frames) {
            // Making the tone lies inside the timed part on both sides, so both figures include
            // the same cost for it.
            for (int k = 0; k < frames; ++k)
                music[2 * k] = music[2 * k + 1] = static_cast<float>(0.3 * std::sin(tau * 440 * (frame + k) / rate));
            sparkfield::soundHeard(music.data(), frames, 2);
            // Using one band and printing the sum keeps the work from being optimised away. The
            // tone falls at 440 * 2048 / 48000, about bin 18.8, close enough to band 20 for it to
            // carry signal.
            sink += ofSoundGetSpectrum(OF_MAX_SPECTRUM_BANDS)[20];
        }
        layer += processSeconds() - start;
        start = processSeconds();
        for (int buffer = 0; buffer < buffers / 4; ++buffer, frame += frames) {
            for (int k = 0; k < frames; ++k)
                music[2 * k] = music[2 * k + 1] = static_cast<float>(0.3 * std::sin(tau * 440 * (frame + k) / rate));
            bare.hear(music.data(), frames);
            bare.transform();
            sink += bare.amplitudes[20];
        }
        baseline += processSeconds() - start;
    }
    std::printf(
        "The spectrum in %d bands of the last 2048 frames, once a buffer of %d frames, %d buffers (the sum "
        "of one band: %.0f)\n\n",
        OF_MAX_SPECTRUM_BANDS, frames, buffers, sink);
    std::printf("| bands | layer µs a spectrum | bare kissfft µs | layer / bare |\n|---:|---:|---:|---:|\n");
    std::printf("| %d | %.2f | %.2f | %.3f |\n", OF_MAX_SPECTRUM_BANDS, 1e6 * layer / buffers, 1e6 * baseline / buffers,
                layer / baseline);
}

// ---- stream ----

struct Sine : ofBaseApp {
    // Kept between calls so that the sine runs on unbroken from one buffer to the next.
    double phase = 0;
    void audioOut(float* output, int count, int channels) override {
        for (int frame = 0; frame < count; ++frame) {
            // Writes the first two channels of each frame, so the stream has to be opened with at
            // least two.
            output[frame * channels] = output[frame * channels + 1] = static_cast<float>(0.3 * std::sin(phase));
            // Wrapping at one turn keeps the phase small, so its precision does not fall as the
            // stream runs on.
            phase = std::fmod(phase + tau * 440 / rate, tau);
        }
    }
};

int bareSine(void* output, void*, unsigned int count, double, RtAudioStreamStatus, void* data) {
    // The user pointer given to openStream is the phase variable in bareStream, which has to live
    // until the stream is closed.
    double& phase = *static_cast<double*>(data);
    float* out = static_cast<float*>(output);
    for (unsigned frame = 0; frame < count; ++frame) {
        out[frame * 2] = out[frame * 2 + 1] = static_cast<float>(0.3 * std::sin(phase));
        phase = std::fmod(phase + tau * 440 / rate, tau);
    }
    // Zero tells RtAudio to carry on with the stream.
    return 0;
}

// Returns the CPU seconds spent while the stream played, or -1 if it could not be opened.
double layerStream(int seconds) {
    Sine app;
    if (!ofSoundStreamSetup(&app, 2, 0, rate, frames)) return -1;
    const double start = processSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    // Taken before closing, so that neither setup nor teardown is counted; bareStream does the
    // same.
    const double spent = processSeconds() - start;
    ofSoundStreamClose();
    return spent;
}

// RtAudio's own stream, the server holding as many buffers ahead as the layer's stream (or, for 0, RtAudio's
// defaults: the server's own buffering, about 130 ms).
double bareStream(int seconds, unsigned buffersAhead) {
    RtAudio audio(RtAudio::LINUX_PULSE);
    RtAudio::StreamParameters output{audio.getDefaultOutputDevice(), 2, 0};
    RtAudio::StreamOptions options;
    options.numberOfBuffers = buffersAhead;
    // Passed by pointer because RtAudio may replace it with the buffer size it really uses; the
    // callback goes by the count it is handed.
    unsigned count = frames;
    double phase = 0;
    try {
        audio.openStream(&output, nullptr, RTAUDIO_FLOAT32, rate, &count, bareSine, &phase,
                         buffersAhead ? &options : nullptr);
        audio.startStream();
    } catch (const RtAudioError&) {
        return -1;
    }
    const double start = processSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double spent = processSeconds() - start;
    audio.closeStream();
    return spent;
}

void stream(int seconds) {
    // Read once, so the bare stream gets the same number of buffers as the layer's and the ratio
    // compares like with like.
    const unsigned ahead = static_cast<unsigned>(ofSoundStreamBuffersAhead());
    double layer = 0, bare = 0, bareDefaults = 0;
    for (int round = 0; round < 2; ++round) {
        // Half the time in each of two rounds: for 10 s, every writer runs twice for 5 s, and the
        // sums are divided by 10 below.
        layer += layerStream(seconds / 2);
        bare += bareStream(seconds / 2, ahead);
        bareDefaults += bareStream(seconds / 2, 0);
    }
    std::printf(
        "A 440 Hz sine, 48 kHz stereo in %d-frame buffers, to a PulseAudio null sink for %d s each, two rounds "
        "taken in turn: the process's CPU time\n\n",
        frames, seconds);
    std::printf("| written by | ms CPU per s of audio |\n|---|---:|\n");
    std::printf("| ofSoundStream, audioOut, %u buffers ahead | %.3f |\n", ahead, 1000 * layer / seconds);
    std::printf("| RtAudio's bare callback, %u buffers ahead | %.3f |\n", ahead, 1000 * bare / seconds);
    std::printf("| RtAudio's bare callback, its defaults (the server's buffering, about 130 ms) | %.3f |\n",
                1000 * bareDefaults / seconds);
    std::printf("| layer / bare, %u buffers ahead | %.3f |\n", ahead, layer / bare);
}

// ---- latency ----

// Silence until asked, then a tone; the moment the first buffer of tone was handed over.
struct Marker : ofBaseApp {
    std::atomic<bool> sound{false};
    // Set after writtenAt is stored and checked before it is read, so a thread that sees the flag
    // also sees the finished time. Swapping the two writes would break that.
    std::atomic<bool> written{false};
    std::chrono::steady_clock::time_point writtenAt;
    void audioOut(float* output, int count, int channels) override {
        // Leaves the buffer as it was handed over, so the silence relies on it arriving zeroed.
        if (!sound.load()) return;
        // A constant level instead of a sine: its very first frame is above the 0.25 the recorder
        // looks for, whereas a sine would start near 0 and be noticed late.
        for (int sample = 0; sample < count * channels; ++sample) output[sample] = 0.5f;
        if (!written.load()) {
            writtenAt = std::chrono::steady_clock::now();
            written.store(true);
        }
    }
};

// Each round opens a fresh stream and recorder, waits through silence, switches the tone on and
// takes at most one measurement.
void latency(int rounds) {
    std::vector<double> measured;
    for (int round = 0; round < rounds; ++round) {
        Marker app;
        if (!ofSoundStreamSetup(&app, 2, 0, rate, frames)) {
            std::printf("no sound server\n");
            return;
        }
        FILE* recorder = popen(
            "parec -d test.monitor --format=float32le --rate=48000 --channels=2 --raw "
            "--latency-msec=5 2>/dev/null",
            "r");
        // Small blocks of 64 frames, about 1.3 ms, keep the arrival time close to when the sound
        // came in.
        std::vector<float> block(64 * 2);
        // A second of silence first, so that the recorder runs steadily before the tone.
        for (long heard = 0; heard < rate;)
            heard += static_cast<long>(std::fread(block.data(), sizeof(float) * 2, block.size() / 2, recorder));
        app.sound.store(true);
        for (;;) {
            const std::size_t got = std::fread(block.data(), sizeof(float) * 2, block.size() / 2, recorder);
            // Stamped straight after the read, before the search, so the search does not count as
            // latency.
            const auto arrived = std::chrono::steady_clock::now();
            // The recorder has ended, so this round gives no figure; the heading prints how many
            // rounds did.
            if (got == 0) break;
            const auto first = std::find_if(block.begin(), block.begin() + static_cast<long>(got * 2),
                                            [](float sample) { return sample > 0.25f; });
            if (first == block.begin() + static_cast<long>(got * 2) || !app.written.load()) continue;
            // The stamp belongs to the block's end, but the tone began earlier in it. If it starts
            // at sample 20 of 64 frames, that is frame 10, so 54 frames or 1.125 ms came after it
            // and are taken off.
            const double after = static_cast<double>(got - (first - block.begin()) / 2) / rate;
            measured.push_back(std::chrono::duration<double, std::milli>(arrived - app.writtenAt).count() -
                               1000 * after);
            break;
        }
        // Closing the pipe makes the recorder's next write fail, which ends it; pclose waits for
        // that.
        pclose(recorder);
        ofSoundStreamClose();
    }
    std::sort(measured.begin(), measured.end());
    std::printf(
        "From audioOut handing over a buffer to a recorder of the sink's monitor (5 ms of its own latency) "
        "hearing it, %d-frame buffers at 48 kHz, %d buffers ahead, %zu rounds\n\n",
        frames, ofSoundStreamBuffersAhead(), measured.size());
    std::printf("| least ms | median ms | most ms |\n|---:|---:|---:|\n");
    // With no figures there is no front or back to read. For an even number of rounds the median
    // is the upper of the middle two.
    if (!measured.empty())
        std::printf("| %.1f | %.1f | %.1f |\n", measured.front(), measured[measured.size() / 2], measured.back());
}

// ---- load ----

void load(int seconds) {
    // The spinning threads hold a reference to this flag, so every way out clears it and joins
    // them first; destroying a thread that was not joined would end the program.
    std::atomic<bool> busy{true};
    std::vector<std::thread> burners;
    for (int core = 0; core < 2; ++core)
        burners.emplace_back([&] {
            // Volatile, so that the compiler cannot drop a loop whose result nobody uses.
            volatile double sink = 0;
            while (busy.load(std::memory_order_relaxed)) sink = sink + std::sqrt(sink + 1.0);
        });
    Sine app;
    if (!ofSoundStreamSetup(&app, 2, 0, rate, frames)) {
        busy = false;
        for (std::thread& burner : burners) burner.join();
        std::printf("no sound server\n");
        return;
    }
    const std::string command =
        "parec -d test.monitor --format=float32le --rate=48000 --channels=2 --raw "
        "--latency-msec=20 2>/dev/null";
    FILE* recorder = popen(command.c_str(), "r");
    std::vector<float> block(4800 * 2);
    long heard = 0, gaps = 0, silentRun = 0;
    float last = 0;
    bool started = false;
    const long wanted = static_cast<long>(seconds) * rate;
    // The steepest a 0.3 sine of 440 Hz can move between two frames is 0.3 * tau * 440 / 48000,
    // about 0.0173. The extra 0.001 allows for rounding, so a larger jump means that frames are
    // missing.
    const float largestStep = static_cast<float>(0.3 * tau * 440 / rate) + 0.001f;
    while (heard < wanted) {
        const std::size_t got = std::fread(block.data(), sizeof(float) * 2, block.size() / 2, recorder);
        if (got == 0) break;
        for (std::size_t frame = 0; frame < got && heard < wanted; ++frame) {
            // Only the left channel is checked, as Sine writes the same value to both.
            const float sample = block[frame * 2];
            // Skips the silence before the tone arrives, so it counts neither as time heard nor as
            // a gap.
            if (!started && std::fabs(sample) < 0.01f) continue;
            if (started && std::fabs(sample - last) > largestStep) ++gaps;
            silentRun = sample == 0.0f ? silentRun + 1 : 0;
            // Testing for exactly 2 counts a long silence once, however many frames it lasts.
            if (silentRun == 2) ++gaps;  // a sine of 440 Hz is never 0 twice in a row
            started = true;
            last = sample;
            ++heard;
        }
    }
    pclose(recorder);
    const int underruns = ofSoundStreamUnderruns();
    ofSoundStreamClose();
    busy = false;
    for (std::thread& burner : burners) burner.join();
    std::printf(
        "The same stream for %d s, %d buffers ahead, with two threads spinning beside it (both cores busy), "
        "recorded from the sink's monitor\n\n",
        seconds, ofSoundStreamBuffersAhead());
    std::printf(
        "| s heard | gaps heard (a jump larger than the sine's, or a silence) | underruns the stream counted "
        "|\n|---:|---:|---:|\n");
    std::printf("| %.1f | %ld | %d |\n", static_cast<double>(heard) / rate, gaps, underruns);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    // The same argument is seconds for stream and load but rounds for latency. At least 2, so that
    // halving it in stream leaves a whole second for each run.
    const int seconds = argc > 2 ? std::max(2, std::atoi(argv[2])) : 10;
    // Has to come before any stream is opened, as the modes below open theirs with this setting.
    if (argc > 3) ofSoundStreamSetBuffersAhead(std::atoi(argv[3]));
    if (what == "mix") {
        mix();
    } else if (what == "spectrum") {
        spectrum();
    } else if (what == "stream") {
        stream(seconds);
    } else if (what == "latency") {
        latency(seconds);
    } else if (what == "load") {
        load(seconds);
    } else {
        std::fprintf(stderr, "bench_sound mix | spectrum | stream SECONDS | latency ROUNDS | load SECONDS\n");
        return 2;
    }
    return 0;
}
