// The sound stream's setup refuses what it cannot open, in one line each and before asking any device.
#include <gtest/gtest.h>
#include <sparkfield/sound/ofSoundStream.h>

#include <string>

#include "support/CaptureStdout.h"

// Feeds bad settings to the setup call, by device number and by device name, and to the
// buffers-ahead setter, capturing what each prints and comparing it with the expected error line.
// Between these it checks that no refused setup left a stream behind, and it ends by calling stop,
// start and close with none open.
TEST(SoundStream, ASetupOutOfRangeIsOneLineAndNoStream) {
    const struct {
        int outputs, inputs, sampleRate, bufferSize, device;
        // Matched as a prefix, so the device row can stop at "(there are ", before a count that
        // depends on the machine.
        std::string line;
    } cases[] = {
        {0, 0, 44100, 256, -1, "no channels asked (0 out, 0 in)"},
        {64, 0, 44100, 256, -1, "64 output channels is out of range (0 to 32)"},
        {2, -1, 44100, 256, -1, "-1 input channels is out of range (0 to 32)"},
        {2, 0, 0, 256, -1, "0 frames a second is out of range (8000 to 192000)"},
        {2, 0, 1000000, 256, -1, "1000000 frames a second is out of range (8000 to 192000)"},
        {2, 0, 44100, 0, -1, "0 frames a buffer is out of range (16 to 8192)"},
        {2, 0, 44100, 1000000, -1, "1000000 frames a buffer is out of range (16 to 8192)"},
        {2, 0, 44100, 256, -2, "-2 is no sound device (there are "},
    };
    for (const auto& c : cases) {
        const std::string written = captureStdout([&] {
            EXPECT_FALSE(ofSoundStreamSetup(nullptr, c.outputs, c.inputs, c.sampleRate, c.bufferSize, c.device));
        });
        EXPECT_EQ(written.rfind("OF_ERROR: ofSoundStreamSetup: " + c.line, 0), 0u) << written;
        // The first newline must also be the last character, so a second line fails. Empty output
        // would pass here, since npos equals size() - 1 wrapped around, but the prefix check above
        // catches it.
        EXPECT_EQ(written.find('\n'), written.size() - 1) << written;
    }
    EXPECT_EQ(ofSoundStreamBufferSize(), 0);
    EXPECT_EQ(captureStdout([] { EXPECT_FALSE(ofSoundStreamSetup(2, 0, 44100, 256, "no such device")); }),
              "OF_ERROR: ofSoundStreamSetup: no sound device is named \"no such device\"; there is no stream\n");
    // The buffers the device holds ahead: 2 to 64.
    for (const int buffers : {1, 65})
        EXPECT_EQ(captureStdout([&] { ofSoundStreamSetBuffersAhead(buffers); }),
                  "OF_ERROR: ofSoundStreamSetBuffersAhead: " + std::to_string(buffers) +
                      " is out of range (2 to 64); it stays 6\n");
    ofSoundStreamSetBuffersAhead(2);
    EXPECT_EQ(ofSoundStreamBuffersAhead(), 2);
    // The setting outlasts this call, so 6, the value the messages above expect, is put back.
    ofSoundStreamSetBuffersAhead(6);
    // Stopping, starting and closing without a stream do nothing.
    ofSoundStreamStop();
    ofSoundStreamStart();
    ofSoundStreamClose();
}
