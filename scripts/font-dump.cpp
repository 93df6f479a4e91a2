// Prints freeglut's 8x13 bitmap font as the font table generator reads it: one line per character code 1-255,
// "code r1 r2 ... r14", the glyph's 14 pixel rows as hex bytes, bottom row first, most significant bit leftmost.
// Each glyph is drawn with glutBitmapCharacter and read back from the back buffer. Needs an X display.
#include <GL/freeglut.h>

#include <cstdio>

int main(int argc, char** argv) {
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_SINGLE);
    glutInitWindowSize(64, 64);
    glutCreateWindow("font-dump");
    glViewport(0, 0, 64, 64);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, 64, 0, 64, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glReadBuffer(GL_BACK);
    glDrawBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);

    // The glyph's origin sits at (16, 16); its 14 rows start 3 rows below the baseline.
    constexpr int originX = 16, originY = 16, bottomRow = originY - 3;
    for (int code = 1; code < 256; ++code) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor3f(1, 1, 1);
        glRasterPos2i(originX, originY);
        glutBitmapCharacter(GLUT_BITMAP_8_BY_13, code);
        unsigned char pixels[64][64];
        glReadPixels(0, 0, 64, 64, GL_RED, GL_UNSIGNED_BYTE, pixels);
        std::printf("%d", code);
        for (int y = 0; y < 64; ++y) {
            int bits = 0;
            for (int x = 0; x < 64; ++x) {
                if (!pixels[y][x]) continue;
                const bool inside = x >= originX && x < originX + 8 && y >= bottomRow && y < bottomRow + 14;
                if (!inside) {
                    std::fprintf(stderr, "font-dump: glyph %d draws outside its 8x14 cell\n", code);
                    return 1;
                }
                bits |= 0x80 >> (x - originX);
            }
            if (y >= bottomRow && y < bottomRow + 14) std::printf(" %02X", bits);
        }
        std::printf("\n");
    }
    return 0;
}
