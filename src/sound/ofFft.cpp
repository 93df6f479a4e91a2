/*
 * Turns a block of samples into amplitudes and phases through kissfft's real-input transform. The
 * constructor allocates the working buffers and result arrays once, and forward reuses them for
 * each block. It fills the magnitudes at once but only marks the phases stale, so phases()
 * computes them later from the bins that forward left behind. A refused size leaves the transform
 * null, which the methods test before touching it.
 */
#include "ofFft.h"

#include <kiss_fftr.h>

#include <cmath>

#include "../core/ofLog.h"

namespace {

constexpr int largestSize = 65536;
constexpr double pi = 3.14159265358979323846;

// A power of two shares no bit with the number below it: 64 & 63 is 0, but 96 & 95 is 64. The
// lower bound also keeps out 0, which would pass the bit test.
bool isPowerOfTwo(int size) { return size >= 2 && size <= largestSize && (size & (size - 1)) == 0; }

// The window's weights over a block of `size` (periodic, so that a block's spectrum is the window's shifted).
std::vector<float> weightsOf(ofFftWindow window, int size) {
    // The rectangular window keeps these ones. Hann over 4 samples gives 0, 0.5, 1, 0.5.
    std::vector<float> weights(static_cast<std::size_t>(size), 1.0f);
    for (int n = 0; n < size; ++n) {
        const double turn = 2 * pi * n / size;
        if (window == OF_FFT_WINDOW_HANN) weights[n] = static_cast<float>(0.5 - 0.5 * std::cos(turn));
        if (window == OF_FFT_WINDOW_HAMMING) weights[n] = static_cast<float>(0.54 - 0.46 * std::cos(turn));
    }
    return weights;
}

}  // namespace

// Owns the kissfft state, which the destructor frees; a copy would free it twice.
struct ofFft::Transform {
    int size;
    kiss_fftr_cfg state;
    std::vector<float> weights;
    std::vector<float> weighed;
    std::vector<kiss_fft_cpx> bins;
    float scale;  // from a bin's modulus to an amplitude, for the bins between 0 Hz and half the rate

    Transform(int size, ofFftWindow window)
        : size(size),
          state(kiss_fftr_alloc(size, 0, nullptr, nullptr)),
          weights(weightsOf(window, size)),
          weighed(static_cast<std::size_t>(size)),
          bins(static_cast<std::size_t>(size / 2 + 1)) {
        // A sine of amplitude A on a bin has modulus A × sum / 2 there, hence 2 / sum: Hann over
        // 1024 samples sums to 512, so the scale is 1/256.
        double sum = 0;
        for (const float weight : weights) sum += weight;
        scale = static_cast<float>(2 / sum);
    }
    ~Transform() { kiss_fftr_free(state); }
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;
};

ofFft::ofFft(int size, ofFftWindow window) {
    if (!isPowerOfTwo(size)) {
        ofLogf(OF_ERROR, "ofFft: %d samples is no power of two from 2 to %d; this transform does nothing", size,
               largestSize);
        return;
    }
    transform = std::make_unique<Transform>(size, window);
    magnitudeOfBin.assign(static_cast<std::size_t>(size / 2 + 1), 0.0f);
    phaseOfBin.assign(magnitudeOfBin.size(), 0.0f);
}

// Defaulted here, where Transform is complete, because unique_ptr must be able to delete it.
ofFft::~ofFft() = default;
ofFft::ofFft(ofFft&&) noexcept = default;
ofFft& ofFft::operator=(ofFft&&) noexcept = default;

bool ofFft::isReady() const { return transform != nullptr; }

int ofFft::size() const { return transform ? transform->size : 0; }

void ofFft::forward(const float* samples) {
    if (!transform) return;
    Transform& t = *transform;
    for (int n = 0; n < t.size; ++n) t.weighed[n] = samples[n] * t.weights[n];
    kiss_fftr(t.state, t.weighed.data(), t.bins.data());
    const int last = t.size / 2;
    for (int k = 0; k <= last; ++k) {
        const float re = t.bins[k].r, im = t.bins[k].i;
        // 0 Hz and half the rate have no mirror bin to share their energy with.
        const float scale = (k == 0 || k == last) ? t.scale / 2 : t.scale;
        magnitudeOfBin[k] = std::sqrt(re * re + im * im) * scale;
    }
    phasesKnown = false;
}

void ofFft::forward(const std::vector<float>& samples) {
    if (!transform) return;
    if (samples.size() < static_cast<std::size_t>(transform->size)) {
        ofLogf(OF_ERROR, "ofFft: a block of %zu samples is shorter than the transform's %d; nothing is transformed",
               samples.size(), transform->size);
        return;
    }
    forward(samples.data());
}

const std::vector<float>& ofFft::magnitudes() const { return magnitudeOfBin; }

const std::vector<float>& ofFft::phases() const {
    // The flag starts true, so the zeros set by the constructor stand until the first forward.
    if (transform && !phasesKnown) {
        for (std::size_t k = 0; k < phaseOfBin.size(); ++k)
            phaseOfBin[k] = std::atan2(transform->bins[k].i, transform->bins[k].r);
        phasesKnown = true;
    }
    return phaseOfBin;
}
