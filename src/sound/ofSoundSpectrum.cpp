#include "ofSoundSpectrum.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

#include "../core/ofLog.h"
#include "ofFft.h"
#include "ofSoundHeard.h"

namespace {

constexpr int heardFrames = 2 * OF_MAX_SPECTRUM_BANDS;
using Frames = std::array<float, heardFrames>;

// The last frames heard, oldest at `next`: each frame's channel mean, mean square and largest sample.
struct Heard {
    Frames mean{};
    Frames meanSquare{};
    Frames peak{};
    int next = 0;
};

std::mutex heardLock;
Heard heard;

// A copy of the channel means of the frames heard, oldest first.
Frames lastMeans() {
    Frames copy;
    std::lock_guard<std::mutex> lock(heardLock);
    std::copy(heard.mean.begin() + heard.next, heard.mean.end(), copy.begin());
    std::copy(heard.mean.begin(), heard.mean.begin() + heard.next, copy.end() - heard.next);
    return copy;
}

}  // namespace

void sparkfield::soundHeard(const float* samples, int frames, int channels) {
    std::unique_lock<std::mutex> lock(heardLock, std::try_to_lock);
    if (!lock.owns_lock() || channels <= 0) return;
    for (int frame = 0; frame < frames; ++frame, samples += channels) {
        float sum = 0, sumOfSquares = 0, largest = 0;
        for (int c = 0; c < channels; ++c) {
            sum += samples[c];
            sumOfSquares += samples[c] * samples[c];
            largest = std::max(largest, std::fabs(samples[c]));
        }
        heard.mean[heard.next] = sum / channels;
        heard.meanSquare[heard.next] = sumOfSquares / channels;
        heard.peak[heard.next] = largest;
        if (++heard.next == heardFrames) heard.next = 0;
    }
}

void sparkfield::soundHeardForget() {
    std::lock_guard<std::mutex> lock(heardLock);
    heard = Heard();
}

std::vector<float> ofSoundGetSpectrum(int bands) {
    if (bands < 1 || bands > OF_MAX_SPECTRUM_BANDS) {
        ofLogf(OF_ERROR, "ofSoundGetSpectrum: %d bands asked (1 to %d); there are no bands", bands,
               OF_MAX_SPECTRUM_BANDS);
        return {};
    }
    const Frames means = lastMeans();
    static std::mutex transformLock;
    static ofFft transform(heardFrames, OF_FFT_WINDOW_HANN);
    std::vector<float> spectrum(static_cast<std::size_t>(bands), 0.0f);
    std::lock_guard<std::mutex> lock(transformLock);
    transform.forward(means.data());
    const std::vector<float>& amplitudes = transform.magnitudes();
    // Bin k lies at k / heardFrames of the rate: in band k × bands / (heardFrames / 2); half the rate in the last.
    for (int k = 0; k < static_cast<int>(amplitudes.size()); ++k) {
        const int band = std::min(bands - 1, k * bands / OF_MAX_SPECTRUM_BANDS);
        spectrum[band] = std::max(spectrum[band], amplitudes[k]);
    }
    return spectrum;
}

ofSoundLevel ofSoundGetLevel() {
    // Neither sum needs the frames in order.
    std::lock_guard<std::mutex> lock(heardLock);
    double sumOfSquares = 0;
    for (const float meanSquare : heard.meanSquare) sumOfSquares += meanSquare;
    return {static_cast<float>(std::sqrt(sumOfSquares / heardFrames)),
            *std::max_element(heard.peak.begin(), heard.peak.end())};
}
