#pragma once
// The samples the input test feeds a program's sound input, and the program checks it received: stereo frames of
// distinct values, none 0, each exact in a 32-bit float (multiples of 1/4096), negative on the right.
inline float patternSample(long frame, int channel) {
    const float value = static_cast<float>((frame * 7 + channel * 3) % 2000 + 1) / 4096.0f;
    return channel == 0 ? value : -value;
}
