// The GL test window itself: what is drawn into its back buffer is what reads back.
#include <GL/gl.h>

#include "support/GlTestWindow.h"

TEST_F(GlTest, ReadsBackWhatWasDrawn) {
    glClearColor(1.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    const auto pixels = readPixels();
    ASSERT_EQ(pixels.size(), std::size_t{windowWidth * windowHeight});
    for (const Rgba& pixel : pixels) ASSERT_EQ(pixel, (Rgba{255, 0, 0, 255}));
}
