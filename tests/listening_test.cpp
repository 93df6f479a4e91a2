// ofFft on blocks of known sines, and the spectrum and level of what the stream sends out, fed the buffers the
// stream hands over (the same path its thread takes), without a device.
#include <gtest/gtest.h>
#include <sparkfield/sound/ofFft.h>
#include <sparkfield/sound/ofSoundHeard.h>
#include <sparkfield/sound/ofSoundSpectrum.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/CaptureStdout.h"

namespace {

constexpr double pi = 3.14159265358979323846;

// `frames` frames of `channels` interleaved channels: the sum of the sines (frequency in cycles a block of `block`
// frames, or in Hz at 44100 frames a second when `block` is 0), each `amplitude`, in every channel.
std::vector<float> sines(int frames, int channels, const std::vector<double>& frequencies, double amplitude,
                         int block = 0, double phase = 0) {
    std::vector<float> samples;
    for (int n = 0; n < frames; ++n) {
        double value = 0;
        for (const double frequency : frequencies)
            value += amplitude * std::sin(2 * pi * frequency * n / (block ? block : 44100) + phase);
        for (int c = 0; c < channels; ++c) samples.push_back(static_cast<float>(value));
    }
    return samples;
}

int loudestBin(const std::vector<float>& magnitudes) {
    return static_cast<int>(std::max_element(magnitudes.begin(), magnitudes.end()) - magnitudes.begin());
}

TEST(Fft, ASineOnABinGivesItsAmplitudeThereInEachWindow) {
    for (const ofFftWindow window : {OF_FFT_WINDOW_RECTANGULAR, OF_FFT_WINDOW_HANN, OF_FFT_WINDOW_HAMMING}) {
        SCOPED_TRACE(window);
        ofFft fft(1024, window);
        ASSERT_TRUE(fft.isReady());
        EXPECT_EQ(fft.size(), 1024);
        fft.forward(sines(1024, 1, {50}, 0.6, 1024));
        ASSERT_EQ(fft.magnitudes().size(), 513u);
        EXPECT_EQ(loudestBin(fft.magnitudes()), 50);
        EXPECT_NEAR(fft.magnitudes()[50], 0.6f, 1e-4f);
        // Away from the peak the windows leak little (the rectangle nothing, for a sine that fits the block).
        EXPECT_LT(fft.magnitudes()[200], 1e-3f);
    }
}

TEST(Fft, AConstantIsBinZeroAndACosineHasPhaseZero) {
    ofFft fft(256, OF_FFT_WINDOW_RECTANGULAR);
    std::vector<float> block(256, 0.25f);
    for (int n = 0; n < 256; ++n) block[n] += static_cast<float>(0.5 * std::cos(2 * pi * 8 * n / 256));
    fft.forward(block);
    EXPECT_NEAR(fft.magnitudes()[0], 0.25f, 1e-5f);
    EXPECT_NEAR(fft.magnitudes()[8], 0.5f, 1e-5f);
    EXPECT_NEAR(fft.phases()[8], 0.0f, 1e-4f);
    // A sine lags its cosine by a quarter turn.
    fft.forward(sines(256, 1, {8}, 0.5, 256));
    EXPECT_NEAR(fft.phases()[8], static_cast<float>(-pi / 2), 1e-4f);
}

TEST(Fft, ASizeThatIsNoPowerOfTwoIsOneLineAndNothing) {
    for (const int size : {0, -4, 1, 3, 1000, 131072}) {
        SCOPED_TRACE(size);
        std::string said = captureStdout([&] {
            ofFft fft(size);
            EXPECT_FALSE(fft.isReady());
            EXPECT_EQ(fft.size(), 0);
            fft.forward(std::vector<float>(2048, 1.0f));
            EXPECT_TRUE(fft.magnitudes().empty());
            EXPECT_TRUE(fft.phases().empty());
        });
        EXPECT_EQ(said, "OF_ERROR: ofFft: " + std::to_string(size) +
                            " samples is no power of two from 2 to 65536; this transform does nothing\n");
    }
    ofFft fft(64);
    EXPECT_EQ(captureStdout([&] { fft.forward(std::vector<float>(63, 1.0f)); }),
              "OF_ERROR: ofFft: a block of 63 samples is shorter than the transform's 64; nothing is transformed\n");
    EXPECT_EQ(fft.magnitudes(), std::vector<float>(33, 0.0f));
}

class Spectrum : public ::testing::Test {
protected:
    void TearDown() override { sparkfield::soundHeardForget(); }
    // Hands `samples` over in buffers of 256 frames, as the stream does.
    static void play(const std::vector<float>& samples, int channels) {
        const int frames = static_cast<int>(samples.size()) / channels;
        for (int at = 0; at < frames; at += 256)
            sparkfield::soundHeard(samples.data() + at * channels, std::min(256, frames - at), channels);
    }
};

TEST_F(Spectrum, TwoSinesPeakInTheirBandsAndTheLevelIsTheirs) {
    play(sines(4096, 2, {440, 3000}, 0.25), 2);
    const std::vector<float> bands = ofSoundGetSpectrum(64);  // 344.5 Hz each
    ASSERT_EQ(bands.size(), 64u);
    for (int band = 0; band < 64; ++band) {
        SCOPED_TRACE(band);
        if (band == 1 || band == 8)
            EXPECT_NEAR(bands[band], 0.25f, 0.04f);  // a Hann window's peak between bins is at most 1.4 dB low
        else
            EXPECT_LT(bands[band], 0.01f);
    }
    const ofSoundLevel level = ofSoundGetLevel();
    EXPECT_NEAR(20 * std::log10(level.rms / 0.25f), 0.0f, 0.1f);
    EXPECT_NEAR(level.peak, 0.5f, 0.01f);
    // The most bands: one for each bin of 21.5 Hz, 440 Hz and 3000 Hz near bins 20 and 139.
    const std::vector<float> all = ofSoundGetSpectrum(OF_MAX_SPECTRUM_BANDS);
    ASSERT_EQ(all.size(), 1024u);
    EXPECT_GT(all[20], 0.2f);
    EXPECT_GT(all[139], 0.2f);
    EXPECT_LT(all[80], 0.01f);
    // One band: the loudest of everything.
    EXPECT_NEAR(ofSoundGetSpectrum(1).at(0), std::max(bands[1], bands[8]), 1e-6f);
}

TEST_F(Spectrum, ASineInOneOfTwoChannelsIsHalfAsLoudInTheMean) {
    std::vector<float> left = sines(2048, 2, {1000}, 0.5);
    for (std::size_t k = 1; k < left.size(); k += 2) left[k] = 0;
    play(left, 2);
    EXPECT_NEAR(ofSoundGetSpectrum(32)[1], 0.25f, 0.04f);
    EXPECT_NEAR(ofSoundGetLevel().peak, 0.5f, 0.01f);
}

TEST_F(Spectrum, SilenceAndNothingYetAreZeros) {
    EXPECT_EQ(ofSoundGetSpectrum(16), std::vector<float>(16, 0.0f));
    EXPECT_EQ(ofSoundGetLevel().rms, 0.0f);
    play(sines(2048, 2, {440}, 0.5), 2);
    play(std::vector<float>(2 * 2048, 0.0f), 2);
    EXPECT_EQ(ofSoundGetSpectrum(16), std::vector<float>(16, 0.0f));
    EXPECT_EQ(ofSoundGetLevel().rms, 0.0f);
    EXPECT_EQ(ofSoundGetLevel().peak, 0.0f);
    // What was heard is let go when the stream goes.
    play(sines(2048, 1, {440}, 0.5), 1);
    sparkfield::soundHeardForget();
    EXPECT_EQ(ofSoundGetLevel().peak, 0.0f);
}

TEST_F(Spectrum, ACountOfBandsOutOfRangeIsOneLineAndNoBands) {
    for (const int bands : {0, -3, 1025, 1000000000}) {
        SCOPED_TRACE(bands);
        std::vector<float> spectrum{1};
        EXPECT_EQ(captureStdout([&] { spectrum = ofSoundGetSpectrum(bands); }),
                  "OF_ERROR: ofSoundGetSpectrum: " + std::to_string(bands) +
                      " bands asked (1 to 1024); there are no bands\n");
        EXPECT_TRUE(spectrum.empty());
    }
}

}  // namespace
