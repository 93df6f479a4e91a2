// Writes the sounds the sound_player and spectrum examples play, made here from nothing, one in each format the
// players read, and a loop of music:
//   g++ -O2 -o /tmp/make-example-sounds scripts/make-example-sounds.cpp -lsndfile && /tmp/make-example-sounds
//   bin/data/sounds
#include <sndfile.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int rate = 44100;
constexpr double tau = 6.283185307179586;

// A plucked string: a burst of noise circulating through a delay line that averages it down (Karplus-Strong).
std::vector<float> pluck() {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> noise(-0.5f, 0.5f);
    std::vector<float> line(rate / 220);
    for (float& sample : line) sample = noise(random);
    std::vector<float> out(rate);
    for (std::size_t k = 0; k < out.size(); ++k) {
        const std::size_t at = k % line.size(), next = (k + 1) % line.size();
        out[k] = line[at];
        line[at] = 0.996f * 0.5f * (line[at] + line[next]);
    }
    return out;
}

// A bell: partials at inharmonic ratios, the higher ones dying sooner.
std::vector<float> bell() {
    const double ratios[] = {1.0, 2.76, 5.40, 8.93}, levels[] = {0.35, 0.2, 0.12, 0.07};
    std::vector<float> out(rate * 3 / 2);
    for (std::size_t k = 0; k < out.size(); ++k) {
        const double t = static_cast<double>(k) / rate;
        double sample = 0;
        for (int p = 0; p < 4; ++p)
            sample += levels[p] * std::exp(-t * (1.5 + 2 * p)) * std::sin(tau * 523.25 * ratios[p] * t);
        out[k] = static_cast<float>(sample);
    }
    return out;
}

// A drum: a sine falling from 160 Hz to 50 Hz, fast to fade.
std::vector<float> drum() {
    std::vector<float> out(rate * 2 / 5);
    double phase = 0;
    for (std::size_t k = 0; k < out.size(); ++k) {
        const double t = static_cast<double>(k) / rate;
        phase += tau * (50 + 110 * std::exp(-t * 20)) / rate;
        out[k] = static_cast<float>(0.8 * std::exp(-t * 9) * std::sin(phase));
    }
    return out;
}

// A blip: two quick notes of a soft square wave.
std::vector<float> blip() {
    std::vector<float> out(rate * 3 / 10);
    for (std::size_t k = 0; k < out.size(); ++k) {
        const double t = static_cast<double>(k) / rate;
        const double frequency = t < 0.1 ? 880 : 1320;
        const double square = std::tanh(4 * std::sin(tau * frequency * t));
        out[k] = static_cast<float>(0.25 * square * std::exp(-t * 6));
    }
    return out;
}

// A loop of eight seconds: a bass note and an arpeggio over four chords, a soft kick on every beat, at 120 beats a
// minute, so that the spectrum's low, middle and high bands each move.
std::vector<float> loop() {
    const double roots[] = {110.0, 87.31, 130.81, 98.0};  // A, F, C, G
    const double steps[] = {1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 2.5, 2.0};
    std::vector<float> out(rate * 8);
    double kick = 0;
    for (std::size_t k = 0; k < out.size(); ++k) {
        const double t = static_cast<double>(k) / rate;
        const double root = roots[static_cast<int>(t / 2) % 4];
        const double beat = std::fmod(t, 0.5), note = std::fmod(t, 0.125);
        const double arpeggio = root * 2 * steps[static_cast<int>(t / 0.125) % 8];
        kick += tau * (45 + 90 * std::exp(-beat * 30)) / rate;
        double sample = 0.18 * std::sin(tau * root * t) + 0.06 * std::sin(tau * 2 * root * t);
        sample +=
            std::exp(-note * 18) * (0.14 * std::sin(tau * arpeggio * t) + 0.05 * std::sin(tau * 3 * arpeggio * t) +
                                    0.03 * std::sin(tau * 5 * arpeggio * t));
        sample += 0.35 * std::exp(-beat * 14) * std::sin(kick);
        out[k] = static_cast<float>(sample);
    }
    return out;
}

bool write(const std::string& path, int format, const std::vector<float>& samples) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) {
        std::fprintf(stderr, "%s: %s\n", path.c_str(), sf_strerror(nullptr));
        return false;
    }
    sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(file);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : ".";
    const bool written = write(folder + "/pluck.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, pluck()) &&
                         write(folder + "/bell.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, bell()) &&
                         write(folder + "/drum.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, drum()) &&
                         write(folder + "/blip.mp3", SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, blip()) &&
                         write(folder + "/loop.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, loop());
    return written ? 0 : 1;
}
