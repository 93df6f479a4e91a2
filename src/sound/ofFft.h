#pragma once
/// @file
/// A Fourier transform of a program's own samples: a block of a power-of-two size, weighed by a window function,
/// gives the magnitude and phase of each frequency from 0 Hz to half the sample rate. Bin k is the frequency
/// k × sampleRate / size. Magnitudes are amplitudes: a sine of amplitude A whose frequency is a bin's gives A there
/// (a little less between two bins, where the window spreads it over both), a constant C gives C at bin 0.
/// Over kissfft; nothing allocates once the transform is made.
#include <memory>
#include <vector>

/// The window function a block is weighed by before its transform.
enum ofFftWindow {
    OF_FFT_WINDOW_RECTANGULAR,  ///< none: exact for sines that fit the block a whole number of times, leaky otherwise
    OF_FFT_WINDOW_HANN,         ///< raised cosine: little leakage, a peak three bins wide
    OF_FFT_WINDOW_HAMMING,      ///< Hamming's: a narrower peak, more distant leakage than Hann's
};

/// \headerfile ofFft.h <sparkfield/sparkfield.h>
/// A transform of blocks of one size. A size that is no power of two from 2 to 65536 is one OF_ERROR line: the
/// transform is not ready, forward does nothing and its results are empty.
class ofFft {
public:
    /// A transform of blocks of `size` samples weighed by `window`.
    explicit ofFft(int size, ofFftWindow window = OF_FFT_WINDOW_HANN);
    ~ofFft();
    /// Takes over `other`'s transform and results; `other` is left not ready.
    ofFft(ofFft&& other) noexcept;
    /// Takes over `other`'s transform and results, letting this one's go; `other` is left not ready.
    ofFft& operator=(ofFft&& other) noexcept;
    ofFft(const ofFft&) = delete;
    ofFft& operator=(const ofFft&) = delete;

    /// Whether the size was one this transform takes.
    bool isReady() const;
    /// The block's size in samples (0 where not ready).
    int size() const;
    /// Transforms the block of size() samples at `samples` (mono; a program takes one channel, or their mean, from
    /// interleaved buffers). The results stay until the next forward.
    void forward(const float* samples);
    /// As above, from the first size() samples of `samples`; fewer is one OF_ERROR line and changes nothing.
    void forward(const std::vector<float>& samples);
    /// Each bin's amplitude, size() / 2 + 1 of them (bin 0: 0 Hz, the last: half the sample rate); zeros before the
    /// first forward.
    const std::vector<float>& magnitudes() const;
    /// Each bin's phase in radians, -π to π, as many; a cosine that starts at the block's start has phase 0.
    /// Worked out at the first call after a forward, so that a program that reads only magnitudes pays nothing
    /// for them.
    const std::vector<float>& phases() const;

private:
    struct Transform;
    std::unique_ptr<Transform> transform;
    std::vector<float> magnitudeOfBin;
    mutable std::vector<float> phaseOfBin;
    mutable bool phasesKnown = true;
};
