#pragma once
/// @file
/// What the sound stream plays, for a program to show: the spectrum and the level of the last 2048 frames it sent
/// to the device (46 ms at 44100 Hz), everything in them: the application's audioOut and every player, after the
/// master volume and the clipping. Read from the frame loop's thread (or any other): each call works afresh from a
/// copy of those frames that the stream's thread keeps, and nothing else smooths them over time (for bars that fall
/// slowly, a program keeps each and lets it fall: bar = std::max(bar * 0.9f, band)). Without a stream, before its
/// first buffer and once it is closed, what plays is silence: zeros.
#include <vector>

/// The most bands ofSoundGetSpectrum gives: one per frequency of the 2048-frame transform below half the rate.
constexpr int OF_MAX_SPECTRUM_BANDS = 1024;

/// The spectrum of what plays in `bands` bands of equal width from 0 Hz to half the stream's rate (band b: from
/// b × rate / 2 / bands): each the largest amplitude in it, through a Hann window over the 2048 frames of the
/// channels' mean, so that a sine of amplitude A in every channel gives about A in its band (a sine in one of two
/// channels, half that). 1 to OF_MAX_SPECTRUM_BANDS bands; any other count is one OF_ERROR line and no bands.
std::vector<float> ofSoundGetSpectrum(int bands);

/// \headerfile ofSoundSpectrum.h <sparkfield/sparkfield.h>
/// How loud what plays is, over the same 2048 frames and every channel, as amplitudes from 0 to 1.
struct ofSoundLevel {
    float rms;   ///< the root of the samples' mean square: a sine of amplitude A gives A / √2
    float peak;  ///< the largest sample, without its sign
};

/// The level of what plays.
ofSoundLevel ofSoundGetLevel();
