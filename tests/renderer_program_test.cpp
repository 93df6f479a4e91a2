// The renderer a program draws with, as the program meets it: asked for through the environment, and refused where
// the machine's OpenGL cannot give it (an OpenGL 2.1 context), with one line and OpenGL 1.1's renderer instead.
#include <gtest/gtest.h>

#include <string>

#include "support/RunningPrograms.h"

namespace {

class Renderer : public OnEachWindow {};
RUN_ON_EACH_WINDOW(Renderer);

int linesHolding(const std::string& output, const std::string& words) {
    int lines = 0;
    for (std::size_t at = output.find(words); at != std::string::npos; at = output.find(words, at + 1)) ++lines;
    return lines;
}

}  // namespace

TEST_P(Renderer, AProgrammableRendererTheOpenGLCannotGiveIsOneLineAndTheProgramDrawsOn) {
    // The probe's first frame shows (its starting grey), drawn by OpenGL 1.1's renderer.
    RunningProbe probe(GetParam(), {}, {"SPARKFIELD_RENDERER=programmable", "MESA_GL_VERSION_OVERRIDE=2.1"});
    probe.key("Escape");
    EXPECT_EQ(probe.waitForExit(), 0);
    const std::string output = probe.output();
    EXPECT_EQ(output.rfind("OF_WARNING: ofSetRenderer: this OpenGL is 2.1", 0), 0u) << output;
    EXPECT_NE(output.find("; the programmable renderer needs OpenGL 3.3, and the layer draws with OpenGL 1.1's\n"),
              std::string::npos)
        << output;
    EXPECT_EQ(linesHolding(output, "OF_WARNING"), 1) << output;
}

TEST_P(Renderer, ARendererTheEnvironmentNamesIsTakenAndOneItCannotNameIsOneLine) {
    for (const char* named : {"programmable", "gl1", ""}) {
        RunningProbe probe(GetParam(), {}, {std::string("SPARKFIELD_RENDERER=") + named});
        probe.key("Escape");
        EXPECT_EQ(probe.waitForExit(), 0);
        EXPECT_EQ(linesHolding(probe.output(), "OF_"), 0) << named << ": " << probe.output();
    }
    RunningProbe probe(GetParam(), {}, {"SPARKFIELD_RENDERER=vulkan"});
    probe.key("Escape");
    EXPECT_EQ(probe.waitForExit(), 0);
    EXPECT_EQ(probe.output().rfind("OF_WARNING: SPARKFIELD_RENDERER: \"vulkan\" is no renderer (programmable or gl1); "
                                   "the layer draws with OpenGL 1.1's\napp setup\n",
                                   0),
              0u)
        << probe.output();
}
