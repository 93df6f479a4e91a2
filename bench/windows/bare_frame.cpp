// The demo's frame in bare OpenGL 1.1 over freeglut, with no layer: a 1280x720 window cleared black, the 400
// particles the demo starts with (each a fan of 22 vertices, updated and culled as the demo does), its three lines
// of text and the framed box of data/readme.txt, in freeglut's 8x13 bitmap font, at 30 frames a second. The
// Windows bench sets the demo's CPU against it under Wine.
//   SPARKFIELD_EXIT_AFTER_FRAMES=N bare_frame   (run from bin/; ends with status 0 after N frames, as the demo does)
#include <windows.h>
// windows.h first: Windows' GL headers need its declarations.
#include <GL/freeglut.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int width = 1280;
constexpr int height = 720;

struct Particle {
    float x, y, vx, vy;
    int age = 0;
};

std::vector<Particle> particles;
std::vector<std::string> readme;
float circle[22][2];
int framesLeft;
int frameCount;
DWORD startedAt;

void spawn(int count, bool atCentre, std::mt19937& random) {
    std::uniform_real_distribution<float> signedUnit(-1, 1), across(0, width), down(0, height);
    for (int i = 0; i < count; ++i) {
        const float x = atCentre ? width / 2 : across(random);
        const float y = atCentre ? height / 2 : down(random);
        particles.push_back({x, y, signedUnit(random) * 10, signedUnit(random) * 10});
    }
}

void text(const std::string& line, float x, float y) {
    glRasterPos2f(x, y);
    glutBitmapString(GLUT_BITMAP_8_BY_13, reinterpret_cast<const unsigned char*>(line.c_str()));
}

void rectangle(GLenum mode, float x, float y, float w, float h) {
    const float corners[4][2] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    glVertexPointer(2, GL_FLOAT, 0, corners);
    glDrawArrays(mode, 0, 4);
}

void box();

void frame() {
    for (std::size_t i = 0; i < particles.size();) {
        Particle& p = particles[i];
        if (p.x < 0 || p.y < 0 || p.x > width || p.y > height || p.age > 60) {
            particles.erase(particles.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        p.x += p.vx;
        p.y += p.vy;
        ++p.age;
        ++i;
    }
    glClear(GL_COLOR_BUFFER_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glColor3ub(255, 255, 255);
    float fan[22][2];
    for (const Particle& p : particles) {
        const float radius = static_cast<float>(60 - p.age) / 60 * 5;
        for (int k = 0; k < 22; ++k) {
            fan[k][0] = p.x + radius * circle[k][0];
            fan[k][1] = p.y + radius * circle[k][1];
        }
        glVertexPointer(2, GL_FLOAT, 0, fan);
        glDrawArrays(GL_TRIANGLE_FAN, 0, 22);
    }
    const DWORD elapsed = GetTickCount() - startedAt;
    char line[64];
    std::snprintf(line, sizeof line, "FPS: %.4f", elapsed ? frameCount * 1000.0 / elapsed : 0.0);
    glColor3ub(0xff, 0x00, 0x80);
    text(line, 10, 20);
    std::snprintf(line, sizeof line, "Particles: %zu", particles.size());
    text(line, 10, 30);
    glColor3ub(0x00, 0x80, 0xff);
    text("Press/drag mouse to spawn particles", width - 290, 20);

    if (!readme.empty()) box();
    glutSwapBuffers();
    ++frameCount;
    if (--framesLeft == 0) std::exit(0);
}

void box() {
    const float boxHeight = static_cast<float>((readme.size() + 2) * 12);
    glPushMatrix();
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glTranslatef((width - 648.0f) / 2, (height - boxHeight) / 2, 0);
    glColor4ub(0, 0, 0, 230);
    rectangle(GL_TRIANGLE_FAN, -10, -10, 658, boxHeight + 10);
    glColor4ub(255, 255, 255, 255);
    rectangle(GL_LINE_LOOP, -10, -10, 658, boxHeight + 10);
    for (std::size_t i = 0; i < readme.size(); ++i) text(readme[i], 0, 12.0f * (i + 1));
    glColor4ub(170, 170, 170, 255);
    text("Press any key to hide this message", 0, 12.0f * (readme.size() + 1));
    glDisable(GL_BLEND);
    glPopMatrix();
}

void nextFrame(int) {
    glutPostRedisplay();
    glutTimerFunc(1000 / 30, nextFrame, 0);
}

}  // namespace

int main(int argc, char** argv) {
    const char* frames = std::getenv("SPARKFIELD_EXIT_AFTER_FRAMES");
    framesLeft = frames ? std::atoi(frames) : 300;
    // The demo's lines: what follows the last line break is a line too, if empty; no file or an empty one, no box.
    std::ifstream file("data/readme.txt");
    const std::string whole((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    for (std::size_t begin = 0, end; !whole.empty() && begin <= whole.size(); begin = end + 1) {
        end = std::min(whole.find('\n', begin), whole.size());
        readme.push_back(whole.substr(begin, end - begin));
    }
    for (int k = 0; k < 22; ++k) {
        circle[k][0] = std::cos(k * 0.28559932f);
        circle[k][1] = std::sin(k * 0.28559932f);
    }
    std::mt19937 random(1);
    spawn(200, true, random);
    spawn(200, false, random);

    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
    glutInitWindowSize(width, height);
    glutCreateWindow("bare frame");
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0, width, height, 0, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glClearColor(0, 0, 0, 1);
    startedAt = GetTickCount();
    glutDisplayFunc(frame);
    glutTimerFunc(1000 / 30, nextFrame, 0);
    glutMainLoop();
}
